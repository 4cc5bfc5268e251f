// The road's first battle fought on the pointer interface by the mouse alone (a script with the line
// `stages battle-pointer`): a new game out onto Mistwood Road, then the button-driven battle windows of each
// member's first turn, their targets of each scope chosen by the scope buttons, windows left again by Back,
// and the battle won.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// A member's name, a foe's description.
std::string UnitName(const BattleUnit* unit) {
    // With no actor the name becomes "nobody", which matches none of the three members' names, so
    // WindowIn reports nothing for a command window without an actor.
    if (unit == nullptr)
        return "nobody";
    const OwnedCharacter* character = unit->GetCharacter();
    // A unit with an owned character goes by that character's name; one without, such as a foe,
    // gets a description instead. The member checks compare against this result.
    return character != nullptr ? character->GetName() : BattleUtility::DescribeUnit(*unit);
}

std::string Names(const std::vector<BattleUnit*>& units) {
    std::string text;
    for (const BattleUnit* unit : units)
        text += (text.empty() ? "" : ", ") + UnitName(unit);
    // "none" keeps the report readable when one side has no targets, as in "members none; foes
    // ..." for an attack on the foes.
    return text.empty() ? std::string("none") : text;
}

const char* ModeName(TargetMode mode) {
    switch (mode) {
        case TargetMode::OnePartyMember:
            return "one member";
        case TargetMode::AllPartyMembers:
            return "all members";
        case TargetMode::OneEnemy:
            return "one foe";
        case TargetMode::AllEnemies:
            return "all foes";
        case TargetMode::AllUnits:
            return "all units";
        default:
            return "no scope";
    }
}

// The command window in `state` for the member named `actor`: what it shows, or none.
std::optional<std::string> WindowIn(std::int32_t state, const std::string& actor) {
    // The conditions run in a needed order: the window must exist, then have a state, before that
    // state is compared. The actor is compared by name, so the same state reached on another
    // member's turn does not meet the stage.
    const BattleCommandWindow* window = Playthrough::PointerHudCommandWindow();
    if (window == nullptr || !window->HasState() || window->CurrentState() != state ||
        UnitName(window->actor) != actor)
        return std::nullopt;
    return fmt::format("{}'s command window in state {}", actor, state);
}

// The target window of the command window in `state` for `actor` in `mode`: the units it takes, or none.
std::optional<std::string> TargetsIn(std::int32_t state, const std::string& actor, TargetMode mode) {
    // Builds on WindowIn, so the state and the member are settled before the targets are looked
    // at.
    const std::optional<std::string> shown = WindowIn(state, actor);
    const BattleCommandWindow* window = Playthrough::PointerHudCommandWindow();
    // A filled `shown` implies that the command window exists, because WindowIn fetched it in the
    // same way a moment before; that is why it is not tested for null again here. The target
    // window is a separate object and does need its test.
    if (!shown || !window->targetWindow || window->targetWindow->CurrentMode() != mode)
        return std::nullopt;
    const BattleTargetWindow& targets = *window->targetWindow;
    const std::vector<BattleUnit*> party = targets.GetPartyTargets();
    const std::vector<BattleUnit*> foes = targets.GetEnemyTargets();
    // The right scope with nobody taken on either side is not yet a choice of targets. One empty
    // side is normal: a scope over the foes can leave the members' list empty.
    if (party.empty() && foes.empty())
        return std::nullopt;
    return fmt::format("{}, its target window on {}: members {}; foes {}", *shown, ModeName(mode),
                       Names(party), Names(foes));
}

// The members in the order the stages give them their turns: Brann attacks and uses an item, then
// Cela and Dorn cast. The names must equal the characters' names exactly, as the checks compare
// and search the log by them.
constexpr const char* kFirst = "Brann";
constexpr const char* kSecond = "Cela";
constexpr const char* kThird = "Dorn";

}  // namespace

// Walks from the menu host through its controller and HUD to the command window, giving null where
// a link is absent. The pointer is borrowed from the HUD, so callers fetch it afresh for each
// check instead of keeping it.
BattleCommandWindow* Playthrough::PointerHudCommandWindow() {
    if (!MenuWindowHost::HasInstance())
        return nullptr;
    // The host may be showing some other window's controller; the cast then gives null, and the
    // callers see this as no command window.
    auto* controller = dynamic_cast<BattleHudController*>(MenuWindowHost::Instance()->GetController());
    return controller != nullptr && controller->hud ? controller->hud->commandWindow.get() : nullptr;
}

// The looser form of WindowIn: an empty actor accepts whichever member's turn it is, and the unit
// must also be standing. The name found is put in the report, so it tells whose window was
// accepted.
std::optional<std::string> Playthrough::PointerHudWindowIn(std::int32_t state, const std::string& actor) {
    const BattleCommandWindow* window = PointerHudCommandWindow();
    if (window == nullptr || !window->HasState() || window->CurrentState() != state ||
        !IsStandingUnit(window->actor))
        return std::nullopt;
    const std::string name = SideUnitNameOrNobody(window->actor);
    if (!actor.empty() && name != actor)
        return std::nullopt;
    return fmt::format("{}'s command window in state {}", name, state);
}

// As TargetsIn, but with an optional member: an empty string accepts the targets as they are,
// while a name demands that this member be the sole party target.
std::optional<std::string> Playthrough::PointerHudTargetsIn(std::int32_t state, const std::string& actor,
                                                            TargetMode mode, const std::string& member) {
    const std::optional<std::string> shown = PointerHudWindowIn(state, actor);
    const BattleCommandWindow* window = PointerHudCommandWindow();
    if (!shown || !window->targetWindow || window->targetWindow->CurrentMode() != mode)
        return std::nullopt;
    const BattleTargetWindow& targets = *window->targetWindow;
    const std::vector<BattleUnit*> party = targets.GetPartyTargets();
    const std::vector<BattleUnit*> foes = targets.GetEnemyTargets();
    if (party.empty() && foes.empty())
        return std::nullopt;
    // The size is tested before front() is read, since front() on an empty list is undefined. With
    // "Cela" asked for, a list of Cela alone passes, while Cela and Dorn together do not.
    if (!member.empty() && (party.size() != 1 || SideUnitNameOrNobody(party.front()) != member))
        return std::nullopt;
    return fmt::format("{}, its target window on {}: members {}; foes {}", *shown, TargetScopeName(mode),
                       SideUnitNames(party), SideUnitNames(foes));
}

const std::vector<Playthrough::RoadStage>& Playthrough::BattlePointerStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the road's first battle by the mouse.
    static const std::vector<RoadStage> stages = [] {
        // These stages bring the game to Mistwood Road; the ones added below follow the first
        // battle's turns. Their order matters, because several checks look for the same window
        // state and differ in meaning by what was seen before them.
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        made.push_back({{"bp-commands", "Brann's commands", "Brann's command list on the pointer HUD", 1800},
                        &Playthrough::BattlePointerCommands});
        made.push_back({{"bp-all-foes", "Attack on all foes",
                         "Brann's Attack in the target window with both foes taken", 600},
                        &Playthrough::BattlePointerAllFoes});
        made.push_back({{"bp-attack-back", "Attack left",
                         "Back to take Brann from the target window to his command list", 600},
                        &Playthrough::BattlePointerAttackBack});
        made.push_back({{"bp-items", "the item list", "Item to open Brann's entry list", 600},
                        &Playthrough::BattlePointerItems});
        made.push_back({{"bp-item-member", "the tonic on one member",
                         "the confirm button to take the first item to the target window on one member", 600},
                        &Playthrough::BattlePointerItemMember});
        made.push_back({{"bp-item-ordered", "the tonic ordered",
                         "the confirm button to order Brann's item on the one member", 600},
                        &Playthrough::BattlePointerItemOrdered});
        made.push_back({{"bp-spells", "Cela's spells", "Magic to open Cela's technique window", 1800},
                        &Playthrough::BattlePointerSpells});
        made.push_back({{"bp-spells-back", "the spells left",
                         "Back to close Cela's technique window on her command list", 600},
                        &Playthrough::BattlePointerSpellsBack});
        made.push_back(
            {{"bp-mend-member", "Mend on one member",
              "Magic again and the first spell's row to take the target window on one member", 600},
             &Playthrough::BattlePointerMendMember});
        made.push_back({{"bp-mend-ordered", "Mend ordered",
                         "the confirm button to order Cela's spell on the one member", 600},
                        &Playthrough::BattlePointerMendOrdered});
        made.push_back({{"bp-ember-foe", "Ember on one foe",
                         "Magic and the first spell's row to take Dorn's target window on one foe", 1800},
                        &Playthrough::BattlePointerEmberFoe});
        made.push_back({{"bp-ember-back", "Ember left",
                         "Back to take Dorn from the target window to his technique window", 600},
                        &Playthrough::BattlePointerEmberBack});
        made.push_back(
            {{"bp-ember-ordered", "Ember ordered",
              "the first spell's row and the confirm button to order Dorn's spell on the one foe", 600},
             &Playthrough::BattlePointerEmberOrdered});
        // The shared battle stage closes the list, so the rest of the fight is judged by its
        // outcome and not by windows.
        made.push_back({PlaythroughStage::Named("battle"), &Playthrough::BattleWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::BattlePointerCommands() {
    return WindowIn(BattleCommandWindow::kCommandList, kFirst);
}

std::optional<std::string> Playthrough::BattlePointerAllFoes() {
    return TargetsIn(BattleCommandWindow::kCommandTarget, kFirst, TargetMode::AllEnemies);
}

// The same test as BattlePointerCommands. It stands for leaving the target window because the
// stage before it has already seen Brann in that window with both foes as targets.
std::optional<std::string> Playthrough::BattlePointerAttackBack() {
    return WindowIn(BattleCommandWindow::kCommandList, kFirst);
}

std::optional<std::string> Playthrough::BattlePointerItems() {
    return WindowIn(BattleCommandWindow::kEntryList, kFirst);
}

std::optional<std::string> Playthrough::BattlePointerItemMember() {
    return TargetsIn(BattleCommandWindow::kEntryTarget, kFirst, TargetMode::OnePartyMember);
}

// An order is read from the log and not from a window, since the command window can have passed to
// the next member by then. For Brann the text looked for is "Battle: Brann orders command".
std::optional<std::string> Playthrough::BattlePointerItemOrdered() {
    const std::string ordered = fmt::format("Battle: {} orders command", kFirst);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", LinesAfter(ordered).empty() ? ordered : ordered);
}

std::optional<std::string> Playthrough::BattlePointerSpells() {
    return WindowIn(BattleCommandWindow::kTechniqueChoice, kSecond);
}

// Back from the technique window leads to the command list, one level up. The stage after this one
// therefore has to open Magic again before it can reach a target.
std::optional<std::string> Playthrough::BattlePointerSpellsBack() {
    return WindowIn(BattleCommandWindow::kCommandList, kSecond);
}

// Checks the member, the target state and the scope; the spell itself is not read from the window,
// so the stage relies on the first row being the one pressed.
std::optional<std::string> Playthrough::BattlePointerMendMember() {
    return TargetsIn(BattleCommandWindow::kTechniqueTarget, kSecond, TargetMode::OnePartyMember);
}

std::optional<std::string> Playthrough::BattlePointerMendOrdered() {
    const std::string ordered = fmt::format("Battle: {} orders command", kSecond);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

// The scope is what sets this apart from Cela's turn: the same target state, but on one foe
// instead of one member.
std::optional<std::string> Playthrough::BattlePointerEmberFoe() {
    return TargetsIn(BattleCommandWindow::kTechniqueTarget, kThird, TargetMode::OneEnemy);
}

// Back from a spell's target returns to the technique window and not to the command list, unlike
// Back from Attack. So the next stage can pick the spell's row again without pressing Magic.
std::optional<std::string> Playthrough::BattlePointerEmberBack() {
    return WindowIn(BattleCommandWindow::kTechniqueChoice, kThird);
}

// Dorn's name in the text keeps the earlier orders of Brann and Cela from meeting this stage.
std::optional<std::string> Playthrough::BattlePointerEmberOrdered() {
    const std::string ordered = fmt::format("Battle: {} orders command", kThird);
    if (!Seen(ordered))
        return std::nullopt;
    return fmt::format("the log: \"{}\"", ordered);
}

}  // namespace game
