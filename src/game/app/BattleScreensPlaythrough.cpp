// The mender's practice bout on the pointer interface, its target window driven by clicks on the units and
// on its own entries (a script with the line `stages screens-targets`): the flash's window crossed from one
// foe to one member by the button over a member and back by the side switch, from all the foes to
// one member by the button over a member, from one member to every member by the group entry, back by the
// second scope button and from every member to one member by the button over a member; then the salts on the
// fallen member by the button over him, the balm ordered on every member and the chime on every unit by the
// group entry, the flash ordered on all the foes by the group entry, a spell ordered on one foe by its name
// slot, and the bout won. And the Gale Drummer's battle on the pointer interface (`stages screens-gale-hud`),
// its Hourglass Beat's time limit shown by the HUD's party panel in the member's second gauge while it holds;
// and the same battle as far as a beat's condition on a member (`stages screens-gale-names`), an item taken
// to the target window on one member there, the holder's name slot showing the condition beside the name. And
// the mender's bout on the key-driven menu (`stages screens-key-pages`), a spell list moved through by the
// page keys and by clicks on its rows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleEntryListWindow.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// The members whose turns the play takes: the flash's windows and the salts, the balm, the chime, the flash
// ordered by the group entry and the spell by name.
std::string screensFlashActor;
std::string screensBalmActor;
std::string screensChimeActor;
std::string screensSpellActor;
std::string screensLastFlashActor;

// The member the button at (246, 123) stands over, and how many members the party fights with (the chime
// takes them and the one foe left by then, the Mended Doll).
constexpr const char* kScreensClickedMember = "Ada";
constexpr std::size_t kScreensPartySize = 4;

// The member whose spell list the page keys move through on the key-driven menu.
std::string screensPagesActor;

// The member whose party panel row the HUD turned to its second gauge (the time limit's).
std::string screensTimedMember;

// The condition column the target window's name list reads: 0 and 4 keep a condition off it.
constexpr int kScreensNameListColumn = 2;
constexpr std::int32_t kScreensNameListHidden = 4;

// The member holding a condition the name list shows when the item's target window opens.
std::string screensNamedMember;

// The key-driven battle menu while the battle menu host runs it, or null.
lists::BattleCommandMenu* ScreensKeyMenu() {
    if (!MenuWindowHost::HasInstance())
        return nullptr;
    auto* root = dynamic_cast<lists::BattleMenuRoot*>(MenuWindowHost::Instance()->GetController());
    return root != nullptr ? root->commandMenu() : nullptr;
}

// The key-driven menu's spell list open for `actor` with its cursor on row `row`: the list's spells and the
// one under the cursor, or none.
std::optional<std::string> ScreensSpellRow(const std::string& actor, std::int32_t row) {
    const lists::BattleCommandMenu* menu = ScreensKeyMenu();
    if (menu == nullptr || menu->CurrentState() != lists::BattleCommandMenu::kAbilityList ||
        Playthrough::SideUnitNameOrNobody(menu->actor()) != actor)
        return std::nullopt;
    const lists::BattleEntryListWindow* list = menu->abilityWindow();
    if (list == nullptr || list->cursor() == nullptr || list->cursor()->Index() != row ||
        list->entries().size() <= static_cast<std::size_t>(row))
        return std::nullopt;
    std::string names;
    for (const auto& entry : list->entries())
        if (entry != nullptr && entry->GetFirst() != nullptr)
            names += (names.empty() ? "" : ", ") + std::to_string(entry->GetFirst()->GetId());
    return fmt::format("{}'s spell list on the key-driven menu (abilities {}), its cursor on row {} of {}",
                       actor, names, row + 1, list->entries().size());
}

// A standing member's command list, of a member other than `previous`: the member's name is kept in `actor`.
std::optional<std::string> ScreensNextCommands(const std::string& previous, std::string& actor) {
    const std::optional<std::string> shown =
        Playthrough::PointerHudWindowIn(BattleCommandWindow::kCommandList, "");
    if (!shown)
        return std::nullopt;
    const std::string name = Playthrough::SideUnitNameOrNobody(Playthrough::PointerHudCommandWindow()->actor);
    if (name == previous)
        return std::nullopt;
    actor = name;
    return shown;
}

std::optional<std::string> ScreensFlashIn(TargetMode mode, const std::string& member = "") {
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, screensFlashActor, mode,
                                            member);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::BattleScreensStages() {
    // A new game, the walk to the mender and her bout as the mender's play has them, then the target
    // window driven by clicks.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        AppendRowsNamed(made, MenderStages(), {"mender", "mender-met", "felled"});
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("st-commands", "the first commands", "a standing member's command list on the pointer HUD", 1800,
            &Playthrough::ScreensCommands);
        add("st-flash-foe", "the flash on one foe",
            "Item and the Tinker's Flash's row, clicked twice, on one foe", 600,
            &Playthrough::ScreensFlashFoe);
        add("st-flash-member", "across to one member", "the button over a member to cross to one member", 600,
            &Playthrough::ScreensFlashMember);
        add("st-flash-foe-again", "back to the foe",
            "the side switch after the members' names to cross back to one foe", 600,
            &Playthrough::ScreensFlashFoe);
        add("st-flash-all-foes", "all the foes", "the first scope button to turn it to all the foes", 600,
            &Playthrough::ScreensFlashAllFoes);
        add("st-flash-member-again", "from all the foes to one member",
            "the button over a member to cross from all the foes to one member", 600,
            &Playthrough::ScreensFlashMember);
        add("st-flash-every-member", "every member by the group entry",
            "the group entry to turn one member to every member", 600, &Playthrough::ScreensFlashAllMembers);
        add("st-flash-member-scope", "one member by the scope button",
            "the second scope button to turn every member back to one", 600,
            &Playthrough::ScreensFlashMember);
        add("st-flash-every-member-again", "every member again",
            "the second scope button again to turn it to every member", 600,
            &Playthrough::ScreensFlashAllMembers);
        add("st-flash-member-picked", "the member picked from every member",
            "the button over a member to take that member alone", 600,
            &Playthrough::ScreensFlashMemberPicked);
        add("st-items-again", "the item list again", "Back to leave the target window for the entry list",
            600, &Playthrough::ScreensItemsAgain);
        add("st-commands-again", "the commands again", "Back again to leave the entry list", 600,
            &Playthrough::ScreensCommandsAgain);
        add("st-salts-member", "the salts on one member", "Item and the Smelling Salts' row, clicked twice",
            600, &Playthrough::ScreensSaltsMember);
        add("st-salts-fallen", "the fallen member", "the button over the fallen member to take him", 600,
            &Playthrough::ScreensSaltsFallen);
        add("st-balm-commands", "the next commands", "the next standing member's command list", 1800,
            &Playthrough::ScreensBalmCommands);
        AppendRowsNamed(made, MenderStages(), {"revived"});
        add("st-balm-everyone", "the balm on every member", "Item and the Mender's Balm's row, clicked twice",
            600, &Playthrough::ScreensBalmEveryone);
        add("st-balm-ordered", "the balm ordered by the group entry",
            "the group entry to order the balm on every member", 600, &Playthrough::ScreensBalmOrdered);
        add("st-chime-commands", "the third commands", "another standing member's command list", 1800,
            &Playthrough::ScreensChimeCommands);
        AppendRowsNamed(made, MenderStages(), {"balmed"});
        add("st-chime-everyone", "the chime on every unit", "Item and the Mending Chime's row, clicked twice",
            600, &Playthrough::ScreensChimeEveryone);
        add("st-chime-ordered", "the chime ordered by the group entry",
            "the group entry to order the chime on every unit", 600, &Playthrough::ScreensChimeOrdered);
        AppendRowsNamed(made, MenderStages(), {"chimed"});
        add("st-last-commands", "the last flash's commands", "the next standing member's command list", 1800,
            &Playthrough::ScreensLastCommands);
        add("st-last-flash-foe", "the flash on one foe", "Item and the Tinker's Flash's row, clicked twice",
            600, &Playthrough::ScreensLastFlashFoe);
        add("st-last-flash-all-foes", "the flash on all the foes",
            "the group entry to turn it to all the foes", 600, &Playthrough::ScreensLastFlashAllFoes);
        add("st-last-flash-ordered", "the flash ordered by the group entry",
            "the group entry again to order the flash on all the foes", 600,
            &Playthrough::ScreensLastFlashOrdered);
        add("st-spell-commands", "the spell's commands", "the next standing member's command list", 1800,
            &Playthrough::ScreensSpellCommands);
        add("st-spells", "the spells", "Magic to open the member's technique window", 600,
            &Playthrough::ScreensSpells);
        add("st-spell-foe", "the spell on one foe",
            "the confirm button to take the spell under the cursor to the target window on one foe", 600,
            &Playthrough::ScreensSpellFoe);
        add("st-spell-ordered", "the spell ordered by name",
            "the first name slot, the foe under the cursor, to order the spell on it", 600,
            &Playthrough::ScreensSpellOrdered);
        AppendRowsNamed(made, MenderStages(), {"mender-won"});
        return made;
    }();
    return stages;
}

const std::vector<Playthrough::RoadStage>& Playthrough::BattleScreensGaleStages() {
    // The drummer's battle as its own play has it, on the pointer interface, with the HUD's time gauge
    // watched from the whirlwind on: the hourglass comes after it.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        AppendRowsNamed(made, GaleStages(),
                        {"gale-spot", "gale", "beat-marked", "beat-hollow", "beat-rolled", "beat-called",
                         "beat-lulled", "beat-doubtful", "beat-changed", "drummer-swept"});
        made.push_back(
            {{"st-hud-timer", "the time gauge",
              "the HUD's party panel to show a member's time limit in the row's second gauge, and to "
              "take it away once the limit has run out",
              3600},
             &Playthrough::ScreensHudTimer});
        AppendRowsNamed(made, GaleStages(),
                        {"beat-struck", "beat-timed", "beat-shielded", "drummer-drained", "beat-echoed",
                         "beat-scattered", "drummer-vanished", "gale-won"});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::ScreensHudTimer() {
    // The drummer's beats go on being followed while the gauge is watched.
    GaleTrack();
    const BattleCommandWindow* window = PointerHudCommandWindow();
    if (window == nullptr || !window->partyPanel)
        return std::nullopt;
    const PartyStatusRow* timed = nullptr;
    for (const eng::Ref<PartyStatusRow>& row : window->partyPanel->rows)
        if (row && row->member != nullptr && row->gaugeBMode)
            timed = row.get();
    if (screensTimedMember.empty()) {
        if (timed != nullptr)
            screensTimedMember = Playthrough::SideUnitNameOrNobody(timed->member);
        return std::nullopt;
    }
    if (timed != nullptr)
        return std::nullopt;
    const std::string limit = fmt::format("Battle: {} has a time limit of ", screensTimedMember);
    const std::string ran = fmt::format("Battle: {}'s time limit has run out", screensTimedMember);
    if (!Seen(limit) || !Seen(ran))
        return std::nullopt;
    return fmt::format(
        "the HUD's party panel showed {}'s time limit in the row's second gauge, and took it away "
        "once the limit had run out",
        screensTimedMember);
}

const std::vector<Playthrough::RoadStage>& Playthrough::BattleScreensGaleNamesStages() {
    // The drummer's battle as its own play has it, on the pointer interface, as far as the battle; then an
    // item taken to a member while one holds a beat's condition, and back to the command list.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        AppendRowsNamed(made, GaleStages(), {"gale-spot", "gale"});
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("gn-held", "a beat's condition held",
            "a member's command list while a member holds a condition the target name list shows", 3600,
            &Playthrough::ScreensGaleHeld);
        add("gn-items", "the entry list", "Item to open the member's entry list", 600,
            &Playthrough::ScreensGaleItems);
        add("gn-named", "the condition beside a name",
            "the confirm button to take the first item to the target window on one member, the holder's "
            "name slot showing the condition",
            600, &Playthrough::ScreensGaleNamed);
        add("gn-back", "the command list again",
            "Back twice, from the target window to the entry list and to the command list", 600,
            &Playthrough::ScreensGaleBack);
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::ScreensGaleHeld() {
    const std::optional<std::string> shown = PointerHudWindowIn(BattleCommandWindow::kCommandList, "");
    if (!shown)
        return std::nullopt;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const BattleUnitStatus* status = unit != nullptr ? unit->GetParameters() : nullptr;
        if (status == nullptr)
            continue;
        for (const ConditionRecord* condition : status->Conditions())
            if (const std::int32_t column = MasterRecord::IntOrZero(condition, kScreensNameListColumn);
                column != 0 && column != kScreensNameListHidden) {
                screensNamedMember = SideUnitNameOrNobody(unit);
                return fmt::format("{}; {} holds condition record {}", *shown, screensNamedMember,
                                   condition->GetId());
            }
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::ScreensGaleItems() {
    return PointerHudWindowIn(BattleCommandWindow::kEntryList, "");
}

std::optional<std::string> Playthrough::ScreensGaleNamed() {
    const std::optional<std::string> shown =
        PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, "", TargetMode::OnePartyMember, "");
    if (!shown)
        return std::nullopt;
    const BattleTargetWindow& targets = *PointerHudCommandWindow()->targetWindow;
    for (const TargetNameSlot& slot : targets.nameSlots())
        if (slot.shown && slot.shortNameShown && !slot.shownConditions.empty() &&
            SideUnitNameOrNobody(slot.unit) == screensNamedMember) {
            std::string records;
            for (const ConditionRecord* condition : slot.shownConditions)
                records += (records.empty() ? "" : ", ") + std::to_string(condition->GetId());
            return fmt::format("{}; {}'s name slot in the condition layout, showing condition record {}",
                               *shown, screensNamedMember, records);
        }
    return std::nullopt;
}

std::optional<std::string> Playthrough::ScreensGaleBack() {
    return PointerHudWindowIn(BattleCommandWindow::kCommandList, "");
}

const std::vector<Playthrough::RoadStage>& Playthrough::BattleScreensPagesStages() {
    // The mender's bout on the key-driven menu as the key sides play reaches it, then the first member's
    // spell list paged by keys.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        AppendRowsNamed(made, MenderStages(), {"mender", "mender-met"});
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("kp-commands", "the first commands", "the first member's command list on the key-driven menu",
            1800, &Playthrough::ScreensPagesCommands);
        add("kp-spells", "the spell list",
            "Magic to open the member's spell list, its cursor on the first row", 600,
            &Playthrough::ScreensPagesFirstRow);
        add("kp-second", "the second spell", "the key to the right to move the cursor to the second row", 600,
            &Playthrough::ScreensPagesSecondRow);
        add("kp-paged-down", "a page down",
            "the page-down key to keep the list on its one page, the first row", 600,
            &Playthrough::ScreensPagesFirstRow);
        add("kp-second-again", "the second spell again", "the key to the right again", 600,
            &Playthrough::ScreensPagesSecondRow);
        add("kp-paged-up", "a page up", "the page-up key to go to the first row of the page", 600,
            &Playthrough::ScreensPagesFirstRow);
        add("kp-clicked", "the second spell by the pointer",
            "a click on the second row to put the cursor on it", 600, &Playthrough::ScreensPagesSecondRow);
        add("kp-clicked-back", "the first spell by the pointer",
            "a click on the first row to put the cursor back", 600, &Playthrough::ScreensPagesFirstRow);
        add("kp-click-decided", "the spell decided by the pointer",
            "a second click on the row under the cursor to decide its spell", 600,
            &Playthrough::ScreensPagesDecided);
        add("kp-spells-again", "the spell list again", "cancel to leave the spell's targets", 600,
            &Playthrough::ScreensPagesFirstRow);
        add("kp-commands-again", "the commands again", "cancel to leave the spell list", 600,
            &Playthrough::ScreensPagesCommands);
        AppendRowsNamed(made, MenderStages(), {"mender-won"});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::ScreensPagesCommands() {
    const lists::BattleCommandMenu* menu = ScreensKeyMenu();
    if (menu == nullptr || menu->CurrentState() != lists::BattleCommandMenu::kCommand ||
        !Playthrough::IsStandingUnit(menu->actor()))
        return std::nullopt;
    const std::string name = Playthrough::SideUnitNameOrNobody(menu->actor());
    if (!screensPagesActor.empty() && name != screensPagesActor)
        return std::nullopt;
    screensPagesActor = name;
    return fmt::format("{}'s command list on the key-driven battle menu", name);
}

std::optional<std::string> Playthrough::ScreensPagesFirstRow() {
    return ScreensSpellRow(screensPagesActor, 0);
}

std::optional<std::string> Playthrough::ScreensPagesSecondRow() {
    return ScreensSpellRow(screensPagesActor, 1);
}

std::optional<std::string> Playthrough::ScreensPagesDecided() {
    // The list's pick: the first row's spell, its targets next.
    const lists::BattleCommandMenu* menu = ScreensKeyMenu();
    if (menu == nullptr || menu->CurrentState() != lists::BattleCommandMenu::kAbilityTargets ||
        Playthrough::SideUnitNameOrNobody(menu->actor()) != screensPagesActor ||
        menu->abilityWindow() == nullptr)
        return std::nullopt;
    const lists::BattleEntryListWindow& list = *menu->abilityWindow();
    if (list.result().size() != 1 || list.result().front() == nullptr || list.entries().empty() ||
        list.entries()[0] == nullptr || list.entries()[0]->GetFirst() != list.result().front())
        return std::nullopt;
    return fmt::format("{}'s menu in state {}: the list decided ability {}, its first row", screensPagesActor,
                       lists::BattleCommandMenu::kAbilityTargets, list.result().front()->GetId());
}

std::optional<std::string> Playthrough::ScreensCommands() {
    return ScreensNextCommands("", screensFlashActor);
}

std::optional<std::string> Playthrough::ScreensFlashFoe() {
    return ScreensFlashIn(TargetMode::OneEnemy);
}

std::optional<std::string> Playthrough::ScreensFlashAllFoes() {
    return ScreensFlashIn(TargetMode::AllEnemies);
}

std::optional<std::string> Playthrough::ScreensFlashMember() {
    return ScreensFlashIn(TargetMode::OnePartyMember);
}

std::optional<std::string> Playthrough::ScreensFlashAllMembers() {
    return ScreensFlashIn(TargetMode::AllPartyMembers);
}

std::optional<std::string> Playthrough::ScreensFlashMemberPicked() {
    return ScreensFlashIn(TargetMode::OnePartyMember, kScreensClickedMember);
}

std::optional<std::string> Playthrough::ScreensItemsAgain() {
    return Playthrough::PointerHudWindowIn(BattleCommandWindow::kEntryList, screensFlashActor);
}

std::optional<std::string> Playthrough::ScreensCommandsAgain() {
    return Playthrough::PointerHudWindowIn(BattleCommandWindow::kCommandList, screensFlashActor);
}

std::optional<std::string> Playthrough::ScreensSaltsMember() {
    return ScreensFlashIn(TargetMode::OnePartyMember);
}

std::optional<std::string> Playthrough::ScreensSaltsFallen() {
    const std::optional<std::string> shown = ScreensFlashIn(TargetMode::OnePartyMember);
    if (!shown)
        return std::nullopt;
    const std::vector<BattleUnit*> taken = PointerHudCommandWindow()->targetWindow->GetPartyTargets();
    if (taken.size() != 1 || Playthrough::IsStandingUnit(taken.front()))
        return std::nullopt;
    return shown;
}

std::optional<std::string> Playthrough::ScreensBalmCommands() {
    return ScreensNextCommands(screensFlashActor, screensBalmActor);
}

std::optional<std::string> Playthrough::ScreensBalmEveryone() {
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, screensBalmActor,
                                            TargetMode::AllPartyMembers);
}

std::optional<std::string> Playthrough::ScreensBalmOrdered() {
    return ScreensOrderSeen(screensBalmActor, kScreensPartySize);
}

std::optional<std::string> Playthrough::ScreensChimeCommands() {
    return ScreensNextCommands(screensBalmActor, screensChimeActor);
}

std::optional<std::string> Playthrough::ScreensChimeEveryone() {
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, screensChimeActor,
                                            TargetMode::AllUnits);
}

std::optional<std::string> Playthrough::ScreensChimeOrdered() {
    return ScreensOrderSeen(screensChimeActor, kScreensPartySize + 1);
}

std::optional<std::string> Playthrough::ScreensSpellCommands() {
    return ScreensNextCommands(screensLastFlashActor, screensSpellActor);
}

std::optional<std::string> Playthrough::ScreensSpells() {
    return Playthrough::PointerHudWindowIn(BattleCommandWindow::kTechniqueChoice, screensSpellActor);
}

std::optional<std::string> Playthrough::ScreensSpellFoe() {
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kTechniqueTarget, screensSpellActor,
                                            TargetMode::OneEnemy);
}

std::optional<std::string> Playthrough::ScreensSpellOrdered() {
    return ScreensOrderSeen(screensSpellActor, 1);
}

std::optional<std::string> Playthrough::ScreensLastCommands() {
    return ScreensNextCommands(screensChimeActor, screensLastFlashActor);
}

std::optional<std::string> Playthrough::ScreensLastFlashFoe() {
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, screensLastFlashActor,
                                            TargetMode::OneEnemy);
}

std::optional<std::string> Playthrough::ScreensLastFlashAllFoes() {
    return Playthrough::PointerHudTargetsIn(BattleCommandWindow::kEntryTarget, screensLastFlashActor,
                                            TargetMode::AllEnemies);
}

std::optional<std::string> Playthrough::ScreensLastFlashOrdered() {
    return ScreensOrderSeen(screensLastFlashActor, 1);
}

// The log's order line of `actor`'s command on `count` targets (on any number of them for 0): the line, or
// none.
std::optional<std::string> Playthrough::ScreensOrderSeen(const std::string& actor, std::size_t count) const {
    if (actor.empty())
        return std::nullopt;
    const std::string ordered = fmt::format("Battle: {} orders command ", actor);
    const std::string scope = fmt::format(" on {} target", count);
    for (const auto& [frame, line] : lines_) {
        if (frame < stageFrame_)
            continue;
        const std::size_t at = line.find(ordered);
        if (at == std::string::npos || (count != 0 && line.find(scope, at) == std::string::npos))
            continue;
        return fmt::format("the log: \"{}\"", line.substr(at));
    }
    return std::nullopt;
}

}  // namespace game
