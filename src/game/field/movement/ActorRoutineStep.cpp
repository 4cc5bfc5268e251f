/*
 * Holds what the steps share: the record that derived ToRecord methods extend, the delay gate, and
 * the null check on the actor.
 */
#include "game/field/movement/ActorRoutineStep.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/field/actors/FieldActor.h"

namespace game {

ActorRoutineStepRecord ActorRoutineStep::ToRecord() const {
    ActorRoutineStepRecord record;
    record.kind = kind;
    return record;
}

bool ActorRoutineStep::PassDelay() {
    // With a delay of 0.05 and frames of 0.02, three calls answer false (elapsed 0.02, 0.04, 0.06)
    // and the fourth passes.
    if (delay > 0.0f && delay > elapsed) {
        elapsed += eng::Time::deltaTime();
        return false;
    }
    return true;
}

FieldActor& ActorRoutineStep::Require(FieldActor* actor) const {
    if (actor == nullptr)
        throw eng::NullReferenceException("actor routine step of kind " + std::to_string(kind) +
                                          ": the step has no actor");
    return *actor;
}

}  // namespace game
