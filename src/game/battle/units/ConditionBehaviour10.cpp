#include "game/battle/units/ConditionBehaviour10.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"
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

float ConditionBehaviour10::ComputeInterval() const {
    return altImplementation ? 0.0f : BattleUtility::GetGaugeSpeed(*GetUnit(), 1);
}

void ConditionBehaviour10::OnOverlayStart() {
    altImplementation = ConfigManager::GetRuleMode3() != 0;
    interval = ComputeInterval() / 2.0f;
    PlayConditionEffect(kConditionId);
    ImmobilisingSteps::RequireMotion(*GetUnit(), kConditionId, "motion counter").ChangeCounter(true);
}

void ConditionBehaviour10::OnOverlayTick() {
    if (IsPaused())
        return;
    elapsed += eng::Time::deltaTime();
    if (interval <= elapsed) {
        ApplyHpStep();
        interval = ComputeInterval();
        elapsed = 0.0f;
    }
}

void ConditionBehaviour10::OnOverlayEnd() {
    StopConditionEffect();
    ImmobilisingSteps::RequireMotion(*GetUnit(), kConditionId, "motion counter").ChangeCounter(false);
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
    std::int32_t affinity = 0;
    if (ConfigManager::GetVariantId() == kVariant6) {
        const auto affinities = parameters->GetElementAffinities();
        if (auto found = affinities.find(kAffinityElement); found != affinities.end())
            affinity = found->second;
    }
    const std::int32_t current = parameters->GetCurrentHp();
    const std::int32_t maximum = parameters->GetMaxHp();
    std::int32_t d = CalcConditionAmount(1, current, maximum);
    if (affinity == 1)
        d *= 2;
    else if (affinity == 2)
        d = std::max(d / 2, 1);
    else if (affinity == 3)
        d = 0;
    if (affinity == 4) {
        if (current < 1)
            return;
        BattleUtility::ShowHpPopup(unit, d, true, false);
        parameters->SetCurrentHp(std::min(current + d, maximum));
        return;
    }
    BattleUtility::ShowHpPopup(unit, d, false, false);
    parameters->SetCurrentHp(std::max(current - d, 0));
}

}  // namespace game
