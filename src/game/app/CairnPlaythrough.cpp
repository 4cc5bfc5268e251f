// The cairn wardens in Emberford (a script with the line `cairn-sequences`): the stages of a new game as far
// as the town, the walk to the old wardens' cairn, then the fight with its two stones. The battle event keeps
// the watcher's eye on the guard once a frame: its guarded flag reads 0 while the guard stands and 1 once the
// guard has fallen. The stones beaten, they settle back into the cairn.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The wardens' formation (the Cairn Guard on slot 1, the Cairn Watcher on slot 2), the foes' name keys, the
// event that starts it and its return's line.
constexpr std::int32_t kCairnFormation = 1980;
constexpr const char* kCairnGuardKey = "enemy.cairn.guard";
constexpr const char* kCairnWatcherKey = "enemy.cairn.watcher";
constexpr const char* kCairnEventStarted = "Event 'emberford_cairn' started";
constexpr const char* kCairnWakesKey = "field.cairn.wakes";
constexpr const char* kCairnCalmKey = "field.cairn.calm";
constexpr const char* kCairnTownName = "emberford";
// The watcher's guarded flag: its script value 14, 0 while a guard stands and 1 once none does.
constexpr std::int32_t kCairnGuardedFlag = 14;
// Emberford, and the tile right of the cairn (at (11, 11)), facing left.
constexpr std::int32_t kCairnTownMap = 1;
constexpr std::int32_t kCairnStandX = 12;
constexpr std::int32_t kCairnStandY = 11;
constexpr std::int32_t kCairnFacingLeft = 8;

std::string DescribeCairnStone(const BattleUnit* stone) {
    if (stone == nullptr)
        return "gone";
    const BattleUnitStatus& status = *stone->GetParameters();
    return fmt::format("{} at {}/{} HP", Playthrough::SideUnitName(*stone), status.GetCurrentHp(),
                       status.GetMaxHp());
}

// The watcher's guarded flag, or none outside the wardens' battle.
std::optional<std::int32_t> CairnGuardedFlag() {
    const BattleUnit* watcher = Playthrough::SideFoe(kCairnFormation, kCairnWatcherKey);
    if (watcher == nullptr || watcher->GetParameters() == nullptr)
        return std::nullopt;
    return watcher->GetParameters()->GetScriptValue(kCairnGuardedFlag);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::CairnStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the cairn and its wardens.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"cairn", "the cairn", "the walk to the wardens' cairn, facing it at (11, 11)", 1800},
                        &Playthrough::CairnReached});
        made.push_back({{"cairn-met", "the wardens",
                         "the cairn's event starting the wardens' battle (formation 1980), the watcher's "
                         "guarded flag 0 while the guard stands",
                         1800},
                        &Playthrough::CairnMet});
        made.push_back({{"cairn-unguarded", "the guard fallen",
                         "the Cairn Guard beaten and the watcher's guarded flag turned to 1", 3600},
                        &Playthrough::CairnUnguarded});
        made.push_back(
            {{"cairn-won", "the stones settled", kSideFightWonWaitsFor, 5400}, &Playthrough::CairnWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::CairnReached() {
    return SpotReached(kCairnTownMap, kCairnStandX, kCairnStandY, kCairnFacingLeft);
}

std::optional<std::string> Playthrough::CairnMet() {
    const BattleUnit* guard = SideFoe(kCairnFormation, kCairnGuardKey);
    const std::optional<std::int32_t> flag = CairnGuardedFlag();
    if (guard == nullptr || !IsStandingUnit(guard) || !flag || *flag != 0 || !Seen(kCairnEventStarted))
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the cairn's event (\"{}\"): {}; {}; the watcher's guarded "
        "flag {} while the guard stands; {}",
        kCairnFormation, ShownText(kCairnWakesKey), DescribeCairnStone(guard),
        DescribeCairnStone(SideFoe(kCairnFormation, kCairnWatcherKey)), *flag, DescribeParty(Party()));
}

std::optional<std::string> Playthrough::CairnUnguarded() {
    const BattleUnit* guard = SideFoe(kCairnFormation, kCairnGuardKey);
    const BattleUnit* watcher = SideFoe(kCairnFormation, kCairnWatcherKey);
    const std::optional<std::int32_t> flag = CairnGuardedFlag();
    if (watcher == nullptr || !IsStandingUnit(watcher) || IsStandingUnit(guard) || !flag || *flag != 1)
        return std::nullopt;
    return fmt::format("the Cairn Guard has fallen ({}); {} stands, its guarded flag {}",
                       DescribeCairnStone(guard), DescribeCairnStone(watcher), *flag);
}

std::optional<std::string> Playthrough::CairnWon() {
    return SideFightWon(kCairnTownName, kCairnCalmKey);
}

}  // namespace game
