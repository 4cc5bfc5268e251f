// The Clockwork Sentry's side fight on the Lantern Shrine's first floor (a script with the line
// `stages clockwork-sentry`): the stages of a new game out to the shrine's first floor, then the sentry's
// battle. Its first turn winds its mainspring, a countdown over it that knocks it out once it runs to zero.
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionBehaviour609.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// The sentry's formation (the Clockwork Sentry alone), its name key, the event that starts it and its
// return's line.
constexpr std::int32_t kSentryFormation = 1000;
constexpr const char* kSentryKey = "enemy.sentry.clockwork";
constexpr const char* kSentryEventStarted = "Event 'shrine_sentry' started";
constexpr const char* kSentryStoppedKey = "field.sentry.stopped";
constexpr const char* kSentryShrineMap = "lantern_shrine_1f";
// The winding (the countdown its Wind Up lays on it) and the knock-out its end gives.
constexpr std::int32_t kSentryWinding = ConditionBehaviour609::kConditionId;
constexpr std::int32_t kSentryDown = ConditionBehaviour609::kDownCondition;

const BattleUnit* SentryFoe() {
    return Playthrough::SideFoe(kSentryFormation, kSentryKey);
}

// The winding's behaviour on the unit, or null while it holds none.
const ConditionBehaviour609* SentryWinding(const BattleUnit& unit) {
    return dynamic_cast<const ConditionBehaviour609*>(
        Playthrough::ConditionBehaviourOf(unit, kSentryWinding));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::SentryStages() {
    // A new game out to the shrine as shrine_vigil.txt walks it, then the sentry's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"sentry", "the Clockwork Sentry",
                         "the sentry's event to start the Clockwork Sentry's battle (formation 1000)", 1800},
                        &Playthrough::SentryMet});
        made.push_back(
            {{"sentry-wound", "the sentry wound up",
              "Wind Up's countdown (condition 609) over the sentry, its count shown and counting down", 3600},
             &Playthrough::SentryWoundUp});
        made.push_back({{"sentry-stopped", "the sentry run down",
                         "the count run out and the sentry knocked out (condition 5) with HP left", 12000},
                        &Playthrough::SentryRunDown});
        made.push_back(
            {{"sentry-won", "the sentry silent", kSideFightWonWaitsFor, 5400}, &Playthrough::SentryWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::SentryMet() {
    const BattleUnit* sentry = SentryFoe();
    if (sentry == nullptr || !Seen(kSentryEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *sentry->GetParameters();
    return fmt::format("in the battle with formation {} from the sentry's event ({} foe): {} at {}/{} HP; {}",
                       kSentryFormation, BattleManager::Instance().GetEnemyUnits().size(),
                       SideUnitName(*sentry), status.GetCurrentHp(), status.GetMaxHp(),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::SentryWoundUp() {
    const BattleUnit* sentry = SentryFoe();
    const ConditionBehaviour609* winding = sentry == nullptr ? nullptr : SentryWinding(*sentry);
    if (winding == nullptr || winding->GetDisplay() == nullptr)
        return std::nullopt;
    // The count's lines since the stage before: its first value, then a lower one.
    static const std::regex shows(R"(Battle: the countdown of condition 609 over .* shows (-?\d+))");
    std::vector<std::int32_t> counts;
    for (const auto& [frame, line] : lines_) {
        std::smatch match;
        if (frame >= stageFrame_ && std::regex_search(line, match, shows))
            counts.push_back(std::stoi(match[1].str()));
    }
    if (counts.size() < 2 || counts.back() >= counts.front() || winding->countdownValue != counts.back())
        return std::nullopt;
    if (counts.front() < ConditionBehaviour609::kLowestStart ||
        counts.front() > ConditionBehaviour609::kHighestStart) {
        Stop(fmt::format("failed: the winding's count started at {}, outside {} to {}", counts.front(),
                         ConditionBehaviour609::kLowestStart, ConditionBehaviour609::kHighestStart));
        return std::nullopt;
    }
    firstCount_ = counts.front();
    return fmt::format("Wind Up's winding (condition {}) over {}: its count shown from {} down to {}",
                       kSentryWinding, SideUnitName(*sentry), counts.front(), counts.back());
}

std::optional<std::string> Playthrough::SentryRunDown() {
    const BattleUnit* sentry = SentryFoe();
    if (sentry == nullptr || !Seen("Battle: the countdown of condition 609 over") || !Seen("runs out"))
        return std::nullopt;
    const BattleUnitStatus& status = *sentry->GetParameters();
    if (!BattleUtility::HasCondition(status.Conditions(), kSentryDown))
        return std::nullopt;
    if (status.GetCurrentHp() <= 0) {
        Stop(fmt::format("failed: the sentry is down with {} HP, not by its count", status.GetCurrentHp()));
        return std::nullopt;
    }
    return fmt::format(
        "the count from {} ran out: {} knocked out (condition {}) with {}/{} HP, its winding's "
        "effect set {} handed over",
        firstCount_, SideUnitName(*sentry), kSentryDown, status.GetCurrentHp(), status.GetMaxHp(),
        sentry->GetPendingResourceSet() != nullptr ? "is" : "is not");
}

std::optional<std::string> Playthrough::SentryWon() {
    return SideFightWon(kSentryShrineMap, kSentryStoppedKey);
}

}  // namespace game
