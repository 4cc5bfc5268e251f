// The side fight in Mistwood Road's hollow (a script with the line `stages stone-beetle`): the stages of a
// new game as far as the road, then the Stone Beetle's battle, each of its stages with its detector.
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/CountdownConditionBehaviour.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParameterKind.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The hollow's formation (a Stone Beetle and a Thornling), the event that starts it and its return's line.
constexpr std::int32_t kBeetleFormation = 4;
constexpr const char* kBeetleKey = "enemy.stone_beetle";
constexpr const char* kBeetleEventStarted = "Event 'mistwood_beetle' started";
constexpr const char* kStilledKey = "field.beetle.stilled";
// The stonecreep (a countdown condition), the knock-out its end gives, Harden's modifier group and the
// beetle's chained strike.
constexpr std::int32_t kStonecreep = 404;
constexpr std::int32_t kKnockedOut = 5;
constexpr std::int32_t kHardenGroup = 2;
constexpr std::int32_t kRollingRam = 27;
// Mistwood Road.
constexpr const char* kHollowMap = "mistwood_road";

// The Stone Beetle of the hollow's battle, or null outside it.
const BattleUnit* BeetleUnit() {
    return Playthrough::SideFoe(kBeetleFormation, kBeetleKey);
}

std::int32_t Defence(const BattleUnit& unit) {
    return BattleUtility::GetParameter(*unit.GetParameters(),
                                       static_cast<std::int32_t>(ParameterKind::Defense));
}

std::string DescribeBeetle(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} (slot {}) at {}/{} HP, defence {}", Playthrough::SideUnitName(unit),
                       unit.GetSlotIndex(), status.GetCurrentHp(), status.GetMaxHp(), Defence(unit));
}

// The stonecreep's behaviour on the unit, or null while it holds none.
const CountdownConditionBehaviour* Stonecreep(const BattleUnit& unit) {
    return dynamic_cast<const CountdownConditionBehaviour*>(
        Playthrough::ConditionBehaviourOf(unit, kStonecreep));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::BeetleStages() {
    // A new game out onto Mistwood Road as the playthrough plays it (without the elder), then the hollow.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        const std::vector<RoadStage> hollow = {
            {{"beetle", "the Stone Beetle",
              "the hollow's event to start the Stone Beetle's battle (formation 4)", 1800},
             &Playthrough::BeetleMet},
            {{"hardened", "hardened", "the beetle's Harden to raise its defence by its modifier group", 3600},
             &Playthrough::BeetleHardened},
            {{"countdown", "the countdown", "the stonecreep's count shown over the beetle and counting down",
              1800},
             &Playthrough::CountdownShown},
            {{"chained", "the chained strike",
              "the beetle's Rolling Ram played as a chained strike on a member", 3600},
             &Playthrough::ChainStruck},
            {{"stone", "turned to stone", "the count run out and the beetle knocked out with HP left", 3600},
             &Playthrough::BeetleStoned},
            {{"beetle-won", "the hollow quiet", kSideFightWonWaitsFor, 5400}, &Playthrough::BeetleWon},
        };
        made.insert(made.end(), hollow.begin(), hollow.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::BeetleMet() {
    const BattleUnit* beetle = BeetleUnit();
    if (beetle == nullptr || !Seen(kBeetleEventStarted))
        return std::nullopt;
    beetleDefence_ = Defence(*beetle);
    return fmt::format("in the battle with formation {} from the hollow's event ({} foes): {}; {}",
                       kBeetleFormation, BattleManager::Instance().GetEnemyUnits().size(),
                       DescribeBeetle(*beetle), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::BeetleHardened() {
    const BattleUnit* beetle = BeetleUnit();
    if (beetle == nullptr || !Seen(fmt::format("takes the modifiers of group {}", kHardenGroup)))
        return std::nullopt;
    const std::int32_t now = Defence(*beetle);
    if (now <= beetleDefence_) {
        Stop(fmt::format("failed: the beetle took modifier group {}, but its defence stays {} (it was {})",
                         kHardenGroup, now, beetleDefence_));
        return std::nullopt;
    }
    return fmt::format("Harden took modifier group {}: the beetle's defence {} -> {}", kHardenGroup,
                       beetleDefence_, now);
}

std::optional<std::string> Playthrough::CountdownShown() {
    const BattleUnit* beetle = BeetleUnit();
    const CountdownConditionBehaviour* countdown = beetle == nullptr ? nullptr : Stonecreep(*beetle);
    if (countdown == nullptr || countdown->GetDisplay() == nullptr)
        return std::nullopt;
    // The count's lines since the stage before: its first value, then a lower one.
    static const std::regex shows(R"(Battle: the countdown of condition 404 over .* shows (-?\d+))");
    std::vector<std::int32_t> counts;
    for (const auto& [frame, line] : lines_) {
        std::smatch match;
        if (frame >= stageFrame_ && std::regex_search(line, match, shows))
            counts.push_back(std::stoi(match[1].str()));
    }
    if (counts.size() < 2 || counts.back() >= counts.front() || countdown->countdownValue != counts.back())
        return std::nullopt;
    firstCount_ = counts.front();
    return fmt::format("the stonecreep (condition {}) over {}: its count shown from {} down to {}",
                       kStonecreep, Playthrough::SideUnitName(*beetle), counts.front(), counts.back());
}

std::optional<std::string> Playthrough::ChainStruck() {
    const std::vector<std::string> struck = MembersStruckAfter(FoePlayed(kRollingRam, "ChainEnemyTask"), "");
    if (struck.empty())
        return std::nullopt;
    return fmt::format("Rolling Ram (command {}) played through ChainEnemyTask: its popup over {}",
                       kRollingRam, struck.front());
}

std::optional<std::string> Playthrough::BeetleStoned() {
    const BattleUnit* beetle = BeetleUnit();
    if (beetle == nullptr || !Seen("Battle: the countdown of condition 404 over") || !Seen("runs out"))
        return std::nullopt;
    const BattleUnitStatus& status = *beetle->GetParameters();
    if (!BattleUtility::HasCondition(status.Conditions(), kKnockedOut))
        return std::nullopt;
    return fmt::format("the count from {} ran out: {} knocked out (condition {}), {}/{} HP", firstCount_,
                       Playthrough::SideUnitName(*beetle), kKnockedOut, status.GetCurrentHp(),
                       status.GetMaxHp());
}

std::optional<std::string> Playthrough::BeetleWon() {
    return SideFightWon(kHollowMap, kStilledKey);
}

}  // namespace game
