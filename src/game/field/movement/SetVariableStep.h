/*
 * Declares a step that works on the global script variables instead of the actor: Start does the
 * write, and Update has nothing left to wait for.
 */
#pragma once

#include <cstdint>

#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 9: sets a script variable.
class SetVariableStep : public ActorRoutineStep {
public:
    SetVariableStep(std::int32_t kindOfVariable, std::int32_t index, std::int32_t value);
    explicit SetVariableStep(const ActorRoutineStepRecord& record);

    bool Start(FieldActor* actor) override;
    bool Update(FieldActor* /*actor*/) override { return true; }
    ActorRoutineStepRecord ToRecord() const override;

    std::int32_t variableKind = 0;
    std::int32_t variableIndex = 0;
    std::int32_t variableValue = 0;
};

}  // namespace game
