#pragma once

#include <string>

#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 4: hands a named value to the actor.
class NamedValueStep : public ActorRoutineStep {
public:
    NamedValueStep(std::string valueName, float number);
    explicit NamedValueStep(const ActorRoutineStepRecord& record);

    bool Start(FieldActor* actor) override;
    bool Update(FieldActor* /*actor*/) override { return true; }
    ActorRoutineStepRecord ToRecord() const override;

    float value = 0.0f;
};

}  // namespace game
