// The road's first battle on the pointer interface, deeper into its windows (a script with the line `stages
// battle-windows`): a new game out onto Mistwood Road, then the HUD's three option toggles clicked on Brann's
// command list (toggle A's off overlay refusing a second click), Brann's equipment change window opened from
// his entry list, left for the list by its B button and opened again, his first accessory slot taken by the
// confirm button and the Copper Ring put on from the slot's item list by the confirm button; Cela's
// Mend taken from her technique window by the confirm button; and the battle won.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/Playthrough.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/EquipmentChangeWindow.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// Reads the open battle windows and turns what they show into one line of text per stage, or into
// no value while the expected state is not there. Two stage tables, one for the road battle and
// one for the mender's bout, pair each row with such an observer. The observers go through a few
// shared lookups that match the command window by state and member, then check the list, target or
// equipment window hanging from it. They change nothing in the battle. The one thing they share is
// the flash user's name, which the bout's first observer records and its later ones compare
// against, so that stage has to come first.
std::string WindowsActorName(const BattleCommandWindow& window) {
    const OwnedCharacter* character = window.actor != nullptr ? window.actor->GetCharacter() : nullptr;
    return character != nullptr ? character->GetName() : std::string("nobody");
}

// The command window in `state` for the member named `actor`, or null.
BattleCommandWindow* WindowsWindowIn(std::int32_t state, const std::string& actor) {
    BattleCommandWindow* window = Playthrough::PointerHudCommandWindow();
    // HasState is asked before CurrentState, so a window that has not entered a state yet counts
    // as no match. A window without an actor or character is named "nobody" and fails the name
    // test too. Callers that ask for a real member may therefore use window->actor->GetCharacter()
    // without testing it again.
    if (window == nullptr || !window->HasState() || window->CurrentState() != state ||
        WindowsActorName(*window) != actor)
        return nullptr;
    return window;
}

// What the member wears in `slot`: its name, or "nothing".
std::string WindowsWorn(const OwnedCharacter& member, std::int32_t slot) {
    // The slot may be missing from the map or hold a null item; both read as "nothing". The lookup
    // uses find because the map is only read here and an absent slot must not be added.
    const auto worn = member.Equipment().find(slot);
    return worn != member.Equipment().end() && worn->second != nullptr ? worn->second->GetPlainName()
                                                                       : std::string("nothing");
}

// The list window's entries: "Copper Ring, ...".
std::string WindowsEntries(const BattleListWindow& list) {
    std::string text;
    // Null entries are skipped, and the separator depends on the text so far rather than on the
    // position. A null first entry followed by the ring gives "Copper Ring" with no leading comma,
    // and a list of nulls alone reads "no entries".
    for (const BattleListWindow::Entry& entry : list.entries)
        if (entry != nullptr)
            text += (text.empty() ? "" : ", ") + entry->GetPlainName();
    return text.empty() ? std::string("no entries") : text;
}

// The HUD whose command window is open for the member named `actor`, or null.
BattleHudWindow* WindowsHudFor(const std::string& actor) {
    // Only the command list state counts, so the toggle observers report nothing while the member
    // is in the entry list or a target window.
    if (WindowsWindowIn(BattleCommandWindow::kCommandList, actor) == nullptr)
        return nullptr;
    auto* controller = dynamic_cast<BattleHudController*>(MenuWindowHost::Instance()->GetController());
    return controller->hud.get();
}

// Null counts as not shown, so unset references can be passed straight in.
bool WindowsShown(const eng::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

// The HUD's three option toggles: each flag, whether its button takes clicks and whether the parts it shows
// are shown.
std::string WindowsToggles(const BattleHudWindow& hud) {
    const BattleHudView& view = *hud.view;
    const auto parts = [](const std::vector<eng::Ref<eng::GameObject>>& list) {
        // Starting from false for an empty list keeps a toggle without parts from reading as
        // shown. "hidden" means that not every part is shown: with three parts of which one is
        // inactive, the answer is still "hidden".
        bool all = !list.empty();
        for (const auto& part : list)
            all = all && WindowsShown(part.get());
        return all ? "shown" : "hidden";
    };
    // The overlay is looked at only when the button refuses clicks, so a live button reads "live"
    // whatever its overlay does.
    const auto button = [](const eng::Button& shown, const eng::Button& off) {
        return shown.interactable()             ? "live"
               : WindowsShown(off.gameObject()) ? "greyed under its overlay"
                                                : "greyed";
    };
    return fmt::format(
        "toggle A {} (button {}, parts {}), toggle B {} (button {}, parts {}), toggle C {} "
        "(its object {})",
        hud.toggleA ? "on" : "off", button(*view.toggleAButton, *view.toggleAOff), parts(view.togglePartsA),
        hud.toggleB ? "on" : "off", button(*view.toggleBButton, *view.toggleBOff), parts(view.togglePartsB),
        hud.toggleC ? "on" : "off", WindowsShown(view.toggleCObject.get()) ? "shown" : "hidden");
}

// The HUD of `actor`'s command list with its toggles as `a`, `b` and `c`.
std::optional<std::string> WindowsTogglesAre(const std::string& actor, bool a, bool b, bool c) {
    const BattleHudWindow* hud = WindowsHudFor(actor);
    // The three flags alone decide the match. The button and part states from WindowsToggles only
    // go into the text, where a reader can compare them with the flags.
    if (hud == nullptr || !hud->view || hud->toggleA != a || hud->toggleB != b || hud->toggleC != c)
        return std::nullopt;
    return fmt::format("{}'s command list; {}", actor, WindowsToggles(*hud));
}

// The accessory slot the ring goes into and the ring.
constexpr std::int32_t kWindowsRingSlot = 5;
// Compared as text with the item's plain name in WindowsWorn, so the two must agree letter for
// letter.
constexpr const char* kWindowsRing = "Copper Ring";

// These names do two jobs: they are matched against the character's name in the command window,
// and they build the log lines that the order stages look for.
constexpr const char* kWindowsFirst = "Brann";
constexpr const char* kWindowsSecond = "Cela";

// The command window in `state` for a standing member, or none.
const BattleCommandWindow* WindowsAnyIn(std::int32_t state) {
    // Unlike WindowsWindowIn this takes whichever member is choosing, as long as their current HP
    // is above 0. The pointer tests come before the HP test because each one guards the next call.
    const BattleCommandWindow* window = Playthrough::PointerHudCommandWindow();
    if (window == nullptr || !window->HasState() || window->CurrentState() != state ||
        window->actor == nullptr || window->actor->GetCharacter() == nullptr ||
        window->actor->GetParameters() == nullptr || window->actor->GetParameters()->GetCurrentHp() <= 0)
        return nullptr;
    return window;
}

// The member who took the flash in the mender's bout.
std::string windowsFlashActor;

// The flash's target window in `mode` on the one unit it takes, or none.
std::optional<std::string> WindowsFlashIn(TargetMode mode, const char* scope) {
    const BattleCommandWindow* window = WindowsAnyIn(BattleCommandWindow::kEntryTarget);
    // The window must belong to the member recorded by the first commands stage; another member
    // opening the same kind of target window does not match.
    if (window == nullptr || WindowsActorName(*window) != windowsFlashActor || !window->targetWindow ||
        window->targetWindow->CurrentMode() != mode)
        return std::nullopt;
    const std::vector<BattleUnit*> party = window->targetWindow->GetPartyTargets();
    const std::vector<BattleUnit*> foes = window->targetWindow->GetEnemyTargets();
    // The reference binds to one of the two local vectors without copying it, so it is good only
    // inside this function. Every mode other than OneEnemy reads the party list.
    const std::vector<BattleUnit*>& taken = mode == TargetMode::OneEnemy ? foes : party;
    // The side that fits the mode must hold one non-null unit and the other side must be empty.
    // One foe and no members passes for OneEnemy (1 + 0 = 1); one foe and one member fails (1 + 1
    // = 2).
    if (taken.size() != 1 || taken.front() == nullptr || party.size() + foes.size() != 1)
        return std::nullopt;
    // A unit without a character has no name to show, so the text falls back to its slot number.
    const OwnedCharacter* member = taken.front()->GetCharacter();
    return fmt::format(
        "{}'s command window in state {}, its target window on {}: {}", windowsFlashActor,
        BattleCommandWindow::kEntryTarget, scope,
        member != nullptr ? member->GetName() : fmt::format("foe in slot {}", taken.front()->GetSlotIndex()));
}

}  // namespace

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. Row order matters: several observers accept the same state, and only the rows
// between them tell the visits apart.
const std::vector<Playthrough::RoadStage>& Playthrough::BattleWindowsStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the road's first battle by the mouse
    // and one key.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            // The inner braces fill the stage's own row and the outer ones pair it with its
            // observer.
            made.push_back({{name, title, what, frames}, seen});
        };
        add("bw-commands", "Brann's commands", "Brann's command list on the pointer HUD", 1800,
            &Playthrough::BattleWindowsCommands);
        add("bw-toggle-a", "toggle A", "a click on the HUD's toggle A", 600,
            &Playthrough::BattleWindowsToggleA);
        // The observer wants toggle A still on together with B. Had the click on the overlay
        // switched A off, the flags would be off, on, off and this stage would not match.
        add("bw-toggle-b", "toggle B",
            "a click on toggle A's off overlay, which leaves it on, then on the HUD's toggle B", 600,
            &Playthrough::BattleWindowsToggleB);
        add("bw-toggle-c", "toggle C", "a click on the HUD's toggle C", 600,
            &Playthrough::BattleWindowsToggleC);
        add("bw-toggle-c-off", "toggle C again", "another click on toggle C", 600,
            &Playthrough::BattleWindowsToggleCOff);
        add("bw-entries", "the entry list", "Item to open Brann's entry list", 600,
            &Playthrough::BattleWindowsEntries);
        add("bw-slots", "the equipment slots", "the B switch to open the equipment change window", 600,
            &Playthrough::BattleWindowsSlots);
        // Shares its observer with the first visit to the entry list. This row has to stay between
        // the two slots rows: without it, the window left open from the first visit would satisfy
        // "bw-slots-again" at once.
        add("bw-slots-left", "the slots left", "the B button again to go back to the entry list", 600,
            &Playthrough::BattleWindowsEntries);
        add("bw-slots-again", "the slots again", "the B switch to open the equipment change window again",
            600, &Playthrough::BattleWindowsSlots);
        add("bw-slot-items", "the slot's items",
            "a click on the first accessory's row and the confirm button to list what it can take", 600,
            &Playthrough::BattleWindowsSlotItems);
        add("bw-ring-worn", "the ring put on",
            "the confirm button on the ring under the cursor: Brann wears it, back on his slots", 600,
            &Playthrough::BattleWindowsRingWorn);
        add("bw-first-ordered", "Brann's Attack ordered",
            "Back to his command list, Attack and the confirm button on his foe", 600,
            &Playthrough::BattleWindowsFirstOrdered);
        add("bw-spells", "Cela's spells", "Magic to open Cela's technique window", 1800,
            &Playthrough::BattleWindowsSpells);
        add("bw-mend-member", "Mend on one member",
            "the confirm button to take the spell under the cursor to the target window on one member", 600,
            &Playthrough::BattleWindowsMendMember);
        add("bw-mend-ordered", "Mend ordered", "the confirm button to order Cela's spell on the one member",
            600, &Playthrough::BattleWindowsMendOrdered);
        made.push_back({PlaythroughStage::Named("battle"), &Playthrough::BattleWon});
        return made;
    }();
    return stages;
}

const std::vector<Playthrough::RoadStage>& Playthrough::BattleWindowsSidesStages() {
    // A new game, the walk to the mender and her bout as the mender's play has them, then the flash's target
    // window turned from side to side by the mouse.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        // The mender rows are picked by name, and "mender-won" is held back until after the flash
        // rows, so the bout's end is looked for only once the flash has been ordered.
        AppendRowsNamed(made, MenderStages(), {"mender", "mender-met", "felled"});
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("bws-commands", "the first commands", "a standing member's command list on the pointer HUD", 1800,
            &Playthrough::BattleWindowsSidesCommands);
        add("bws-flash-foe", "the flash on one foe",
            "Item and the Tinker's Flash's row, clicked twice, on one foe", 600,
            &Playthrough::BattleWindowsSidesFoe);
        add("bws-flash-member", "across to one member",
            "a click on the side switch after the foe's name to turn it to one member", 600,
            &Playthrough::BattleWindowsSidesMember);
        // Reuses the one-foe observer, so the one-member row before it is what shows that the
        // target really crossed over and came back.
        add("bws-flash-foe-again", "across to one foe",
            "a click on the side switch after the members' names to turn it back to one foe", 600,
            &Playthrough::BattleWindowsSidesFoe);
        add("bws-flash-ordered", "the flash ordered", "the confirm button to order the flash on the foe", 600,
            &Playthrough::BattleWindowsSidesOrdered);
        AppendRowsNamed(made, MenderStages(), {"mender-won"});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::BattleWindowsSidesCommands() {
    const BattleCommandWindow* window = WindowsAnyIn(BattleCommandWindow::kCommandList);
    if (window == nullptr)
        return std::nullopt;
    // Records whoever is choosing now. The flash stages and the order stage all compare with this
    // name, so they depend on this observer having matched first.
    windowsFlashActor = WindowsActorName(*window);
    return fmt::format("{}'s command window in state {}", windowsFlashActor,
                       BattleCommandWindow::kCommandList);
}

std::optional<std::string> Playthrough::BattleWindowsSidesFoe() {
    return WindowsFlashIn(TargetMode::OneEnemy, "one foe");
}

std::optional<std::string> Playthrough::BattleWindowsSidesMember() {
    return WindowsFlashIn(TargetMode::OnePartyMember, "one member");
}

std::optional<std::string> Playthrough::BattleWindowsSidesOrdered() {
    const std::string ordered = fmt::format("Battle: {} orders command", windowsFlashActor);
    // With no name recorded the searched line would hold a gap where the member belongs, so an
    // empty name is turned down before the log is asked.
    if (windowsFlashActor.empty() || !Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

std::optional<std::string> Playthrough::BattleWindowsCommands() {
    if (WindowsWindowIn(BattleCommandWindow::kCommandList, kWindowsFirst) == nullptr)
        return std::nullopt;
    return fmt::format("{}'s command window in state {}", kWindowsFirst, BattleCommandWindow::kCommandList);
}

// The flags are given in the order A, B, C. The stages build on one another, so each one also
// requires the toggles set earlier to have stayed on.
std::optional<std::string> Playthrough::BattleWindowsToggleA() {
    return WindowsTogglesAre(kWindowsFirst, true, false, false);
}

std::optional<std::string> Playthrough::BattleWindowsToggleB() {
    return WindowsTogglesAre(kWindowsFirst, true, true, false);
}

std::optional<std::string> Playthrough::BattleWindowsToggleC() {
    return WindowsTogglesAre(kWindowsFirst, true, true, true);
}

// Expects the same flags as the toggle B stage: on, on, off. It shows C going off again only
// because the stage before it required C on.
std::optional<std::string> Playthrough::BattleWindowsToggleCOff() {
    return WindowsTogglesAre(kWindowsFirst, true, true, false);
}

std::optional<std::string> Playthrough::BattleWindowsEntries() {
    const BattleCommandWindow* window = WindowsWindowIn(BattleCommandWindow::kEntryList, kWindowsFirst);
    if (window == nullptr || !window->listWindow)
        return std::nullopt;
    return fmt::format("{}'s command window in state {}, its list window on {}", kWindowsFirst,
                       BattleCommandWindow::kEntryList, WindowsEntries(*window->listWindow));
}

std::optional<std::string> Playthrough::BattleWindowsSlots() {
    const BattleCommandWindow* window = WindowsWindowIn(BattleCommandWindow::kEquipmentSlots, kWindowsFirst);
    // Two states have to agree: the command window's, and the equipment window's own, which must
    // be 1. The command window's state alone is not enough here.
    if (window == nullptr || !window->equipmentWindow || window->equipmentWindow->CurrentState() != 1)
        return std::nullopt;
    const OwnedCharacter* member = window->actor->GetCharacter();
    // What the slot holds is reported but not tested, so this observer fits both visits. The text
    // gives the "before" to compare with the ring stage, such as "slot 5: nothing" for an empty
    // slot.
    return fmt::format("{}'s command window in state {}, its equipment change window open; slot {}: {}",
                       kWindowsFirst, BattleCommandWindow::kEquipmentSlots, kWindowsRingSlot,
                       WindowsWorn(*member, kWindowsRingSlot));
}

std::optional<std::string> Playthrough::BattleWindowsSlotItems() {
    const BattleCommandWindow* window = WindowsWindowIn(BattleCommandWindow::kEquipmentItems, kWindowsFirst);
    // The slot kind is tested as well as the state, so a list opened from another row than slot 5
    // does not match.
    if (window == nullptr || !window->listWindow || window->chosenSlotKind != kWindowsRingSlot)
        return std::nullopt;
    return fmt::format("{}'s command window in state {} for slot {}, its list window on {}", kWindowsFirst,
                       BattleCommandWindow::kEquipmentItems, window->chosenSlotKind,
                       WindowsEntries(*window->listWindow));
}

std::optional<std::string> Playthrough::BattleWindowsRingWorn() {
    const BattleCommandWindow* window = WindowsWindowIn(BattleCommandWindow::kEquipmentSlots, kWindowsFirst);
    if (window == nullptr)
        return std::nullopt;
    const OwnedCharacter* member = window->actor->GetCharacter();
    const std::string worn = WindowsWorn(*member, kWindowsRingSlot);
    // The command window's state is the same as in the slots stages, so the worn item is what
    // tells this stage apart. An empty slot gives "nothing", which differs from "Copper Ring", and
    // the stage stays unmatched.
    if (worn != kWindowsRing)
        return std::nullopt;
    return fmt::format("{}'s command window in state {}; slot {}: {}", kWindowsFirst,
                       BattleCommandWindow::kEquipmentSlots, kWindowsRingSlot, worn);
}

std::optional<std::string> Playthrough::BattleWindowsFirstOrdered() {
    // For Brann the line is "Battle: Brann orders command". It names the member but neither the
    // command nor the target.
    const std::string ordered = fmt::format("Battle: {} orders command", kWindowsFirst);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

std::optional<std::string> Playthrough::BattleWindowsSpells() {
    // Matches on the window's state and member alone; which spell is under the cursor is not
    // looked at.
    if (WindowsWindowIn(BattleCommandWindow::kTechniqueChoice, kWindowsSecond) == nullptr)
        return std::nullopt;
    return fmt::format("{}'s command window in state {}", kWindowsSecond,
                       BattleCommandWindow::kTechniqueChoice);
}

std::optional<std::string> Playthrough::BattleWindowsMendMember() {
    const BattleCommandWindow* window =
        WindowsWindowIn(BattleCommandWindow::kTechniqueTarget, kWindowsSecond);
    if (window == nullptr || !window->targetWindow ||
        window->targetWindow->CurrentMode() != TargetMode::OnePartyMember)
        return std::nullopt;
    const std::vector<BattleUnit*> party = window->targetWindow->GetPartyTargets();
    // The size is tested before front is called, since front on an empty vector is undefined. No
    // target, two targets or a unit without a character all leave member null, and the stage does
    // not match.
    const OwnedCharacter* member =
        party.size() == 1 && party.front() != nullptr ? party.front()->GetCharacter() : nullptr;
    if (member == nullptr)
        return std::nullopt;
    return fmt::format("{}'s command window in state {}, its target window on one member: {}", kWindowsSecond,
                       BattleCommandWindow::kTechniqueTarget, member->GetName());
}

std::optional<std::string> Playthrough::BattleWindowsMendOrdered() {
    // The log line does not name the spell; the stage before it is the one that pins the target
    // window to a single member.
    const std::string ordered = fmt::format("Battle: {} orders command", kWindowsSecond);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

}  // namespace game
