// The gauntlet bell on the Lantern Shrine's first floor (scripts with the line `stages gauntlet-keys` or
// `stages gauntlet-pointer`): the walk to the shrine, then the bell's battle on the key-driven battle menu or
// on the button-driven battle windows. Every six seconds the bell tolls and hushes the whole party for two,
// and the hush seals Attack, Arts, Magic and Item: an ability whose targets are being picked as it tolls
// falls from the member's hands and the menu goes back to the command list, and so does an Attack being aimed
// (and, on the windows, an item list being read). Between the tolls the party wins the bout.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleCommandWindow.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

using lists::BattleCommandMenu;

// The bell's formation (the Gauntlet Bell alone), its name key, the event that starts it and its lines.
constexpr std::int32_t kGauntletFormation = 1930;
// Passed to SideFoe together with the formation number; the met stage and both lulls get no
// further while that call returns null.
constexpr const char* kGauntletKey = "enemy.gauntlet.bell";
// GauntletMet hands this text to Seen as it stands, so the first bout stage passes only once Seen
// reports it.
constexpr const char* kGauntletEventStarted = "Event 'shrine_gauntlet' started";
// The sealed stages ask for the toll's text and the lulls for the lift's. Swapping the two keys
// would make each stage wait for the wrong half of the bell's cycle.
constexpr const char* kGauntletTollKey = "battle.gauntlet.toll";
constexpr const char* kGauntletLiftKey = "battle.gauntlet.lift";
constexpr const char* kGauntletWonKey = "field.gauntlet.won";
constexpr const char* kGauntletShrineMap = "lantern_shrine_1f";
// The toll's hush (condition record and id 1932), which the commands' owner 1930 links to Attack, Arts, Magic
// and Item.
constexpr std::int32_t kGauntletHush = 1932;

// The key-driven battle menu while the battle menu host runs it, or null.
BattleCommandMenu* GauntletKeyMenu() {
    // Checked first so that Instance() is reached only while a host exists.
    if (!MenuWindowHost::HasInstance())
        return nullptr;
    // The cast gives null both for no controller and for a controller of another type, so another
    // menu on the host counts as no battle menu.
    auto* root = dynamic_cast<lists::BattleMenuRoot*>(MenuWindowHost::Instance()->GetController());
    return root != nullptr ? root->commandMenu() : nullptr;
}

// An empty name stands for a menu without a member or a unit without a character. The lulls refuse
// to store an empty name, so after a lull such a menu never matches gauntletActor.
std::string GauntletActorOf(const BattleCommandMenu& menu) {
    const OwnedCharacter* character = menu.actor() != nullptr ? menu.actor()->GetCharacter() : nullptr;
    return character != nullptr ? character->GetName() : std::string();
}

// A missing unit counts as not hushed. A lull therefore can't rely on this alone and also asks for
// a nonempty name, while a sealed stage simply fails on a missing unit.
bool GauntletHushed(const BattleUnit* unit) {
    return unit != nullptr && BattleUtility::UnitHasConditionMatching(unit, kGauntletHush);
}

// The button-driven command window in `state`, or null.
const BattleCommandWindow* GauntletWindowIn(std::int32_t state) {
    // The tests run in this order because each needs the one before it: a window, then a state on
    // it, then the state's value.
    const BattleCommandWindow* window = Playthrough::PointerHudCommandWindow();
    if (window == nullptr || !window->HasState() || window->CurrentState() != state)
        return nullptr;
    return window;
}

// The counterpart for the button-driven window, with the same empty-name rule, so both kinds of
// stage compare names alike.
std::string GauntletActorOf(const BattleCommandWindow& window) {
    const OwnedCharacter* character = window.actor != nullptr ? window.actor->GetCharacter() : nullptr;
    return character != nullptr ? character->GetName() : std::string();
}

// The member whose menu the bell's lull found on the command list, and what the player aimed for him.
std::string gauntletActor;
// Each aiming or opening stage writes a whole clause here and the sealed stage that follows puts
// it after "while", as in "while Attack was aimed". It is overwritten, never cleared, so it tells
// the latest choice.
std::string gauntletAimed;

}  // namespace

// Two rounds of lull, aim and seal, first for an ability and then for Attack, before the win. The
// order matters: a lull names the member, the aim stage checks that name and records what was
// aimed, and the sealed stage reads both.
const std::vector<Playthrough::RoadStage>& Playthrough::GauntletKeyStages() {
    // The walk to the shrine as shrine_tumbler.txt takes it, then the bell's bout by keys.
    static const std::vector<RoadStage> stages = [] {
        // The shrine walk has to come first, and the bout's stages are appended to this list of
        // its own.
        std::vector<RoadStage> made = ShrineWalkStages();
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            // The inner braces hold the stage's texts and frame count, the outer pair adds the
            // observer that decides when it is met.
            made.push_back({{name, title, what, frames}, seen});
        };
        add("gauntlet", "the Gauntlet Bell",
            "the gauntlet bell's event to start the Gauntlet Bell's battle (formation 1930)", 1800,
            &Playthrough::GauntletMet);
        // Given 3600 frames, twice the later lull's 1800, since this stage has to cover a toll as
        // well as its lift.
        add("gauntlet-lull", "the first lull",
            "the bell's first toll lifted and a member's command list open", 3600,
            &Playthrough::GauntletLull);
        add("gauntlet-ability-aimed", "an ability aimed",
            "one row down, decide on the list and on its first ability to pick its targets", 1800,
            &Playthrough::GauntletSpellAimed);
        add("gauntlet-ability-sealed", "the ability sealed",
            "the bell's toll to hush the member and take the menu back to the command list", 1800,
            &Playthrough::GauntletSealed);
        // The same observer as the first lull. It stores the name anew, so the Attack round may
        // belong to another member than the ability round.
        add("gauntlet-lull-again", "the next lull", "the hush lifted and the member's command list open",
            1800, &Playthrough::GauntletLull);
        add("gauntlet-attack-aimed", "Attack aimed", "decide on Attack to pick its foe", 1800,
            &Playthrough::GauntletAttackAimed);
        // One observer serves both seals, because what was aimed comes from gauntletAimed and not
        // from the stage.
        add("gauntlet-attack-sealed", "Attack sealed",
            "the bell's toll to hush the member and take the menu back to the command list", 1800,
            &Playthrough::GauntletSealed);
        add("gauntlet-won", "the bell still", kSideFightWonWaitsFor.data(), 9000, &Playthrough::GauntletWon);
        return made;
    }();
    // The list is built on the first call only, and the reference stays good for later calls
    // because the vector is static.
    return stages;
}

// Three rounds here against two by keys: a technique, Attack and an open item list. Each round
// starts with its own lull, since the seal before it leaves the member hushed, and ends in the
// same sealed observer.
const std::vector<Playthrough::RoadStage>& Playthrough::GauntletPointerStages() {
    // The walk to the shrine as shrine_tumbler.txt takes it, then the bell's bout by the mouse.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("gauntlet", "the Gauntlet Bell",
            "the gauntlet bell's event to start the Gauntlet Bell's battle (formation 1930)", 1800,
            &Playthrough::GauntletMet);
        add("gauntlet-lull", "the first lull",
            "the bell's first toll lifted and a member's command list open", 3600,
            &Playthrough::GauntletPointerLull);
        add("gauntlet-technique-aimed", "a technique aimed",
            "the command list's second row and the confirm button on the technique under the cursor", 1800,
            &Playthrough::GauntletTechniqueAimed);
        add("gauntlet-technique-sealed", "the technique sealed",
            "the bell's toll to hush the member and take the window back to the command list", 1800,
            &Playthrough::GauntletPointerSealed);
        add("gauntlet-lull-again", "the next lull", "the hush lifted and the member's command list open",
            1800, &Playthrough::GauntletPointerLull);
        add("gauntlet-attack-aimed", "Attack aimed", "Attack clicked to pick its foe", 1800,
            &Playthrough::GauntletPointerAttackAimed);
        add("gauntlet-attack-sealed", "Attack sealed",
            "the bell's toll to hush the member and take the window back to the command list", 1800,
            &Playthrough::GauntletPointerSealed);
        add("gauntlet-lull-third", "the third lull", "the hush lifted and the member's command list open",
            1800, &Playthrough::GauntletPointerLull);
        add("gauntlet-items-open", "the item list open", "Item clicked to open the member's item list", 1800,
            &Playthrough::GauntletItemsOpen);
        add("gauntlet-items-sealed", "the item list sealed",
            "the bell's toll to hush the member and close the list, back on the command list", 1800,
            &Playthrough::GauntletPointerSealed);
        add("gauntlet-won", "the bell still", kSideFightWonWaitsFor.data(), 9000, &Playthrough::GauntletWon);
        return made;
    }();
    return stages;
}

// Needs both the bell as the foe and the event's start, so a battle with this formation begun some
// other way would not pass.
std::optional<std::string> Playthrough::GauntletMet() {
    const BattleUnit* bell = SideFoe(kGauntletFormation, kGauntletKey);
    if (bell == nullptr || !Seen(kGauntletEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the gauntlet bell's event: {}; {}",
                       kGauntletFormation, SideUnitName(*bell), DescribeParty(Party()));
}

// An unhushed member alone would also fit the time before the first toll, so the lift's text is
// asked for too. The menu is tested for null before anything is read from it.
std::optional<std::string> Playthrough::GauntletLull() {
    const BattleCommandMenu* menu = GauntletKeyMenu();
    if (SideFoe(kGauntletFormation, kGauntletKey) == nullptr || ShownText(kGauntletLiftKey).empty() ||
        menu == nullptr || menu->CurrentState() != BattleCommandMenu::kCommand ||
        GauntletHushed(menu->actor()) || GauntletActorOf(*menu).empty())
        return std::nullopt;
    // Stored only after every condition holds, so a failed check leaves the earlier name in place.
    gauntletActor = GauntletActorOf(*menu);
    // Without a command window the row is told as -1, which keeps it apart from a real first row
    // 0.
    return fmt::format(
        "the hush lifted (\"{}\"); {}'s command list on the key-driven battle menu, its cursor on row {}",
        ShownText(kGauntletLiftKey), gauntletActor,
        menu->commandWindow ? menu->commandWindow->CursorIndex() : -1);
}

// The menu's state alone is not enough: the selector must exist and have left state 0. The name
// check ties the aim to the member the lull found.
std::optional<std::string> Playthrough::GauntletSpellAimed() {
    const BattleCommandMenu* menu = GauntletKeyMenu();
    if (menu == nullptr || menu->CurrentState() != BattleCommandMenu::kAbilityTargets ||
        GauntletActorOf(*menu) != gauntletActor || !menu->targetSelector ||
        menu->targetSelector->CurrentState() == 0)
        return std::nullopt;
    // The id is told when the selector has a linked ability: an id of 7 gives "ability 7", stored
    // as "ability 7 was aimed". With none, the stage still passes with "an ability".
    const MasterRecord* ability = menu->targetSelector->linkedAbility;
    const std::string aimed = ability != nullptr ? fmt::format("ability {}", ability->GetId()) : "an ability";
    gauntletAimed = aimed + " was aimed";
    return fmt::format("{} picks the targets of {} (menu state {}, its target selector in state {})",
                       gauntletActor, aimed, menu->CurrentState(), menu->targetSelector->CurrentState());
}

// Differs from the ability's aim by the menu state, kCommandTargets in place of kAbilityTargets,
// so one can't pass for the other.
std::optional<std::string> Playthrough::GauntletAttackAimed() {
    const BattleCommandMenu* menu = GauntletKeyMenu();
    if (menu == nullptr || menu->CurrentState() != BattleCommandMenu::kCommandTargets ||
        GauntletActorOf(*menu) != gauntletActor || !menu->targetSelector ||
        menu->targetSelector->CurrentState() == 0)
        return std::nullopt;
    gauntletAimed = "Attack was aimed";
    return fmt::format("{} picks the foe of Attack (menu state {}, its target selector in state {})",
                       gauntletActor, menu->CurrentState(), menu->targetSelector->CurrentState());
}

// The command list is also the lull's state; the hush on the member is what tells the two apart. A
// menu that has moved on to another member doesn't count, even if he is hushed.
std::optional<std::string> Playthrough::GauntletSealed() {
    const BattleCommandMenu* menu = GauntletKeyMenu();
    if (menu == nullptr || menu->CurrentState() != BattleCommandMenu::kCommand ||
        GauntletActorOf(*menu) != gauntletActor || !GauntletHushed(menu->actor()) ||
        ShownText(kGauntletTollKey).empty())
        return std::nullopt;
    return fmt::format("the toll (\"{}\") hushed {} (condition {}) while {}: {} is back on the command list",
                       ShownText(kGauntletTollKey), gauntletActor, kGauntletHush, gauntletAimed,
                       gauntletActor);
}

// GauntletWindowIn has already checked the state, so a null window here covers both no window and
// a window in another state.
std::optional<std::string> Playthrough::GauntletPointerLull() {
    const BattleCommandWindow* window = GauntletWindowIn(BattleCommandWindow::kCommandList);
    if (SideFoe(kGauntletFormation, kGauntletKey) == nullptr || ShownText(kGauntletLiftKey).empty() ||
        window == nullptr || GauntletHushed(window->actor) || GauntletActorOf(*window).empty())
        return std::nullopt;
    gauntletActor = GauntletActorOf(*window);
    return fmt::format("the hush lifted (\"{}\"); {}'s command list on the button-driven battle windows",
                       ShownText(kGauntletLiftKey), gauntletActor);
}

// The target window must exist before its command record is read. As with the keys, a missing
// record changes only the wording and not the result.
std::optional<std::string> Playthrough::GauntletTechniqueAimed() {
    const BattleCommandWindow* window = GauntletWindowIn(BattleCommandWindow::kTechniqueTarget);
    if (window == nullptr || GauntletActorOf(*window) != gauntletActor || !window->targetWindow)
        return std::nullopt;
    const MasterRecord* command = window->targetWindow->commandRecord();
    const std::string aimed =
        command != nullptr ? fmt::format("technique {}", command->GetId()) : std::string("a technique");
    gauntletAimed = aimed + " was aimed";
    return fmt::format("{}'s target window open for {} (window state {}, target window mode {})",
                       gauntletActor, aimed, window->CurrentState(),
                       static_cast<int>(window->targetWindow->CurrentMode()));
}

std::optional<std::string> Playthrough::GauntletPointerAttackAimed() {
    const BattleCommandWindow* window = GauntletWindowIn(BattleCommandWindow::kCommandTarget);
    if (window == nullptr || GauntletActorOf(*window) != gauntletActor || !window->targetWindow)
        return std::nullopt;
    gauntletAimed = "Attack was aimed";
    return fmt::format("{}'s target window open for Attack (window state {}, target window mode {})",
                       gauntletActor, window->CurrentState(),
                       static_cast<int>(window->targetWindow->CurrentMode()));
}

// An open list is enough: one with no entries passes too and is told as 0 entries.
std::optional<std::string> Playthrough::GauntletItemsOpen() {
    const BattleCommandWindow* window = GauntletWindowIn(BattleCommandWindow::kEntryList);
    if (window == nullptr || GauntletActorOf(*window) != gauntletActor || !window->listWindow)
        return std::nullopt;
    // Worded as a clause like the aims, so the sealed line reads "while the item list was open".
    gauntletAimed = "the item list was open";
    return fmt::format("{}'s item list open (window state {}, {} entries)", gauntletActor,
                       window->CurrentState(), window->listWindow->entries.size());
}

// The window must be back in kCommandList with the same member hushed. From a target window or an
// item list the test is the same, so it serves all three rounds.
std::optional<std::string> Playthrough::GauntletPointerSealed() {
    const BattleCommandWindow* window = GauntletWindowIn(BattleCommandWindow::kCommandList);
    if (window == nullptr || GauntletActorOf(*window) != gauntletActor || !GauntletHushed(window->actor) ||
        ShownText(kGauntletTollKey).empty())
        return std::nullopt;
    return fmt::format("the toll (\"{}\") hushed {} (condition {}) while {}: {} is back on the command list",
                       ShownText(kGauntletTollKey), gauntletActor, kGauntletHush, gauntletAimed,
                       gauntletActor);
}

// Adds one condition to the shared side fight check: nobody may be listed by SavedHolders for
// condition 1932.
std::optional<std::string> Playthrough::GauntletWon() {
    // The hush is the bout's alone: no member takes it out onto the field.
    const std::optional<std::string> won = SideFightWon(kGauntletShrineMap, kGauntletWonKey);
    // The holders are looked up only once the fight counts as won; until both hold the stage keeps
    // waiting.
    if (!won || !SavedHolders(kGauntletHush).empty())
        return std::nullopt;
    return fmt::format("{}; no member keeps the bell's hush (condition {})", *won, kGauntletHush);
}

}  // namespace game
