/*
 * Changes the unit's HP in timed steps and raises the message panel that announces each one. A
 * tick first looks after an open notice, then, unless paused, counts frame time until the interval
 * is reached, applies a step and works out the next interval. The step's popup reference, the
 * notice flag and its timer are shared with the later checks that close the panel. The start has
 * to run before the ticks, since it sets the rule flag and the first interval; the end undoes the
 * effect and the motion counter and settles the notice.
 */
#include "game/battle/units/ConditionBehaviour10.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace game {

std::string ConditionBehaviour10::GetOverlayKey() const {
    const BattleVariantProvider* variant = BattleVariantRegistry::Instance().Current();
    if (variant == nullptr || variant->GetVariantId() != kVariant6)
        return {};
    return FindOverlayKey(kConditionId);
}

// Gives 0 with no provider registered, which is not kPopupNoticeVariant, so the notice then closes
// by its timer.
std::int32_t ConditionBehaviour10::BattleVariantId() {
    const BattleVariantProvider* variant = BattleVariantRegistry::Instance().Current();
    return variant != nullptr ? variant->GetVariantId() : 0;
}

void ConditionBehaviour10::LogHpStep(std::int32_t before, std::int32_t after) const {
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: condition {}'s HP step on {}: {} -> {} HP", kConditionId,
                                      BattleCommandFlow::DescribeUnit(GetUnit()), before, after));
}

// Restarts the timer even if a notice is already open: with a step every 0.4 s it is back at 0
// before reaching kNoticeSeconds, and the panel stays up.
void ConditionBehaviour10::OpenNotice() {
    BattleLoopSeams::MenuSetPanelActive(true);
    noticeTimer = 0.0f;
    noticeShown = true;
}

void ConditionBehaviour10::CloseNotice(bool /*ignored*/) {
    BattleLoopSeams::MenuSetPanelActive(false);
    noticeShown = false;
}

void ConditionBehaviour10::CheckNotice() {
    if (!noticeShown)
        return;
    if (BattleVariantId() != kPopupNoticeVariant) {
        noticeTimer += eng::Time::deltaTime();
        if (noticeTimer >= kNoticeSeconds)
            CloseNotice(false);
    } else if (IsPopupGone()) {
        CloseNotice(false);
    }
}

void ConditionBehaviour10::OnOverlayForwarded() {
    // Limited to the popup variant because in the others CheckNotice adds the frame's delta time,
    // and a second call in one frame would count it twice.
    if (BattleVariantId() == kPopupNoticeVariant)
        CheckNotice();
}

// An interval of 0 passes the tick's test on every unpaused frame.
float ConditionBehaviour10::ComputeInterval() const {
    return altImplementation ? 0.0f : BattleUtility::GetGaugeSpeed(*GetUnit(), 1);
}

void ConditionBehaviour10::OnOverlayStart() {
    // Set before ComputeInterval, which reads it.
    altImplementation = ConfigManager::GetRuleMode3() != 0;
    // Only the first wait is halved: a gauge speed of 4 gives a step after 2 s, then one every 4
    // s.
    interval = ComputeInterval() / 2.0f;
    PlayConditionEffect(kConditionId);
    ImmobilisingSteps::RequireMotion(*GetUnit(), kConditionId, "motion counter").ChangeCounter(true);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} takes condition {}'s HP steps",
                                      BattleCommandFlow::DescribeUnit(GetUnit()), kConditionId));
}

void ConditionBehaviour10::OnOverlayTick() {
    // Comes before the pause test, so an open notice can still close while the steps are paused.
    CheckNotice();
    if (IsPaused())
        return;
    elapsed += eng::Time::deltaTime();
    if (interval <= elapsed) {
        ApplyHpStep();
        interval = ComputeInterval();
        // The overshoot is dropped, so a long frame gives one step, not several: at interval 2 and
        // elapsed 2.3 the 0.3 is lost.
        elapsed = 0.0f;
    }
}

void ConditionBehaviour10::OnOverlayEnd() {
    StopConditionEffect();
    ImmobilisingSteps::RequireMotion(*GetUnit(), kConditionId, "motion counter").ChangeCounter(false);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: condition {}'s HP steps leave {}", kConditionId,
                                      BattleCommandFlow::DescribeUnit(GetUnit())));
    if (BattleVariantId() != kPopupNoticeVariant) {
        // The notice's second is counted only while the condition holds: a notice still open as it ends
        // would keep the message panel up, and the battle waiting on it, for good.
        if (noticeShown)
            CloseNotice(false);
        return;
    }
    // The unit that ends it may still list the condition: only the other party members count.
    for (BattleUnit* member : BattleManager::Instance().GetPartyUnits()) {
        BattleUnitStatus* parameters =
            member != nullptr && member != GetUnit() ? member->GetParameters() : nullptr;
        if (parameters != nullptr && BattleUtility::HasCondition(parameters->GetEffectList(), kConditionId))
            return;
    }
    // noticeShown is not tested here, so a panel raised by another member's behaviour is closed
    // too.
    CloseNotice(false);
}

void ConditionBehaviour10::SetDisplayVisible(bool visible) {
    if (ConditionEffectDisplay* display = ConditionEffectDisplay::Current(); display != nullptr && GetUnit())
        display->SetShown(*GetUnit(), kConditionId, visible);
}

void ConditionBehaviour10::ApplyHpStep() {
    BattleUnit* unit = GetUnit();
    BattleUnitStatus* parameters = unit != nullptr ? unit->GetParameters() : nullptr;
    if (parameters == nullptr)
        return;
    // Stays 0, which leaves the amount unscaled, unless the variant matches and the unit has an
    // entry for the element.
    std::int32_t affinity = 0;
    if (ConfigManager::GetVariantId() == kVariant6) {
        const auto affinities = parameters->GetElementAffinities();
        if (auto found = affinities.find(kAffinityElement); found != affinities.end())
            affinity = found->second;
    }
    const std::int32_t current = parameters->GetCurrentHp();
    const std::int32_t maximum = parameters->GetMaxHp();
    std::int32_t d = CalcConditionAmount(1, current, maximum);
    // An amount of 5 becomes 10, 2 or 0 for affinities 1, 2 and 3; an amount of 1 halves to 0 and
    // is lifted back to 1.
    if (affinity == 1)
        d *= 2;
    else if (affinity == 2)
        d = std::max(d / 2, 1);
    else if (affinity == 3)
        d = 0;
    if (affinity == 4) {
        if (current < 1)
            return;
        recentPopup = BattleUtility::ShowHpPopup(unit, d, true, false).shown;
        // The popup shows the full amount even when the maximum cuts the gain: 95 HP plus 10 with
        // a maximum of 100 stores 100 and shows 10.
        parameters->SetCurrentHp(std::min(current + d, maximum));
        LogHpStep(current, parameters->GetCurrentHp());
        OpenNotice();
        return;
    }
    // An amount of 0 still gets its popup, log line and notice.
    recentPopup = BattleUtility::ShowHpPopup(unit, d, false, false).shown;
    parameters->SetCurrentHp(std::max(current - d, 0));
    LogHpStep(current, parameters->GetCurrentHp());
    OpenNotice();
}

}  // namespace game
