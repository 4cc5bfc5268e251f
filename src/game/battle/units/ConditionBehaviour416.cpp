#include "game/battle/units/ConditionBehaviour416.h"

#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionUnitParts.h"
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

void ConditionBehaviour416::OnTurnStep() {
    BattleUnit& unit = *GetUnit();
    if (!ConditionUnitParts::OtherMembersAllOutOfAction(unit))
        return;
    TakeOverRequest request{TakeOverKind::kPattern, kPatternKey};
    request.unlessHeld = true;
    if (ConditionControlTakeOver::Install(unit, request))
        tookOver_ = true;
}

void ConditionBehaviour416::OnEnd() {
    BattleUnit& unit = *GetUnit();
    unit.TrySetMotionValue(0);
    const OwnedCharacter* character = unit.IsPartyUnit() ? unit.GetCharacter() : nullptr;
    const bool secondKind = character != nullptr && character->GetClassKind() == kSecondClassKind;
    if (BattleUnit::MotionControl* motion = unit.GetMotionControl())
        motion->SetHold(false, secondKind ? kSecondKindMotion : kHoldMotion);
    PauseTimers(false);
    // A unit this condition handed to the pattern row gets back what its other conditions force, else its
    // own choosing (it would act from the row for the rest of the battle).
    if (tookOver_)
        ConditionControlTakeOver::RestoreNormal(unit);
}

void ConditionBehaviour416::PauseTimers(bool paused) const {
    for (const auto& behaviour : GetUnit()->GetConditionBehaviours())
        if (auto* timed = dynamic_cast<PausableConditionBehaviour*>(behaviour.get()))
            timed->SetPaused(paused);
}

}  // namespace game
