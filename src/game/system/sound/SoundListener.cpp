/*
 * Copies the position of the object's transform to the native positional layer with a fixed
 * orientation.
 */
#include "game/system/sound/SoundListener.h"

#include "engine/core/Transform.h"
#include "engine/native/sound/Vorn.h"

namespace game {

void SoundListener::UpdateTransform() {
    const eng::Vector3 p = transform()->position();
    eng::vorn::vornLayListenerSetTransformation(p.x, p.y, p.z, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1);
}

}  // namespace game
