/*
 * Writes one script variable when the step starts and ends in the same call. The variable's kind,
 * index and value pass unchanged between the step and its record.
 */
#include "game/field/movement/SetVariableStep.h"

#include "game/state/script/ScriptVariables.h"

namespace game {

SetVariableStep::SetVariableStep(std::int32_t kindOfVariable, std::int32_t index, std::int32_t value)
    : ActorRoutineStep(9), variableKind(kindOfVariable), variableIndex(index), variableValue(value) {}

SetVariableStep::SetVariableStep(const ActorRoutineStepRecord& record)
    : SetVariableStep(record.variableKind, record.variableIndex, record.variableValue) {}

// The actor is not looked at, so unlike steps that require one, this step also runs with a null
// actor.
bool SetVariableStep::Start(FieldActor* /*actor*/) {
    ScriptVariables::Instance().Set(static_cast<ScriptVariableKind>(variableKind), variableIndex,
                                    variableValue);
    return true;
}

ActorRoutineStepRecord SetVariableStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.variableKind = variableKind;
    record.variableIndex = variableIndex;
    record.variableValue = variableValue;
    return record;
}

}  // namespace game
