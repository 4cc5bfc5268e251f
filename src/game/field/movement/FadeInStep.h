#pragma once

#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 5: after its delay, fades the actor in over the duration as soon as nothing in the layers its layer
// collides with stands on its position (the test is repeated every frame until the spot is free); ends
// once the actor's alpha is at least 1.
class FadeInStep : public ActorRoutineStep {
public:
    FadeInStep(float delaySeconds, float seconds);
    explicit FadeInStep(const ActorRoutineStepRecord& record);

    bool Start(FieldActor* actor) override;
    bool Update(FieldActor* actor) override;
    ActorRoutineStepRecord ToRecord() const override;

    // Whether something that counts for the actor stands on its position.
    static bool IsSpotTaken(const FieldActor& actor);
};

}  // namespace game
