#pragma once

#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 6: after its delay, fades the actor out over the duration; ends once the actor's alpha is at most 0.
class FadeOutStep : public ActorRoutineStep {
public:
    FadeOutStep(float delaySeconds, float seconds);
    explicit FadeOutStep(const ActorRoutineStepRecord& record);

    bool Start(FieldActor* actor) override;
    bool Update(FieldActor* actor) override;
    ActorRoutineStepRecord ToRecord() const override;
};

}  // namespace game
