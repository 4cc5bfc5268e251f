// The road's first battle fought on the key-driven battle menu with its lists left and entered again (a
// script with the line `stages keybattle-lists`): a new game out onto Mistwood Road, then Brann's item list
// left by cancel, his equipment slots and one slot's candidates opened from it, a piece changed there, his
// item's targets left and taken again, Cela's spell list and Mend's targets left and taken again, Dorn's
// Attack targets left and taken again, and the battle won.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleItemWindow.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/menu/lists/EquipSlotWindow.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

using lists::BattleCommandMenu;

// The key-driven battle menu while the battle menu host runs it, or null.
BattleCommandMenu* KeyMenu() {
    // The host is asked for its instance only once one exists, so a frame before any battle menu
    // simply reads as no menu.
    if (!MenuWindowHost::HasInstance())
        return nullptr;
    // The cast gives null both for a host without a controller and for a controller of another
    // kind, so another menu on the host also reads as no key-driven menu.
    auto* root = dynamic_cast<lists::BattleMenuRoot*>(MenuWindowHost::Instance()->GetController());
    return root != nullptr ? root->commandMenu() : nullptr;
}

// A menu with no actor, or an actor with no character, gives "nobody". KeyMenuIn compares this
// text with a member's name, so such a menu matches none of the members the play waits for.
std::string KeyActorName(const BattleCommandMenu& menu) {
    const OwnedCharacter* character = menu.actor() != nullptr ? menu.actor()->GetCharacter() : nullptr;
    return character != nullptr ? character->GetName() : std::string("nobody");
}

// The menu in `state` for the member named `actor`, or null.
BattleCommandMenu* KeyMenuIn(std::int32_t state, const std::string& actor) {
    // The menu is looked up afresh on each call, so no pointer to it is held from one frame to the
    // next. State and actor must both match: asked for the item list of "Brann", it gives null
    // while Brann is still on his commands and also while Cela's item list is open.
    BattleCommandMenu* menu = KeyMenu();
    if (menu == nullptr || menu->CurrentState() != state || KeyActorName(*menu) != actor)
        return nullptr;
    return menu;
}

// A unit with a character goes by its name and one without by its slot, so Brann and a foe in slot
// 2 read "Brann, foe slot 2". An empty list reads "none", which keeps the report's sentence whole.
std::string KeyUnitNames(const std::vector<BattleUnit*>& units) {
    std::string text;
    for (const BattleUnit* unit : units) {
        const OwnedCharacter* character = unit != nullptr ? unit->GetCharacter() : nullptr;
        text +=
            (text.empty() ? "" : ", ") +
            (character != nullptr ? character->GetName() : fmt::format("foe slot {}", unit->GetSlotIndex()));
    }
    return text.empty() ? std::string("none") : text;
}

// The item window's rows as the menu shows them: "Herb Tonic x1, ...".
std::string KeyEntries(const lists::BattleItemWindow& window) {
    std::string text;
    // Null entries are passed over before the separator is written, so a gap in the rows leaves no
    // stray comma.
    for (const auto& entry : window.entries())
        if (entry != nullptr)
            text +=
                (text.empty() ? "" : ", ") + fmt::format("{} x{}", entry->GetPlainName(), entry->GetCount());
    return text.empty() ? std::string("no entries") : text;
}

// What the member wears in each slot the window shows: "slot 1 Hunting Knife, slot 2 nothing".
std::string KeyEquipment(const lists::EquipSlotWindow& window, const OwnedCharacter& character) {
    std::string text;
    for (const auto& row : window.rows) {
        // Rows that are unset or of slot kind 0 name no slot to look up in the equipment and are
        // left out of the text.
        if (!row || row->slotKind == 0)
            continue;
        const auto worn = character.Equipment().find(row->slotKind);
        // A slot counts as bare whether the equipment has no entry for it or an entry holding
        // null, so both forms give the same text and cannot pass for a change.
        const bool has = worn != character.Equipment().end() && worn->second != nullptr;
        text += (text.empty() ? "" : ", ") +
                fmt::format("slot {} {}", row->slotKind,
                            has ? worn->second->GetPlainName() : std::string("nothing"));
    }
    // The text is never empty, even for a window without slots. KeyBattleSlots relies on this, as
    // it takes an empty keyWornAtFirst to mean that nothing has been noted yet.
    return text.empty() ? std::string("no slots") : text;
}

// The menu's item window in `windowState` for `actor` in menu state `state`.
std::optional<std::string> KeyItemWindowIn(std::int32_t state, std::int32_t windowState,
                                           const std::string& actor) {
    const BattleCommandMenu* menu = KeyMenuIn(state, actor);
    // Two states are checked because the menu's own state is not enough: the main list and the
    // worn shortcuts both show under the menu's kItemList and differ only in the window's state.
    if (menu == nullptr || !menu->itemWindow || menu->itemWindow->CurrentState() != windowState)
        return std::nullopt;
    return fmt::format("{}'s menu in state {}, its item window in state {} on {}", actor, state, windowState,
                       KeyEntries(*menu->itemWindow));
}

// The selector of the menu in `state` for `actor` in selector state `selectorState`, and what it takes.
std::optional<std::string> KeyTargetsIn(std::int32_t state, std::int32_t selectorState,
                                        const std::string& actor) {
    const BattleCommandMenu* menu = KeyMenuIn(state, actor);
    // The selector's state says what kind of target the cursor takes. As the rows use it, 1 is one
    // member, 2 every member, 3 one foe, 4 all foes and 5 every unit.
    if (menu == nullptr || !menu->targetSelector || menu->targetSelector->CurrentState() != selectorState)
        return std::nullopt;
    const lists::BattleTargetSelector& selector = *menu->targetSelector;
    return fmt::format("{}'s menu in state {}, its target selector in state {}: members {}; foes {}", actor,
                       state, selectorState, KeyUnitNames(selector.GetPartyTargets()),
                       KeyUnitNames(selector.GetEnemyTargets()));
}

// This looks the same whether the list has just opened or was come back to by cancel. The order of
// the rows tells the two apart, since a row for an opened list stands between them.
std::optional<std::string> KeyCommandsOf(const std::string& actor) {
    if (KeyMenuIn(BattleCommandMenu::kCommand, actor) == nullptr)
        return std::nullopt;
    return fmt::format("{}'s command list on the key-driven battle menu", actor);
}

// What the member wore as his slots first showed, to tell the change a candidate makes; the foe the spell's
// cursor stood on before each move.
std::string keyWornAtFirst;
// Written by KeyBattleEmberFoe, moved on by KeyBattleEmberNext and compared by KeyBattleEmberBack,
// so those three have to run in that order. It lives outside them because each look at the menu is
// a new call.
std::string keyFoeBefore;

// The members who ordered the flash and the chime in the mender's bout.
std::string keyFlashActor;
// Emptied as the bout's first command list is awaited and filled when another member's list opens.
std::string keyChimeActor;

// These names are compared with the characters' own names and are also put into the log lines the
// play looks for, so they have to match both exactly.
constexpr const char* kKeyFirst = "Brann";
constexpr const char* kKeySecond = "Cela";
constexpr const char* kKeyThird = "Dorn";

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::KeyBattleStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the road's first battle by keys.
    static const std::vector<RoadStage> stages = [] {
        // The play's own rows are added behind the road's, so the road has to be walked before the
        // first menu row is waited for. The whole list is built once, on the first call.
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        // Rows that wait for a member's turn to come round get 1800 frames, and those that answer
        // a key press on an open menu get 600.
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("kb-commands", "Brann's commands", "Brann's command list on the key-driven menu", 1800,
            &Playthrough::KeyBattleCommands);
        add("kb-items", "the item list", "two rows down and decide to open Brann's item list", 600,
            &Playthrough::KeyBattleItems);
        add("kb-items-left", "the item list left", "cancel to take Brann back to his command list", 600,
            &Playthrough::KeyBattleItemsLeft);
        // The detector is the same as for the first opening. It proves a second opening only
        // because the row before it needs the command list in between; without that row it would
        // pass at once on the list still open.
        add("kb-items-again", "the item list again", "decide on Items again", 600,
            &Playthrough::KeyBattleItems);
        add("kb-slots", "the equipment slots",
            "the extra key to turn the item list to Brann's equipment slots", 600,
            &Playthrough::KeyBattleSlots);
        add("kb-choice", "a slot's candidates", "decide on a slot to list what it can take", 600,
            &Playthrough::KeyBattleChoice);
        // Going back is seen by the slots' own detector: while the candidates show, the menu is in
        // kEquipChoice, so the kEquipSlots it asks for cannot match until the cancel has worked.
        add("kb-choice-left", "the candidates left", "cancel to go back to the slots", 600,
            &Playthrough::KeyBattleSlots);
        add("kb-choice-again", "the candidates again", "decide on the slot again", 600,
            &Playthrough::KeyBattleChoice);
        add("kb-equipped", "the slot changed", "decide on a candidate: the slot takes it in the battle", 600,
            &Playthrough::KeyBattleEquipped);
        add("kb-slots-left", "the slots left", "cancel to take Brann back to his command list", 600,
            &Playthrough::KeyBattleItemsLeft);
        add("kb-items-third", "the item list once more", "decide on Items once more", 600,
            &Playthrough::KeyBattleItems);
        add("kb-shortcuts", "the worn shortcuts",
            "up from the list's top row to the shortcuts of what Brann wears", 600,
            &Playthrough::KeyBattleShortcuts);
        // The shortcuts' row leaves the window in kShortcutList, so the main list's detector
        // passes again only after the cursor has gone back down.
        add("kb-shortcuts-left", "the shortcuts left", "down to go back to the item list", 600,
            &Playthrough::KeyBattleItems);
        add("kb-tonic-member", "the tonic on one member",
            "decide on the tonic to the target selector on one member", 600,
            &Playthrough::KeyBattleTonicMember);
        add("kb-tonic-left", "the tonic's targets left", "cancel to go back to the item list", 600,
            &Playthrough::KeyBattleTonicLeft);
        add("kb-tonic-again", "the tonic's targets again", "decide on the tonic again", 600,
            &Playthrough::KeyBattleTonicMember);
        // From here the play leaves the menu's state and reads the battle's log, which is where
        // the finished order shows.
        add("kb-tonic-ordered", "the tonic ordered", "down to the next member and decide", 600,
            &Playthrough::KeyBattleTonicOrdered);
        add("kb-second-commands", "Cela's commands", "Cela's command list on the key-driven menu", 1800,
            &Playthrough::KeyBattleSecondCommands);
        add("kb-spells", "Cela's spells", "one row down and decide to open Cela's spell list", 600,
            &Playthrough::KeyBattleSpells);
        add("kb-spells-left", "the spells left", "cancel to take Cela back to her command list", 600,
            &Playthrough::KeyBattleSpellsLeft);
        add("kb-spells-again", "the spells again", "decide on Magic again", 600,
            &Playthrough::KeyBattleSpells);
        add("kb-mend-member", "Mend on one member", "decide on Mend to the target selector on one member",
            600, &Playthrough::KeyBattleMendMember);
        add("kb-mend-left", "Mend's targets left", "cancel to go back to the spell list", 600,
            &Playthrough::KeyBattleMendLeft);
        add("kb-mend-again", "Mend's targets again", "decide on Mend again", 600,
            &Playthrough::KeyBattleMendMember);
        add("kb-mend-ordered", "Mend ordered", "decide on the member", 600,
            &Playthrough::KeyBattleMendOrdered);
        add("kb-third-commands", "Dorn's commands", "Dorn's command list on the key-driven menu", 1800,
            &Playthrough::KeyBattleThirdCommands);
        add("kb-attack-targets", "Dorn's Attack targets", "decide on Attack to Dorn's target selector", 600,
            &Playthrough::KeyBattleAttackTargets);
        add("kb-attack-left", "Attack's targets left", "cancel to take Dorn back to his command list", 600,
            &Playthrough::KeyBattleAttackLeft);
        // Dorn's spell list has no row of its own, unlike Cela's: this row covers the way from his
        // command list through Magic to the selector.
        add("kb-ember-foe", "Ember on one foe",
            "one row down to Magic and decide on Ember to the selector on one foe", 600,
            &Playthrough::KeyBattleEmberFoe);
        add("kb-ember-next", "the next column",
            "the key toward the foes to move the cursor to the next column", 600,
            &Playthrough::KeyBattleEmberNext);
        add("kb-ember-back", "the column before", "the key toward the party to move it back a column", 600,
            &Playthrough::KeyBattleEmberBack);
        add("kb-ember-ordered", "Ember ordered", "decide on the foe", 600,
            &Playthrough::KeyBattleEmberOrdered);
        // The closing row is taken by its name from the named stages and paired with the battle's
        // own detector, so the play ends on the win and not on the last order.
        made.push_back({PlaythroughStage::Named("battle"), &Playthrough::BattleWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::KeyBattleCommands() {
    // Cleared on each look, before the list is even up, so an outfit noted in an earlier run
    // cannot be taken for this battle's first one.
    keyWornAtFirst.clear();
    return KeyCommandsOf(kKeyFirst);
}

std::optional<std::string> Playthrough::KeyBattleItems() {
    return KeyItemWindowIn(BattleCommandMenu::kItemList, lists::BattleItemWindow::kMainList, kKeyFirst);
}

std::optional<std::string> Playthrough::KeyBattleShortcuts() {
    // The menu itself stays in kItemList here; only its item window has turned to the shortcuts.
    return KeyItemWindowIn(BattleCommandMenu::kItemList, lists::BattleItemWindow::kShortcutList, kKeyFirst);
}

// Serves both the item list and the equipment slots, as cancel leads from either to the same
// command list. Unlike KeyBattleCommands, it leaves keyWornAtFirst as it is.
std::optional<std::string> Playthrough::KeyBattleItemsLeft() {
    return KeyCommandsOf(kKeyFirst);
}

std::optional<std::string> Playthrough::KeyBattleSlots() {
    const BattleCommandMenu* menu = KeyMenuIn(BattleCommandMenu::kEquipSlots, kKeyFirst);
    const lists::EquipSlotWindow* window = menu != nullptr ? menu->slotWindow() : nullptr;
    // The actor needs no check of its own: KeyMenuIn has matched its name to Brann, and a menu
    // without an actor would have given "nobody".
    const OwnedCharacter* character = menu != nullptr ? menu->actor()->GetCharacter() : nullptr;
    if (window == nullptr || character == nullptr)
        return std::nullopt;
    const std::string worn = KeyEquipment(*window, *character);
    // Only the first look is kept. The later calls, after the candidates are left and while the
    // change is awaited, must not overwrite it, or there would be nothing to compare the new
    // outfit with.
    if (keyWornAtFirst.empty())
        keyWornAtFirst = worn;
    return fmt::format("{}'s equipment slots, the cursor on row {}: {}", kKeyFirst, window->CursorIndex(),
                       worn);
}

std::optional<std::string> Playthrough::KeyBattleChoice() {
    return KeyItemWindowIn(BattleCommandMenu::kEquipChoice, lists::BattleItemWindow::kSingleList, kKeyFirst);
}

std::optional<std::string> Playthrough::KeyBattleEquipped() {
    // Copied before the call below, which writes keyWornAtFirst when it is empty. The kb-slots row
    // has run by now, so this holds what he wore at first.
    const std::string before = keyWornAtFirst;
    const std::optional<std::string> slots = KeyBattleSlots();
    const BattleCommandMenu* menu = KeyMenu();
    // The order of the tests matters: a filled `slots` means the menu is in Brann's slots with a
    // window and a character, so both can be dereferenced. With "slot 1 Hunting Knife, slot 2
    // nothing" noted, the row waits while the text stays the same and passes once either slot
    // reads differently.
    if (!slots || menu == nullptr ||
        KeyEquipment(*menu->slotWindow(), *menu->actor()->GetCharacter()) == before)
        return std::nullopt;
    return fmt::format("{} (before: {})", *slots, before);
}

std::optional<std::string> Playthrough::KeyBattleTonicMember() {
    return KeyTargetsIn(BattleCommandMenu::kItemTargets, 1, kKeyFirst);
}

std::optional<std::string> Playthrough::KeyBattleTonicLeft() {
    return KeyItemWindowIn(BattleCommandMenu::kItemList, lists::BattleItemWindow::kMainList, kKeyFirst);
}

std::optional<std::string> Playthrough::KeyBattleTonicOrdered() {
    // For Brann this is "Battle: Brann orders command 10 on 1 target". The flash and the chime are
    // also looked for as command 10, so the number stands for an item order and does not tell
    // which item.
    const std::string ordered = fmt::format("Battle: {} orders command 10 on 1 target", kKeyFirst);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

std::optional<std::string> Playthrough::KeyBattleSecondCommands() {
    return KeyCommandsOf(kKeySecond);
}

std::optional<std::string> Playthrough::KeyBattleThirdCommands() {
    return KeyCommandsOf(kKeyThird);
}

// Only the menu's state and member are checked, so the report names no spells, unlike the item
// list's, which gives its entries.
std::optional<std::string> Playthrough::KeyBattleSpells() {
    const BattleCommandMenu* menu = KeyMenuIn(BattleCommandMenu::kAbilityList, kKeySecond);
    if (menu == nullptr)
        return std::nullopt;
    return fmt::format("{}'s spell list on the key-driven battle menu", kKeySecond);
}

std::optional<std::string> Playthrough::KeyBattleSpellsLeft() {
    return KeyCommandsOf(kKeySecond);
}

std::optional<std::string> Playthrough::KeyBattleMendMember() {
    return KeyTargetsIn(BattleCommandMenu::kAbilityTargets, 1, kKeySecond);
}

std::optional<std::string> Playthrough::KeyBattleMendLeft() {
    // Leaving the targets is seen as the spell list showing again, since the menu cannot be in
    // kAbilityList and kAbilityTargets at once.
    return KeyBattleSpells();
}

std::optional<std::string> Playthrough::KeyBattleMendOrdered() {
    // Command 13 is also what Dorn's Ember is looked for by; the member's name keeps the two
    // orders apart.
    const std::string ordered = fmt::format("Battle: {} orders command 13 on 1 target", kKeySecond);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

std::optional<std::string> Playthrough::KeyBattleAttackTargets() {
    const BattleCommandMenu* menu = KeyMenuIn(BattleCommandMenu::kCommandTargets, kKeyThird);
    // The selector takes its first state on the frame after the menu's.
    if (menu == nullptr || !menu->targetSelector || menu->targetSelector->CurrentState() == 0)
        return std::nullopt;
    // Any state but 0 will do for Attack, so the selector's current state is handed back to
    // KeyTargetsIn. Its comparison then holds, and the call serves to write the report with the
    // targets.
    return KeyTargetsIn(BattleCommandMenu::kCommandTargets, menu->targetSelector->CurrentState(), kKeyThird);
}

std::optional<std::string> Playthrough::KeyBattleAttackLeft() {
    return KeyCommandsOf(kKeyThird);
}

// The foe under the selector's cursor on Dorn's spell in the one-foe state, or empty.
std::string KeyEmberFoe() {
    const BattleCommandMenu* menu = KeyMenuIn(BattleCommandMenu::kAbilityTargets, kKeyThird);
    // State 3 is the one-foe state, so a selector turned to members or to all foes gives an empty
    // text here.
    if (menu == nullptr || !menu->targetSelector || menu->targetSelector->CurrentState() != 3)
        return {};
    // With one foe taken, the first target is the one under the cursor. It is turned into text
    // such as "foe slot 2" so that the callers can compare two foes as strings and use an empty
    // one for none.
    const std::vector<BattleUnit*> foes = menu->targetSelector->GetEnemyTargets();
    return foes.empty() || foes.front() == nullptr ? std::string{}
                                                   : fmt::format("foe slot {}", foes.front()->GetSlotIndex());
}

std::optional<std::string> Playthrough::KeyBattleEmberFoe() {
    // Overwritten on each look, also with an empty text, so when the row passes it holds the foe
    // the cursor stands on at that moment.
    keyFoeBefore = KeyEmberFoe();
    if (keyFoeBefore.empty())
        return std::nullopt;
    return fmt::format("{}'s spell on one foe: {}", kKeyThird, keyFoeBefore);
}

std::optional<std::string> Playthrough::KeyBattleEmberNext() {
    const std::string foe = KeyEmberFoe();
    // An empty text means the selector is not on one foe and must not count as a move, although it
    // differs from the foe noted before.
    if (foe.empty() || foe == keyFoeBefore)
        return std::nullopt;
    const std::string before = keyFoeBefore;
    // The new foe becomes the one to move away from. If the cursor goes from slot 0 to slot 2,
    // this holds "foe slot 2", and the next row waits until the cursor is off it; left at slot 0,
    // that row would pass at once.
    keyFoeBefore = foe;
    return fmt::format("the cursor from {} to {}", before, foe);
}

std::optional<std::string> Playthrough::KeyBattleEmberBack() {
    const std::string foe = KeyEmberFoe();
    if (foe.empty() || foe == keyFoeBefore)
        return std::nullopt;
    // The foe noted is not moved on here, because the row that follows reads only the log.
    return fmt::format("the cursor from {} back to {}", keyFoeBefore, foe);
}

std::optional<std::string> Playthrough::KeyBattleEmberOrdered() {
    const std::string ordered = fmt::format("Battle: {} orders command 13 on 1 target", kKeyThird);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

// --- the mender's bout: the selector's sides ---------------------------------------------------------------

namespace {

// The command list of the bout's key-driven menu for a standing member not in `taken`: its member, or empty
// (the menu opened for a member just felled passes on to the next).
std::string KeyCommandsOfAnyBut(const std::vector<std::string>& taken) {
    const BattleCommandMenu* menu = KeyMenu();
    // The actor and its parameters are checked before the HP is read. A member at 0 HP is refused,
    // so the play does not settle on one whose menu is about to pass on.
    if (menu == nullptr || menu->CurrentState() != BattleCommandMenu::kCommand || menu->actor() == nullptr ||
        menu->actor()->GetParameters() == nullptr || menu->actor()->GetParameters()->GetCurrentHp() <= 0)
        return {};
    const std::string actor = KeyActorName(*menu);
    // A name in `taken` gives the same empty answer as no menu at all, so the caller just goes on
    // waiting for another member's list.
    for (const std::string& name : taken)
        if (name == actor)
            return {};
    return actor;
}

// The Tinker's Flash's selector of the flash's member in `selectorState`.
std::optional<std::string> KeyFlashIn(std::int32_t selectorState) {
    // keyFlashActor has to be set by the ks-commands row first; with it empty, no menu matches.
    return KeyTargetsIn(BattleCommandMenu::kItemTargets, selectorState, keyFlashActor);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::KeySidesStages() {
    // A new game, the walk to the mender and her bout as the mender's play has them, then the item targets on
    // the key-driven menu.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        // The rows are picked out of the mender's play by name, so renaming one there also means
        // changing it here. Her closing row is added the same way at the end, after the orders.
        AppendRowsNamed(made, MenderStages(), {"mender", "mender-met"});
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("ks-commands", "the first commands", "the first member's command list on the key-driven menu",
            1800, &Playthrough::KeySidesCommands);
        add("ks-flash-foe", "the flash on one foe", "Items and the Tinker's Flash to the selector on one foe",
            600, &Playthrough::KeySidesFlashFoe);
        add("ks-flash-all-foes", "the flash on all foes", "Z to turn it to all the foes", 600,
            &Playthrough::KeySidesFlashAllFoes);
        // The flash's detectors are used again as the selector goes to and fro. Each row asks for
        // another selector state than the row before it, so none can pass before its key has taken
        // effect.
        add("ks-flash-one-foe", "one foe again", "the key toward the party to go back to one foe", 600,
            &Playthrough::KeySidesFlashFoe);
        add("ks-flash-member", "across to one member",
            "the key toward the party again to cross to one member", 600, &Playthrough::KeySidesFlashMember);
        add("ks-flash-all-members", "every member", "one member down, then X to turn it to every member", 600,
            &Playthrough::KeySidesFlashAllMembers);
        add("ks-flash-one-member", "one member again", "X to go back to one member", 600,
            &Playthrough::KeySidesFlashMember);
        add("ks-flash-foe-again", "across to the foes", "the key toward the foes to cross to one foe", 600,
            &Playthrough::KeySidesFlashFoe);
        add("ks-flash-all-again", "all the foes again", "Z to turn it to all the foes again", 600,
            &Playthrough::KeySidesFlashAllFoes);
        add("ks-flash-ordered", "the flash ordered", "decide to order it on all the foes", 600,
            &Playthrough::KeySidesFlashOrdered);
        add("ks-second-commands", "the next commands", "the next member's command list", 1800,
            &Playthrough::KeySidesSecondCommands);
        add("ks-chime-everyone", "the chime on every unit",
            "Items and the Mending Chime to the selector on every unit", 600,
            &Playthrough::KeySidesChimeEveryone);
        add("ks-chime-ordered", "the chime ordered", "decide to order it", 600,
            &Playthrough::KeySidesChimeOrdered);
        AppendRowsNamed(made, MenderStages(), {"mender-won"});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::KeySidesCommands() {
    // Nobody is excluded, so whichever standing member gets the first command list becomes the
    // flash's member. The bout's order of turns need not be known.
    keyFlashActor = KeyCommandsOfAnyBut({});
    keyChimeActor.clear();
    if (keyFlashActor.empty())
        return std::nullopt;
    return KeyCommandsOf(keyFlashActor);
}

std::optional<std::string> Playthrough::KeySidesFlashFoe() {
    return KeyFlashIn(3);
}

std::optional<std::string> Playthrough::KeySidesFlashAllFoes() {
    return KeyFlashIn(4);
}

std::optional<std::string> Playthrough::KeySidesFlashMember() {
    return KeyFlashIn(1);
}

std::optional<std::string> Playthrough::KeySidesFlashAllMembers() {
    return KeyFlashIn(2);
}

std::optional<std::string> Playthrough::KeySidesFlashOrdered() {
    // The line stops before the number of targets, unlike the tonic's, as the flash goes to all
    // the foes and their number is not fixed here.
    const std::string ordered = fmt::format("Battle: {} orders command 10", keyFlashActor);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

std::optional<std::string> Playthrough::KeySidesSecondCommands() {
    // The flash's member is left out even if its list opens again first. The chime's order is
    // looked for by the same command number, so with the same member the flash's line in the log
    // could be taken for it.
    keyChimeActor = KeyCommandsOfAnyBut({keyFlashActor});
    if (keyChimeActor.empty())
        return std::nullopt;
    return KeyCommandsOf(keyChimeActor);
}

std::optional<std::string> Playthrough::KeySidesChimeEveryone() {
    // State 5 takes both sides at once, so the report can list members and foes together.
    return KeyTargetsIn(BattleCommandMenu::kItemTargets, 5, keyChimeActor);
}

std::optional<std::string> Playthrough::KeySidesChimeOrdered() {
    const std::string ordered = fmt::format("Battle: {} orders command 10", keyChimeActor);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

}  // namespace game
