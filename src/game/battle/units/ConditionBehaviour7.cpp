/*
 * Holds a unit in a fixed actor state and, in build variant 6, asks for one command on it. The
 * start sets up the hold and clears commandQueued; the update raises that flag when it makes the
 * request, and the end reads it to decide whether the gauge is emptied before the unit is
 * released.
 */
#include "game/battle/units/ConditionBehaviour7.h"

#include <memory>

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr int kHeld7ThresholdColumn = 8;
constexpr std::int32_t kHeld7ActionKind = 1;

}  // namespace

void ConditionBehaviour7::OnStart() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::ActorState(unit, kConditionId, kHeldState);
    ImmobilisingSteps::Busy(unit, true);
    ImmobilisingSteps::Lock(unit, kConditionId, true);
    PlayConditionEffect(kConditionId);
    ImmobilisingSteps::Cancel(unit);
    // Cleared at each start, so a behaviour that is started again can ask again.
    commandQueued = false;
}

void ConditionBehaviour7::OnUpdate() {
    // Elapsed time must be strictly above the threshold: with a threshold of 3, an elapsed 3.0
    // still waits and 3.1 asks, provided counter A is 0 or below.
    if (ConfigManager::GetVariantId() != kVariant6 || commandQueued || GetCounterA() > 0 ||
        GetElapsed() <= static_cast<float>(RecordInt(kHeld7ThresholdColumn)))
        return;
    // Raised before the request is made, so no later update can ask a second time.
    commandQueued = true;
    // A missing command record stays a null entry of the action's command list.
    const BattleAction::CommandList commands{RecordLookup::Find<CommandRecord>(kCommandId)};
    BattleManager::Instance().GetRoster().RequestAction(std::make_shared<BattleAction>(
        nullptr, BattleAction::UnitList{GetUnit()}, nullptr, &commands, kHeld7ActionKind, 0, 0, 0, 1, true));
}

void ConditionBehaviour7::OnBeforeTrigger() {
    if (GetUnit() != nullptr)
        ImmobilisingSteps::ZeroGauge(*GetUnit());
}

void ConditionBehaviour7::OnEnd() {
    BattleUnit& unit = *GetUnit();
    // Reuses the trigger's step to empty the gauge; an end without a request leaves the gauge as
    // it is.
    if (commandQueued)
        OnBeforeTrigger();
    ImmobilisingSteps::Busy(unit, false);
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    StopConditionEffect();
    ImmobilisingSteps::ResetMotion(unit, kConditionId);
}

void ConditionBehaviour7::SetDisplayVisible(bool visible) {
    // Without a current display or a unit, the switch has no effect here.
    if (ConditionEffectDisplay* display = ConditionEffectDisplay::Current(); display != nullptr && GetUnit())
        display->SetShown(*GetUnit(), kConditionId, visible);
}

}  // namespace game
