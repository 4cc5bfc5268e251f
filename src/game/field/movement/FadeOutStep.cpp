/*
 * Starts a fade once the delay gate passes, then lets Update watch the alpha until the actor is
 * invisible. Unlike FadeInStep it makes no test of the actor's spot.
 */
#include "game/field/movement/FadeOutStep.h"

#include "game/field/actors/FieldActor.h"

namespace game {

FadeOutStep::FadeOutStep(float delaySeconds, float seconds) : ActorRoutineStep(6) {
    delay = delaySeconds;
    duration = seconds;
}

FadeOutStep::FadeOutStep(const ActorRoutineStepRecord& record) : FadeOutStep(record.delay, record.duration) {}

bool FadeOutStep::Start(FieldActor* actor) {
    FieldActor& target = Require(actor);
    // FadeOut must not be called during the delay; answering false keeps the step in its start
    // phase.
    if (!PassDelay())
        return false;
    target.FadeOut(duration);
    return true;
}

bool FadeOutStep::Update(FieldActor* actor) {
    return Require(actor).GetMaterialAlpha() <= 0.0f;
}

ActorRoutineStepRecord FadeOutStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.delay = delay;
    record.duration = duration;
    return record;
}

}  // namespace game
