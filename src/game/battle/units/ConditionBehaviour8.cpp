/*
 * Holds a unit asleep from start to end and reports both in the log. The start applies the actor
 * state, busy flag, lock, effect and, for a party unit, a colour fade, then cancels the unit's
 * actions. The turn step keeps the gauge from building up, and the end takes the hold, fade and
 * effect off before resetting the motion.
 */
#include "game/battle/units/ConditionBehaviour8.h"

#include <fmt/format.h>

#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"
#include "game/ui/widgets/ColorFadeWidget.h"

namespace game {

namespace {

// A party unit's fade widget; null for a foe and for a view without one.
ColorFadeWidget* FadeWidget(BattleUnit& unit) {
    if (!unit.IsPartyUnit())
        return nullptr;
    // The cast gives null for a null view as well as for a view of another class, so callers need
    // to test just the returned widget.
    auto* view = dynamic_cast<PartyUnitView*>(ConditionUnitParts::View(&unit));
    return view != nullptr ? view->fadeWidget.get() : nullptr;
}

}  // namespace

void ConditionBehaviour8::OnStart() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::ActorState(unit, kConditionId, kHeldState);
    ImmobilisingSteps::Busy(unit, true);
    ImmobilisingSteps::Lock(unit, kConditionId, true);
    PlayConditionEffect(kConditionId);
    if (ColorFadeWidget* fade = FadeWidget(unit))
        fade->Start(kFadeInterval, kFadeSteps, kFadeLength, kFadeMode);
    ImmobilisingSteps::Cancel(unit);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} is held asleep (condition {})",
                                      BattleCommandFlow::DescribeUnit(&unit), kConditionId));
}

// Zeroing at each turn step discards whatever the gauge gained since the previous one.
void ConditionBehaviour8::OnTurnStep() {
    if (GetUnit() != nullptr)
        ImmobilisingSteps::ZeroGauge(*GetUnit());
}

void ConditionBehaviour8::OnEnd() {
    BattleUnit& unit = *GetUnit();
    // The fade is cleared here rather than left to its own length, so it cannot outlast the
    // condition.
    if (ColorFadeWidget* fade = FadeWidget(unit))
        fade->Clear();
    ImmobilisingSteps::Busy(unit, false);
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    StopConditionEffect();
    ImmobilisingSteps::ResetMotion(unit, kConditionId);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} wakes (condition {} ends)",
                                      BattleCommandFlow::DescribeUnit(&unit), kConditionId));
}

}  // namespace game
