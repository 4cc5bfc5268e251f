/*
 * Counts a character's stored time down and shows it as a gauge percentage. The start turns the
 * stored value into battle seconds with rate_, the updates subtract the scaled frame time, and the
 * end divides by the same rate_ to store what is left, so rate_ must not change in between. total_
 * keeps the starting duration as the gauge's full mark. In fixed mode the remaining time stays at
 * the value it starts with.
 */
#include "game/battle/units/ConditionBehaviour621.h"

#include <fmt/format.h>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionMark.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

void ConditionBehaviour621::OnStart() {
    const std::int32_t id = GetConditionId();
    PlayConditionEffect(id);
    ConditionMark::Show(GetUnit(), id);
    windowHost_ = MenuWindowHost::HasInstance() ? MenuWindowHost::Instance().get() : nullptr;
    float duration = kFixedDuration;
    if (!fixedDuration_) {
        const bool fullRate =
            ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA1, kRateVariableIndex) == 1;
        rate_ = fullRate ? 1.0f : 0.5f;
        // Only party units carry the condition; a unit without a character (a foe in a test of the rules
        // that ask whether it holds 621) has no time of its own.
        const OwnedCharacter* character = GetUnit() == nullptr ? nullptr : GetUnit()->GetCharacter();
        // A stored 120 gives 120 s at rate 1 and 60 s at rate 0.5. A duration of 0 runs out on the
        // first counting frame.
        duration = character == nullptr ? 0.0f : static_cast<float>(character->GetSaveValue156()) * rate_;
    }
    remaining_ = duration;
    total_ = duration;
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} has a time limit of {:.1f} s",
                                      BattleCommandFlow::DescribeUnit(GetUnit()), duration));
    ShowTimer(duration, true);
    expired_ = false;
    ticked_ = false;
    ApplyCombinedLook();
}

void ConditionBehaviour621::OnUpdate() {
    // ticked_ latches: once one frame has passed without the held command, a later run of that
    // command no longer pauses the countdown.
    if (!ticked_ && BattleManager::Instance().GetActionQueue().GetCurrentCommandId() == kHeldCommandId) {
        ShowTimer(remaining_, true);
        return;
    }
    ticked_ = true;
    if (expired_ || fixedDuration_)
        return;
    remaining_ -= BattleUtility::GetScaledDeltaTime();
    if (remaining_ > 0.0f) {
        ShowTimer(remaining_, true);
        return;
    }
    // Set to exactly zero so that the end stores 0 and not a negative rest; expired_ keeps the
    // following updates from removing the condition again.
    remaining_ = 0.0f;
    expired_ = true;
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: {}'s time limit has run out",
                                                         BattleCommandFlow::DescribeUnit(GetUnit())));
    BattleUtility::RemoveUnitCondition(GetUnit(), kConditionId);
}

void ConditionBehaviour621::OnEnd() {
    // Undoes the start's rate and drops the fraction: 30.4 s left at rate 0.5 are 60.8 and store
    // 60. The fixed mode leaves rate_ at 1 and so stores its 100 unchanged.
    const std::int32_t stored = remaining_ > 0.0f ? static_cast<std::int32_t>(remaining_ / rate_) : 0;
    if (OwnedCharacter* character = GetUnit() == nullptr ? nullptr : GetUnit()->GetCharacter())
        character->SetSavedIntD(stored);
    StopConditionEffect();
    ConditionMark::Show(GetUnit(), 0);
    ShowTimer(0.0f, false);
    ApplyCombinedLook();
}

void ConditionBehaviour621::ShowTimer(float value, bool visible) {
    auto* unit = dynamic_cast<PartyBattleUnit*>(GetUnit());
    if (unit == nullptr)
        return;
    // With 30 of 60 s left the gauge gets 50. A value of zero skips the division, which matters
    // when the duration, and with it total_, is 0.
    if (value > 0.0f)
        value = value / total_ * 100.0f;
    if (windowHost_ != nullptr)
        windowHost_->SetGaugeValueEx(unit, value, visible ? 1 : 0);
}

void ConditionBehaviour621::ApplyCombinedLook() const {
    if (!UnitHolds(kStoneConditionId, true))
        return;
    BattleUnitView* view = ConditionUnitParts::View(GetUnit());
    BattleSpriteRenderer* body = view == nullptr ? nullptr : view->body.get();
    if (body == nullptr)
        return;
    body->SetFloat(BattleSpriteRenderer::kStoneLookProperty, 0.0f);
    body->SetFloat(BattleSpriteRenderer::kCombinedLookProperty, 1.0f);
}

}  // namespace game
