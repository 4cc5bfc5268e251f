#include "game/battle/units/ConditionBehaviour416.h"

#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

constexpr std::int32_t kSecondClassKind = 2;

}  // namespace

void ConditionBehaviour416::OnStart() {
    if (BattleUnit::MotionControl* motion = GetUnit()->GetMotionControl())
        motion->SetHold(true, kHoldMotion);
    PauseTimers(true);
}

void ConditionBehaviour416::OnEnd() {
    BattleUnit& unit = *GetUnit();
    unit.TrySetMotionValue(0);
    const OwnedCharacter* character = unit.IsPartyUnit() ? unit.GetCharacter() : nullptr;
    const bool secondKind = character != nullptr && character->GetClassKind() == kSecondClassKind;
    if (BattleUnit::MotionControl* motion = unit.GetMotionControl())
        motion->SetHold(false, secondKind ? kSecondKindMotion : kHoldMotion);
    PauseTimers(false);
}

void ConditionBehaviour416::PauseTimers(bool paused) const {
    for (const auto& behaviour : GetUnit()->GetConditionBehaviours())
        if (auto* timed = dynamic_cast<PausableConditionBehaviour*>(behaviour.get()))
            timed->SetPaused(paused);
}

}  // namespace game
