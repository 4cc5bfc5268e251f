#pragma once

#include <cstdint>

#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 10: ends in the frame in which a script variable holds the value (never when it never does).
class WaitVariableStep : public ActorRoutineStep {
public:
    WaitVariableStep(std::int32_t kindOfVariable, std::int32_t index, std::int32_t value);
    explicit WaitVariableStep(const ActorRoutineStepRecord& record);

    bool Start(FieldActor* /*actor*/) override { return true; }
    bool Update(FieldActor* actor) override;
    ActorRoutineStepRecord ToRecord() const override;

    std::int32_t variableKind = 0;
    std::int32_t variableIndex = 0;
    std::int32_t variableValue = 0;
};

}  // namespace game
