/*
 * Heals the unit in steps, paced in one of two ways by the rule mode that OnStart reads once: a
 * nonzero mode applies an amount at each running update, zero gathers frame time until the
 * interval is over. OnUpdate takes the amount from RollAmount and hands it to Apply, which changes
 * the HP, shows the popup and writes both logs. OnStart has to run before the first update, or the
 * mode stays 0 and the clock paces the steps whatever the configuration says.
 */
#include "game/battle/units/ConditionBehaviour25.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kRegenerationAmountMode = 3;
constexpr float kRegenerationShareBase = 110.0f;

}  // namespace

void ConditionBehaviour25::OnStart() {
    battleSystemRule = ConfigManager::GetRuleMode3();
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} regenerates (condition {})",
                                      BattleCommandFlow::DescribeUnit(GetUnit()), kConditionId));
}

void ConditionBehaviour25::OnEnd() {
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: the regeneration leaves {}",
                                                         BattleCommandFlow::DescribeUnit(GetUnit())));
}

std::int32_t ConditionBehaviour25::RollAmount() const {
    const BattleUnit& unit = *GetUnit();
    const BattleUnitStatus& status = *unit.GetParameters();
    std::int32_t amount = CalcConditionAmount(kRegenerationAmountMode, ConditionUnitParts::TimedHpValue(unit),
                                              status.GetMaxHp());
    const std::vector<std::int32_t> doubling(kDoublingConditionIds.begin(), kDoublingConditionIds.end());
    // Holding both conditions still doubles once: 100 becomes 200. The doubling follows the roll,
    // so a bound applied inside CalcConditionAmount does not cap the doubled amount.
    if (BattleUtility::HasAnyConditionOf(status.Conditions(), doubling))
        amount *= 2;
    return amount;
}

void ConditionBehaviour25::OnUpdate() {
    // Leaving before the clock is touched keeps the time already gathered, so a pause delays the
    // next step without restarting its interval.
    if (IsPaused() || IsEnded())
        return;
    // The amount is rolled only when it applies, so a frame without a step draws no random number.
    if (battleSystemRule != 0) {
        Apply(RollAmount());
        return;
    }
    // The interval is read again at each update, so a changed gauge speed already counts for the
    // step in progress.
    const float interval = BattleUtility::GetGaugeSpeed(*GetUnit(), kIntervalType);
    elapsed += eng::Time::deltaTime();
    // With an interval of 4 seconds the first step comes after 2 and the later ones after 4. The
    // reset to zero drops any time beyond the interval, so one update applies at most one step.
    if (elapsed < (firstTick ? interval / 2.0f : interval))
        return;
    elapsed = 0.0f;
    Apply(RollAmount());
    firstTick = false;
}

void ConditionBehaviour25::Apply(std::int32_t amount) {
    BattleUnit& unit = *GetUnit();
    BattleUnitStatus& status = *unit.GetParameters();
    const std::int32_t before = status.GetCurrentHp();
    bool healed = false;
    // Reversed healing is floored at 0: 30 HP and an amount of 50 leave 0.
    if (ConfigManager::GetVariantId() == kVariant6 && status.IsHealingReversed()) {
        status.SetCurrentHp(std::max(before - amount, 0));
    } else {
        // A unit at 0 HP gets no healing, popup or log line, so regeneration cannot bring it back
        // up.
        if (before <= 0)
            return;
        status.SetCurrentHp(std::min(before + amount, status.GetMaxHp()));
        healed = true;
    }
    // Popup and log carry the full amount, not the HP gained: 950 of 1000 HP with an amount of 80
    // ends at 1000 and reports 80.
    BattleUtility::ShowHpPopup(&unit, amount, healed, false);
    const std::string line = fmt::format("regeneration: {} {} ({} -> {} HP)", amount,
                                         healed ? "healed" : "damage", before, status.GetCurrentHp());
    BattleManager::Instance().AddLogLine(line);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {}'s {}", BattleCommandFlow::DescribeUnit(&unit), line));
}

float ConditionBehaviour25::GetShare() const {
    if (battleSystemRule != 0)
        return 0.0f;
    const BattleUnit* linked = GetUnit() != nullptr ? GetUnit()->GetLinkedUnit() : nullptr;
    if (linked == nullptr || linked->GetParameters() == nullptr)
        return kRegenerationShareBase;
    // A linked unit of level 30 gives 110 - 30 = 80.
    return kRegenerationShareBase - static_cast<float>(linked->GetParameters()->GetLevel());
}

}  // namespace game
