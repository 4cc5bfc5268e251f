/*
 * Turns the player position handed in each frame into one callback per crossing of the rectangle's
 * border.
 */
#include "game/field/render/FieldStepListener.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"

namespace game {

std::size_t FieldStepListener::GetObjectCount() const {
    std::size_t count = 0;
    for (const eng::Ref<eng::Component>& object : objects_)
        if (object)
            ++count;
    return count;
}

bool FieldStepListener::Contains(const eng::Vector3& position) const {
    const eng::Vector3 at = transform()->position();
    const eng::Vector2 corner{at.x + offset.x, at.y + offset.y};
    return position.x >= corner.x && position.x <= corner.x + size.x && position.y >= corner.y &&
           position.y <= corner.y + size.y;
}

void FieldStepListener::OnFrame(FieldActor* player) {
    // A null player counts as outside, so losing the player while inside calls left.
    const bool now = player != nullptr && Contains(player->transform()->position());
    if (now == inside_)
        return;
    // Stored before the callback, so IsPlayerInside already gives the new answer there, and a
    // nested OnFrame with the same player position does not repeat it.
    inside_ = now;
    const Callback& callback = now ? entered : left;
    if (callback)
        callback(*this);
}

}  // namespace game
