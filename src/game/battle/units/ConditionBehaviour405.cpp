#include "game/battle/units/ConditionBehaviour405.h"

#include <algorithm>

#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr std::int32_t kStackIntervalType = 0;

// The maximum stack count: the constant's int, the class's 4 while the table has no such constant.
std::int32_t StackLimit() {
    return GameConstants::Contains(ConditionBehaviour405::kLimitKey)
               ? GameConstants::GetInt(ConditionBehaviour405::kLimitKey)
               : ConditionBehaviour405::kDefaultLimit;
}

BattleSpriteRenderer* StackBody(const BattleUnit& unit) {
    BattleUnitView* view = ConditionUnitParts::View(&unit);
    return view != nullptr ? view->body.get() : nullptr;
}

}  // namespace

std::int32_t ConditionBehaviour405::CountRecords() const {
    const auto& conditions = GetUnit()->GetParameters()->Conditions();
    return static_cast<std::int32_t>(std::count_if(
        conditions.begin(), conditions.end(),
        [](const auto* record) { return record != nullptr && record->GetConditionId() == kConditionId; }));
}

void ConditionBehaviour405::OnStart() {
    BattleUnit& unit = *GetUnit();
    isFirst = IsFirstInstance();
    if (!isFirst) {
        active = false;
        for (const auto& behaviour : unit.GetConditionBehaviours())
            if (auto* first = dynamic_cast<ConditionBehaviour405*>(behaviour.get());
                first != nullptr && first != this && first->IsActive()) {
                first->AddStacks(1, true);
                return;
            }
        return;
    }
    const std::int32_t n = CountRecords();
    maxCount = StackLimit();
    if (n >= maxCount) {
        AddStacks(n, true);
        return;
    }
    SetMarkFlag(true);
    count = n;
    elapsed = 0.0f;
    active = true;
    interval = BattleUtility::GetGaugeSpeed(unit, kStackIntervalType);
    LoadConditionEffect(kConditionId);
}

void ConditionBehaviour405::OnStackClock() {
    if (!GetEnabledFlag() || !active)
        return;
    elapsed += BattleUtility::GetScaledDeltaTime();
    if (elapsed < interval)
        return;
    AddStacks(1, false);
    interval = BattleUtility::GetGaugeSpeed(*GetUnit(), kStackIntervalType);
    if (count < maxCount)
        elapsed = 0.0f;
}

void ConditionBehaviour405::AddStacks(std::int32_t added, bool restart) {
    count += added;
    ShowAmount();
    if (count >= maxCount) {
        count = maxCount;
        if (!UnitHolds(kFullConditionId, true))
            // Into the list only: the condition manager gives the unit the behaviour of 11 at its next sync,
            // so a stack added while the manager syncs this unit does not sync it again from inside.
            BattleUtility::AddUnitCondition(GetUnit(), kFullConditionId);
    }
    if (restart) {
        interval = BattleUtility::GetGaugeSpeed(*GetUnit(), kStackIntervalType);
        elapsed = 0.0f;
    }
}

void ConditionBehaviour405::ShowAmount() {
    if (BattleSpriteRenderer* body = StackBody(*GetUnit()); body != nullptr && maxCount > 0)
        body->SetFloat(kStackAmountProperty,
                       static_cast<float>(count) / static_cast<float>(maxCount) * factor);
}

void ConditionBehaviour405::OnUpdate() {
    BattleUnit& unit = *GetUnit();
    BattleSpriteRenderer* body = StackBody(unit);
    if (body == nullptr)
        return;
    const float height = body->GetSpriteBounds().size.y;
    if (unit.IsPartyUnit())
        heightRef = GameConstants::Contains(kLimitKey) ? static_cast<float>(GameConstants::GetInt2(kLimitKey))
                                                       : kDefaultReferenceHeight;
    else
        heightRef = height;
    // A body without a sprite has no height to scale by; the factor stays as it was.
    if (height > 0.0f)
        factor = heightRef / height;
    ShowAmount();
}

void ConditionBehaviour405::OnPartyRefreshed() {
    // The refresh pass runs after every executed action. A running clock keeps its time and the stacks it
    // has added (the records count only the applications): reset there, the clock's interval never ran out
    // in a battle where anyone acted, and a stack it did add was lost at the next action.
    const std::int32_t recounted = CountRecords();
    count = active ? std::max(count, recounted) : recounted;
    if (!active)
        elapsed = 0.0f;
    active = true;
    maxCount = StackLimit();
}

void ConditionBehaviour405::OnEnd() {
    if (!GetEnabledFlag())
        return;
    StopConditionEffect();
    if (BattleSpriteRenderer* body = StackBody(*GetUnit()))
        body->SetFloat(kStackAmountProperty, 1.0f);
}

}  // namespace game
