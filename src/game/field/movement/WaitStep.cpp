/*
 * Holds an actor's routine for a set time by adding up frame time while Start answers false.
 */
#include "game/field/movement/WaitStep.h"

#include "engine/core/Time.h"

namespace game {

WaitStep::WaitStep(float seconds) : ActorRoutineStep(2) {
    delay = seconds;
}

WaitStep::WaitStep(const ActorRoutineStepRecord& record) : WaitStep(record.delay) {}

bool WaitStep::Start(FieldActor* /*actor*/) {
    // With a 0.05 s delay and 0.02 s frames, elapsed goes from 0 to 0.06 in three calls and the
    // fourth answers true.
    if (delay > elapsed) {
        elapsed += eng::Time::deltaTime();
        return false;
    }
    return true;
}

ActorRoutineStepRecord WaitStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.delay = delay;
    return record;
}

}  // namespace game
