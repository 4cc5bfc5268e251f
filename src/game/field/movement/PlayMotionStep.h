#pragma once

#include <cstdint>
#include <string>

#include "game/field/movement/ActorRoutineStep.h"

namespace game {

// Kind 3: after its delay plays the named motion on the actor at a speed; a repeat count below 1 loops the
// motion and ends at once, a count of n plays it n times and ends when the last play ends.
class PlayMotionStep : public ActorRoutineStep {
public:
    PlayMotionStep(std::string motion, float speedFactor, std::int32_t repeat, float delaySeconds);
    explicit PlayMotionStep(const ActorRoutineStepRecord& record);

    void Reset() override;
    bool Start(FieldActor* actor) override;
    bool Update(FieldActor* actor) override;
    ActorRoutineStepRecord ToRecord() const override;

    float speed = 1.0f;
    std::int32_t repeatCount = 0;
    std::int32_t plays = 0;

private:
    void Play(FieldActor& actor) const;
};

}  // namespace game
