/*
 * Waits out the delay, then for a free spot, and only then starts the fade, all inside Start;
 * Update just watches the alpha. IsSpotTaken does the position test.
 */
#include "game/field/movement/FadeInStep.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "game/field/actors/FieldActor.h"

namespace game {

FadeInStep::FadeInStep(float delaySeconds, float seconds) : ActorRoutineStep(5) {
    delay = delaySeconds;
    duration = seconds;
}

FadeInStep::FadeInStep(const ActorRoutineStepRecord& record) : FadeInStep(record.delay, record.duration) {}

bool FadeInStep::IsSpotTaken(const FieldActor& actor) {
    const std::int32_t mask = eng::Physics2D::GetLayerCollisionMask(actor.gameObject()->layer());
    const eng::Vector3 at = actor.transform()->position();
    // The zero direction limits the cast to the actor's own point. SelectHit decides which hit
    // counts for this actor, so hits alone do not make the spot taken.
    const std::vector<eng::RaycastHit2D> hits = eng::Physics2D::RaycastAll(
        eng::Vector2{at.x, at.y}, eng::Vector2{0.0f, 0.0f}, eng::Physics2D::kInfinity, mask);
    return static_cast<bool>(actor.SelectHit(hits));
}

bool FadeInStep::Start(FieldActor* actor) {
    FieldActor& target = Require(actor);
    if (!PassDelay())
        return false;
    // The elapsed delay is kept, so a taken spot is tested again on the next call without a new
    // wait.
    if (IsSpotTaken(target))
        return false;
    target.FadeIn(duration);
    return true;
}

bool FadeInStep::Update(FieldActor* actor) {
    return Require(actor).GetMaterialAlpha() >= 1.0f;
}

ActorRoutineStepRecord FadeInStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.delay = delay;
    record.duration = duration;
    return record;
}

}  // namespace game
