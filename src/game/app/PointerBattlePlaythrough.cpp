// The mender's practice bout fought on the pointer interface by the mouse alone (a script with the line
// `stages pointer-mender`): the button-driven battle windows' target scopes turned by the scope buttons and
// by the buttons over the units, from one foe to all of them, across to one member, to every member and back
// across to the foes; Back from the target window to the entry list and on to the command list; then items
// on a fallen member, on every member and on every unit, and the bout won.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

// The member whose turn the flash's windows take (who then gives the salts), and those who give the balm
// and the chime.
std::string pointerFlashActor;
// Set when the second turn's command list is seen. The balm's stages look for this name, and the
// chime's command stage turns it away.
std::string pointerBalmActor;
// Set last, once a member other than the balm's giver has the command list; the chime's list and
// target checks read it.
std::string pointerChimeActor;

// The entry list of `actor`'s command window: its entries in order, or none.
// `names` gives an item id's name.
template <typename Names>
std::optional<std::string> PointerEntriesOf(const std::string& actor, const Names& items) {
    const std::optional<std::string> shown =
        Playthrough::PointerHudWindowIn(BattleCommandWindow::kEntryList, actor);
    const BattleCommandWindow* window = Playthrough::PointerHudCommandWindow();
    // The check in `shown` is tested first, so the window is followed only after it has given a
    // value. An entry list with nothing in it gives none, the same as a list that isn't open.
    if (!shown || !window->listWindow || window->listWindow->entries.empty())
        return std::nullopt;
    std::string names;
    for (const auto& entry : window->listWindow->entries)
        if (entry != nullptr) {
            // An id with no item record still gets a name made from its number: id 7 would print
            // as "item 7". Null entries are passed over and leave no stray comma.
            const auto found = items.find(entry->GetId());
            names += (names.empty() ? "" : ", ") +
                     (found != items.end() ? found->second.name : fmt::format("item {}", entry->GetId()));
        }
    return fmt::format("{}, its entry list: {}", *shown, names);
}

std::optional<std::string> PointerFlashIn(TargetMode mode) {
    // The actor stays the one PointerMenderCommands stored, so the flash's stages differ in the
    // target mode alone.
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, pointerFlashActor, mode);
}

}  // namespace

// The order of the rows carries meaning: observers are shared between stages, and the command
// stages store the actor names that later observers read. Moving a row can make a stage pass on a
// state left from the one before it, or look for an actor not yet stored.
const std::vector<Playthrough::RoadStage>& Playthrough::PointerMenderStages() {
    // A new game, the walk to the mender and her bout as the mender's play has them, then the item targets on
    // the button-driven battle windows.
    static const std::vector<RoadStage> stages = [] {
        // The lambda runs once, at the first call, and the finished list is kept for the rest of
        // the run.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        AppendRowsNamed(made, MenderStages(), {"mender", "mender-met", "felled"});
        // The texts given to this helper are string literals. A PlaythroughStage holds string
        // views, so text from a temporary string would dangle once the list is built.
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        // This observer stores the member whom the stages down to pm-salts-fallen look for, so it
        // has to come before them. Stages that wait for a turn to come round get 1800 frames;
        // those that answer a click get 600.
        add("pm-commands", "the first commands", "a standing member's command list on the pointer HUD", 1800,
            &Playthrough::PointerMenderCommands);
        add("pm-items", "the item list", "Item to open the member's entry list", 600,
            &Playthrough::PointerMenderItems);
        add("pm-flash-foe", "the flash on one foe", "the Tinker's Flash's row, clicked twice, on one foe",
            600, &Playthrough::PointerMenderFlashFoe);
        add("pm-flash-all-foes", "the flash on all foes", "the first scope button to turn it to all the foes",
            600, &Playthrough::PointerMenderFlashAllFoes);
        // The same observer as pm-flash-foe. It can stand for the way back only because
        // pm-flash-all-foes lies between the two; with that row gone, the state already on screen
        // would satisfy it at once.
        add("pm-flash-one-foe", "one foe again", "the first scope button again, back to one foe", 600,
            &Playthrough::PointerMenderFlashFoe);
        add("pm-flash-member", "across to one member", "the button over a member to cross to one member", 600,
            &Playthrough::PointerMenderFlashMember);
        add("pm-flash-all-members", "every member", "the second scope button to turn it to every member", 600,
            &Playthrough::PointerMenderFlashAllMembers);
        add("pm-flash-foe-again", "across to the foes", "the button over the foe to cross back to one foe",
            600, &Playthrough::PointerMenderFlashFoe);
        // The all-foes observer a second time, kept apart from its first use by the one-foe and
        // member stages, and itself keeping pm-flash-named apart from pm-flash-foe-again.
        add("pm-flash-group", "the group entry", "the group entry to turn it to all the foes", 600,
            &Playthrough::PointerMenderFlashAllFoes);
        add("pm-flash-named", "the foe by name", "the first name slot, the doll's, back to one foe", 600,
            &Playthrough::PointerMenderFlashFoe);
        add("pm-items-again", "the item list again", "Back to leave the target window for the entry list",
            600, &Playthrough::PointerMenderItemsAgain);
        add("pm-commands-again", "the commands again", "Back again to leave the entry list", 600,
            &Playthrough::PointerMenderCommandsAgain);
        add("pm-salts-member", "the salts on one member", "Item and the Smelling Salts' row, clicked twice",
            600, &Playthrough::PointerMenderSaltsMember);
        add("pm-salts-fallen", "the fallen member", "the button over the fallen member to take him", 600,
            &Playthrough::PointerMenderSaltsFallen);
        add("pm-balm-commands", "the next commands", "the next standing member's command list", 1800,
            &Playthrough::PointerMenderBalmCommands);
        // The salts' result is awaited after the next member's command list has been seen, and
        // "balmed" follows the chime's command list in the same way. "chimed" has no further
        // command stage before it and comes straight after the chime's targets.
        AppendRowsNamed(made, MenderStages(), {"revived"});
        add("pm-balm-items", "the balm's list", "Item to open the member's entry list", 600,
            &Playthrough::PointerMenderBalmItems);
        add("pm-balm-everyone", "the balm on every member", "Item and the Mender's Balm's row, clicked twice",
            600, &Playthrough::PointerMenderBalmEveryone);
        add("pm-chime-commands", "the third commands", "another standing member's command list", 1800,
            &Playthrough::PointerMenderChimeCommands);
        AppendRowsNamed(made, MenderStages(), {"balmed"});
        add("pm-chime-items", "the chime's list", "Item to open the member's entry list", 600,
            &Playthrough::PointerMenderChimeItems);
        add("pm-chime-everyone", "the chime on every unit", "Item and the Mending Chime's row, clicked twice",
            600, &Playthrough::PointerMenderChimeEveryone);
        AppendRowsNamed(made, MenderStages(), {"chimed", "mender-won"});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PointerMenderCommands() {
    const std::optional<std::string> shown =
        Playthrough::PointerHudWindowIn(BattleCommandWindow::kCommandList, "");
    if (!shown)
        return std::nullopt;
    // Stored only after the check has given a value, so a call that finds no command list leaves
    // the name as it was.
    pointerFlashActor = Playthrough::SideUnitNameOrNobody(Playthrough::PointerHudCommandWindow()->actor);
    return shown;
}

std::optional<std::string> Playthrough::PointerMenderItems() {
    return PointerEntriesOf(pointerFlashActor, Items());
}

std::optional<std::string> Playthrough::PointerMenderFlashFoe() {
    return PointerFlashIn(TargetMode::OneEnemy);
}

std::optional<std::string> Playthrough::PointerMenderFlashAllFoes() {
    return PointerFlashIn(TargetMode::AllEnemies);
}

std::optional<std::string> Playthrough::PointerMenderFlashMember() {
    return PointerFlashIn(TargetMode::OnePartyMember);
}

std::optional<std::string> Playthrough::PointerMenderFlashAllMembers() {
    return PointerFlashIn(TargetMode::AllPartyMembers);
}

// The same test as PointerMenderItems. It shows that Back was used only because the target
// window's stages stand between the two in the list.
std::optional<std::string> Playthrough::PointerMenderItemsAgain() {
    return PointerEntriesOf(pointerFlashActor, Items());
}

std::optional<std::string> Playthrough::PointerMenderCommandsAgain() {
    // Asks for the stored actor, where PointerMenderCommands takes whoever has the list: going
    // back doesn't pass the turn on, so the name must still be the same.
    return Playthrough::PointerHudWindowIn(BattleCommandWindow::kCommandList, pointerFlashActor);
}

std::optional<std::string> Playthrough::PointerMenderSaltsMember() {
    // The same condition as the flash's one-member check. What ties it to the salts is its place
    // in the list, after the return to the command list.
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, pointerFlashActor,
                                            TargetMode::OnePartyMember);
}

// Narrows PointerMenderSaltsMember: the same window, actor and mode, but the one member taken must
// also be down.
std::optional<std::string> Playthrough::PointerMenderSaltsFallen() {
    const std::optional<std::string> shown = Playthrough::PointerHudTargetsIn(
        BattleCommandWindow::kEntryTarget, pointerFlashActor, TargetMode::OnePartyMember);
    const BattleCommandWindow* window = Playthrough::PointerHudCommandWindow();
    if (!shown)
        return std::nullopt;
    // The target window is followed only past the test above, when the HUD check has found it open
    // for this actor.
    const std::vector<BattleUnit*> taken = window->targetWindow->GetPartyTargets();
    // The size is tested first because front() on an empty vector is undefined. A standing member
    // under the scope gives none, so this stage isn't met by the choice that met pm-salts-member
    // unless that was already the fallen one.
    if (taken.size() != 1 || taken.front() == nullptr || Playthrough::IsStandingUnit(taken.front()))
        return std::nullopt;
    return shown;
}

std::optional<std::string> Playthrough::PointerMenderBalmCommands() {
    const std::optional<std::string> shown =
        Playthrough::PointerHudWindowIn(BattleCommandWindow::kCommandList, "");
    // The flash's actor is turned away, so that member's own command list, still open or opened
    // again, doesn't count as the next turn. `shown` comes first because the window's actor is
    // read only when there is a list.
    if (!shown ||
        Playthrough::SideUnitNameOrNobody(Playthrough::PointerHudCommandWindow()->actor) == pointerFlashActor)
        return std::nullopt;
    pointerBalmActor = Playthrough::SideUnitNameOrNobody(Playthrough::PointerHudCommandWindow()->actor);
    return shown;
}

std::optional<std::string> Playthrough::PointerMenderBalmItems() {
    return PointerEntriesOf(pointerBalmActor, Items());
}

std::optional<std::string> Playthrough::PointerMenderChimeItems() {
    return PointerEntriesOf(pointerChimeActor, Items());
}

std::optional<std::string> Playthrough::PointerMenderBalmEveryone() {
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, pointerBalmActor,
                                            TargetMode::AllPartyMembers);
}

std::optional<std::string> Playthrough::PointerMenderChimeCommands() {
    const std::optional<std::string> shown =
        Playthrough::PointerHudWindowIn(BattleCommandWindow::kCommandList, "");
    // Only the balm's giver is turned away. If A used the salts and B the balm, then A or a third
    // member C is accepted here and B is not.
    if (!shown ||
        Playthrough::SideUnitNameOrNobody(Playthrough::PointerHudCommandWindow()->actor) == pointerBalmActor)
        return std::nullopt;
    pointerChimeActor = Playthrough::SideUnitNameOrNobody(Playthrough::PointerHudCommandWindow()->actor);
    return shown;
}

std::optional<std::string> Playthrough::PointerMenderChimeEveryone() {
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, pointerChimeActor,
                                            TargetMode::AllUnits);
}

}  // namespace game
