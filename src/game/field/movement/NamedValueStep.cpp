/*
 * Start passes the stored name and number to the actor and ends the step in that same call.
 * ToRecord writes the two fields that the record constructor reads, so both survive a round trip.
 */
#include "game/field/movement/NamedValueStep.h"

#include "game/field/actors/FieldActor.h"

namespace game {

NamedValueStep::NamedValueStep(std::string valueName, float number) : ActorRoutineStep(4), value(number) {
    name = std::move(valueName);
}

NamedValueStep::NamedValueStep(const ActorRoutineStepRecord& record)
    : NamedValueStep(record.name, record.value) {}

bool NamedValueStep::Start(FieldActor* actor) {
    Require(actor).SetNamedValue(name, value);
    return true;
}

ActorRoutineStepRecord NamedValueStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.name = name;
    record.value = value;
    return record;
}

}  // namespace game
