// The Turnglass Sprite below the lamplighter's post on Mistwood Road (a script with the line `stages
// turnglass`): a new game out onto the road, the way above the encounter rows to (17, 3), then the sprite's
// battle. Its first turn turns its hourglass over (Turn the Glass, an effect of the kind that calls for a
// re-fight), so the whole fight starts again from its beginning; in the fight begun again the sprite has no
// move left, and the party wins it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// Where the party meets the sprite: on the road at (17, 3), facing down at it on (17, 4).
constexpr std::int32_t kTurnglassRoadMap = 2;
constexpr const char* kTurnglassRoadName = "mistwood_road";
constexpr std::int32_t kTurnglassStandX = 17;
constexpr std::int32_t kTurnglassStandY = 3;
constexpr std::int32_t kTurnglassFacingDown = 4;
// Its formation, its name key, the event that starts it, its return's line, the glass's command and the
// integer the battle event counts the fight's starts in.
constexpr std::int32_t kTurnglassFormation = 1765;
constexpr const char* kTurnglassKey = "enemy.turnglass.sprite";
constexpr const char* kTurnglassEventStarted = "Event 'mistwood_turnglass' started";
constexpr const char* kTurnglassOutKey = "field.turnglass.out";
constexpr const char* kTurnglassTurnPlayed = "plays command 1765 through CommandTaskKind11";
constexpr std::int32_t kTurnglassStartsIndex = 10;

std::int32_t FightStarts() {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kTurnglassStartsIndex);
}

bool Whole(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    return status != nullptr && status->GetCurrentHp() == status->GetMaxHp();
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TurnglassStages() {
    // A new game out onto Mistwood Road as the side plays west of the gate walk it, then the sprite's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back({{"turnglass", "the lamplighter's stretch",
                         "the way above the encounter rows to (16, 3), one right to (17, 3) and a turn "
                         "down, above the Turnglass Sprite at (17, 4)",
                         1800},
                        &Playthrough::TurnglassReached});
        made.push_back(
            {{"turnglass-met", "the Turnglass Sprite",
              "the sprite's event to start its battle (formation 1765), its first start counted", 1800},
             &Playthrough::TurnglassMet});
        made.push_back({{"turnglass-turned", "the glass turned over",
                         "Turn the Glass (command 1765) played and the fight begun again: its second start "
                         "counted, the sprite whole again",
                         3600},
                        &Playthrough::TurnglassTurned});
        made.push_back(
            {{"turnglass-won", "the sand run out", kSideFightWonWaitsFor, 5400}, &Playthrough::TurnglassWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TurnglassReached() {
    return SpotReached(kTurnglassRoadMap, kTurnglassStandX, kTurnglassStandY, kTurnglassFacingDown);
}

std::optional<std::string> Playthrough::TurnglassMet() {
    const BattleUnit* sprite = SideFoe(kTurnglassFormation, kTurnglassKey);
    if (sprite == nullptr || !Seen(kTurnglassEventStarted) || FightStarts() != 1)
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the sprite's event (start {} of the fight): {}; {}",
        kTurnglassFormation, FightStarts(), UnitAtHp(*sprite), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TurnglassTurned() {
    // The re-fight makes the foes again: the sprite of the second start is a new unit, whole.
    const BattleUnit* sprite = SideFoe(kTurnglassFormation, kTurnglassKey);
    if (sprite == nullptr || !Seen(kTurnglassTurnPlayed) || FightStarts() != 2 || !Whole(*sprite))
        return std::nullopt;
    return fmt::format("Turn the Glass set the fight going again (start {} of the fight): {}; {}",
                       FightStarts(), UnitAtHp(*sprite), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TurnglassWon() {
    return SideFightWon(kTurnglassRoadName, kTurnglassOutKey);
}

}  // namespace game
