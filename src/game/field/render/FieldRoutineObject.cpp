/*
 * Counts down a busy time: PlayParts starts it, or restarts it in full if still running, and
 * Update ends it.
 */
#include "game/field/render/FieldRoutineObject.h"

#include "engine/core/Time.h"

namespace game {

void FieldRoutineObject::PlayParts(std::int32_t /*first*/, std::int32_t /*count*/) {
    remaining_ = partSeconds;
    busy_ = remaining_ > 0.0f;
}

void FieldRoutineObject::Update() {
    if (!busy_)
        return;
    remaining_ -= eng::Time::deltaTime();
    if (remaining_ <= 0.0f)
        busy_ = false;
}

}  // namespace game
