/*
 * Holds up an actor's routine until a script variable equals a given value; the step saves its
 * three numbers to a record and can be rebuilt from it.
 */
#include "game/field/movement/WaitVariableStep.h"

#include "game/state/script/ScriptVariables.h"

namespace game {

WaitVariableStep::WaitVariableStep(std::int32_t kindOfVariable, std::int32_t index, std::int32_t value)
    : ActorRoutineStep(10), variableKind(kindOfVariable), variableIndex(index), variableValue(value) {}

WaitVariableStep::WaitVariableStep(const ActorRoutineStepRecord& record)
    : WaitVariableStep(record.variableKind, record.variableIndex, record.variableValue) {}

bool WaitVariableStep::Update(FieldActor* /*actor*/) {
    // Only equality ends the wait, so a value that comes and goes between two updates is missed.
    return ScriptVariables::Instance().Get(static_cast<ScriptVariableKind>(variableKind), variableIndex) ==
           variableValue;
}

ActorRoutineStepRecord WaitVariableStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.variableKind = variableKind;
    record.variableIndex = variableIndex;
    record.variableValue = variableValue;
    return record;
}

}  // namespace game
