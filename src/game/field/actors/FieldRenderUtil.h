#pragma once

#include <cstdint>

namespace eng {
class Object;
}

namespace game {

// Render settings of field actors.
class FieldRenderUtil {
public:
    FieldRenderUtil() = delete;

    // The filter mode (0 point, 1 bilinear, 2 trilinear) of the texture of the sprite that a field actor's
    // sprite renderer draws; nothing for a null or destroyed target, one that is no field actor, or a
    // missing renderer, sprite or texture.
    static void SetActorTextureFilter(eng::Object* target, std::int32_t filterMode);
};

}  // namespace game
