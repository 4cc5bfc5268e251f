// The old quarry on Mistwood Road (a script with the line `stages quarry-commands`): the stages of a new game
// out onto Mistwood Road with the elder's blessing, then Foreman Tolliver's plea past the gate and the Rubble
// Golem's fight, each of its stages with its detector: the four quarry moves the golem works one a turn, each
// played by its own task and landing on a member, and the fight won with the foreman's thanks on the field.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/CaptionWidgets.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// The golem's formation (the Rubble Golem alone), its foe, the event that starts it and its return's line.
constexpr std::int32_t kQuarryFormation = 1506;
constexpr const char* kQuarryGolemKey = "enemy.quarry.golem";
constexpr const char* kQuarryEventStarted = "Event 'mistwood_quarry' started";
constexpr const char* kQuarryDoneKey = "field.quarry.done";
constexpr const char* kQuarryRoadName = "mistwood_road";
// Mistwood Road, and the tile left of the foreman (at (27, 3)), facing right.
constexpr std::int32_t kQuarryRoadMap = 2;
constexpr std::int32_t kQuarryStandX = 26;
constexpr std::int32_t kQuarryStandY = 3;
constexpr std::int32_t kQuarryFacingRight = 2;
// The golem's moves, in the order its slot script works them.
constexpr std::int32_t kQuarryStance = 1506;
constexpr std::int32_t kQuarrySledge = 1507;
constexpr std::int32_t kQuarryGravel = 1508;
constexpr std::int32_t kQuarryBlast = 1509;
// Where a later action's line begins: the struck members are read up to it.
constexpr const char* kQuarryNextAction = " plays command ";

std::string DescribeQuarryGolem(const BattleUnit& golem) {
    const BattleUnitStatus& status = *golem.GetParameters();
    return fmt::format("{} at {}/{} HP", Playthrough::SideUnitName(golem), status.GetCurrentHp(),
                       status.GetMaxHp());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::QuarryStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the quarry's fight.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        made.push_back({{"quarry-spot", "the old quarry's cut",
                         "the walk past the gate to the foreman, facing him at (27, 3)", 1800},
                        &Playthrough::QuarryReached});
        made.push_back({{"quarry", "the old quarry",
                         "the foreman's event to start the Rubble Golem's battle (formation 1506)", 1800},
                        &Playthrough::QuarryMet});
        made.push_back({{"quarry-stance", "the cutter's stance",
                         "the golem's Cutter's Stance (command 1506, kind 15) played as a pose by "
                         "Command15Task and landing on a member",
                         3600},
                        &Playthrough::QuarryStance});
        made.push_back({{"quarry-sledge", "the sledge blow",
                         "the golem's Sledge Blow (command 1507, kind 28) swung by Command28Task and landing "
                         "on a member",
                         3600},
                        &Playthrough::QuarrySledge});
        made.push_back({{"quarry-gravel", "the gravel spray",
                         "the golem's Gravel Spray (command 1508, kind 29) landed without a pose by "
                         "Command29Task",
                         3600},
                        &Playthrough::QuarryGravel});
        made.push_back({{"quarry-blast", "the quarry blast",
                         "the golem's Quarry Blast (command 1509, a panel effect) played by "
                         "PanelEffectSequenceTask with the battle window's line hidden",
                         3600},
                        &Playthrough::QuarryBlast});
        made.push_back(
            {{"quarry-won", "the foreman's thanks", kSideFightWonWaitsFor, 5400}, &Playthrough::QuarryWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::QuarryReached() {
    return SpotReached(kQuarryRoadMap, kQuarryStandX, kQuarryStandY, kQuarryFacingRight);
}

std::optional<std::string> Playthrough::QuarryMet() {
    const BattleUnit* golem = SideFoe(kQuarryFormation, kQuarryGolemKey);
    if (golem == nullptr || !Seen(kQuarryEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the foreman's event: {}; {}", kQuarryFormation,
                       DescribeQuarryGolem(*golem), DescribeParty(Party()));
}

namespace {

// The stage line of a golem move played through `task` whose blow landed on the members `struck` (joined).
std::string QuarryMoveLine(std::int32_t command, const char* task, const std::string& struck) {
    return fmt::format("command {} played through {}, its blow on {}", command, task, struck);
}

}  // namespace

std::optional<std::string> Playthrough::QuarryStance() {
    if (SideFoe(kQuarryFormation, kQuarryGolemKey) == nullptr)
        return std::nullopt;
    const std::vector<std::string> struck =
        MembersStruckAfter(FoePlayed(kQuarryStance, "Command15Task"), kQuarryNextAction);
    if (struck.empty())
        return std::nullopt;
    return QuarryMoveLine(kQuarryStance, "Command15Task", Joined(struck));
}

std::optional<std::string> Playthrough::QuarrySledge() {
    if (SideFoe(kQuarryFormation, kQuarryGolemKey) == nullptr)
        return std::nullopt;
    const std::vector<std::string> struck =
        MembersStruckAfter(FoePlayed(kQuarrySledge, "Command28Task"), kQuarryNextAction);
    if (struck.empty())
        return std::nullopt;
    return QuarryMoveLine(kQuarrySledge, "Command28Task", Joined(struck));
}

std::optional<std::string> Playthrough::QuarryGravel() {
    if (SideFoe(kQuarryFormation, kQuarryGolemKey) == nullptr)
        return std::nullopt;
    const std::vector<std::string> struck =
        MembersStruckAfter(FoePlayed(kQuarryGravel, "Command29Task"), kQuarryNextAction);
    if (struck.empty())
        return std::nullopt;
    return QuarryMoveLine(kQuarryGravel, "Command29Task", Joined(struck));
}

std::optional<std::string> Playthrough::QuarryBlast() {
    // The blast is an effect-only sequence: no pose and no reaction step, its number shown as its effect
    // lands, and the battle window's line kept hidden from the moment that effect begins (a foe's turn has
    // hidden it already, so the task's own hiding changes nothing that shows; a line shown again would).
    if (SideFoe(kQuarryFormation, kQuarryGolemKey) == nullptr || !MenuWindowHost::HasInstance())
        return std::nullopt;
    const auto* root =
        dynamic_cast<const lists::BattleMenuRoot*>(MenuWindowHost::Instance()->GetController());
    if (root == nullptr || root->caption() == nullptr || root->caption()->gameObject()->activeSelf())
        return std::nullopt;
    const std::vector<std::string> struck =
        MembersStruckAfter(FoePlayed(kQuarryBlast, "PanelEffectSequenceTask"), kQuarryNextAction);
    if (struck.empty())
        return std::nullopt;
    return fmt::format(
        "command {} played through PanelEffectSequenceTask, the battle window's line hidden, its "
        "blow on {}",
        kQuarryBlast, Joined(struck));
}

std::optional<std::string> Playthrough::QuarryWon() {
    return SideFightWon(kQuarryRoadName, kQuarryDoneKey);
}

}  // namespace game
