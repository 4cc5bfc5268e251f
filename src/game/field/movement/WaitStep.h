#pragma once

#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 2: waits out its delay in Start (a delay of 0 ends in the first Start).
class WaitStep : public ActorRoutineStep {
public:
    explicit WaitStep(float seconds);
    explicit WaitStep(const ActorRoutineStepRecord& record);

    bool Start(FieldActor* actor) override;
    bool Update(FieldActor* /*actor*/) override { return true; }
    ActorRoutineStepRecord ToRecord() const override;
};

}  // namespace game
