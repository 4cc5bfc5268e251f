/*
 * Takes HP from the unit whenever its interval has run out. OnUpdate gathers frame time and calls
 * Hurt, which works out the amount, shows it, lowers the HP and adds the battle log line; the
 * start and end hooks write to the general log.
 */
#include "game/battle/units/ConditionBehaviour407.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"

namespace game {

namespace {

constexpr std::int32_t kPoisonAmountMode = 4;

}  // namespace

void ConditionBehaviour407::OnStart() {
    SetConditionId(kConditionId);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} is poisoned", BattleCommandFlow::DescribeUnit(GetUnit())));
}

void ConditionBehaviour407::OnEnd() {
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: the poison leaves {}",
                                                         BattleCommandFlow::DescribeUnit(GetUnit())));
}

void ConditionBehaviour407::OnUpdate() {
    BattleUnit& unit = *GetUnit();
    // Leaving here adds no time, so the clock goes on from where it stood once the unit is neither
    // disabled nor paused.
    if (ConditionRules::IsDisabled(*unit.GetParameters()) || IsPaused() || IsEnded())
        return;
    const float interval = BattleUtility::GetGaugeSpeed(unit, kIntervalType);
    elapsed += eng::Time::deltaTime();
    // With an interval of 6 seconds the first damage comes after 3 and the later ones after 6.
    // Time beyond the interval is dropped by the reset below.
    if (elapsed < (firstTick ? interval / 2.0f : interval))
        return;
    Hurt();
    firstTick = false;
    elapsed = 0.0f;
}

std::int32_t ConditionBehaviour407::Hurt() {
    BattleUnit& unit = *GetUnit();
    BattleUnitStatus& status = *unit.GetParameters();
    const std::int32_t amount =
        CalcConditionAmount(kPoisonAmountMode, ConditionUnitParts::TimedHpValue(unit), status.GetMaxHp());
    BattleUtility::ShowHpPopup(&unit, amount, false, false);
    const std::int32_t before = status.GetCurrentHp();
    // HP stops at 0, so poison alone can bring the unit down: 20 HP and an amount of 35 leave 0,
    // while the popup, the log line and the return value still say 35.
    status.SetCurrentHp(std::max(before - amount, 0));
    BattleManager::Instance().AddLogLine(
        fmt::format("poison: {} damage ({} -> {} HP)", amount, before, status.GetCurrentHp()));
    return amount;
}

}  // namespace game
