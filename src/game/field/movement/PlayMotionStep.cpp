/*
 * Plays a motion and, for a finite count, restarts it by hand each time it stops. Start waits out
 * the delay and begins the first play; Update then counts finished plays in plays until
 * repeatCount is reached.
 */
#include "game/field/movement/PlayMotionStep.h"

#include "game/field/actors/FieldActor.h"

namespace game {

PlayMotionStep::PlayMotionStep(std::string motion, float speedFactor, std::int32_t repeat, float delaySeconds)
    : ActorRoutineStep(3), speed(speedFactor), repeatCount(repeat) {
    name = std::move(motion);
    delay = delaySeconds;
}

PlayMotionStep::PlayMotionStep(const ActorRoutineStepRecord& record)
    : PlayMotionStep(record.name, record.speed, record.repeatCount, record.delay) {}

void PlayMotionStep::Reset() {
    ActorRoutineStep::Reset();
    // Without this, a second run would start from the old count and end after its first play.
    plays = 0;
}

void PlayMotionStep::Play(FieldActor& actor) const {
    actor.PlayMotion(name, repeatCount < 1, speed);
}

bool PlayMotionStep::Start(FieldActor* actor) {
    FieldActor& target = Require(actor);
    if (!PassDelay())
        return false;
    Play(target);
    return true;
}

bool PlayMotionStep::Update(FieldActor* actor) {
    FieldActor& target = Require(actor);
    if (repeatCount < 1)
        return true;
    if (target.IsMotionPlaying())
        return false;
    // Counts a play that has just ended. With repeatCount 3, Start makes the first play, counts 1
    // and 2 start another, and 3 ends the step.
    ++plays;
    if (plays >= repeatCount)
        return true;
    Play(target);
    return false;
}

ActorRoutineStepRecord PlayMotionStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.name = name;
    record.speed = speed;
    record.repeatCount = repeatCount;
    record.delay = delay;
    return record;
}

}  // namespace game
