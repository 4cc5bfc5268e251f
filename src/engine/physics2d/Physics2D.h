#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace eng {

// 2-D queries over the box colliders of the loaded scenes, and the layer collision matrix (every pair of
// the 32 layers collides until told otherwise). Per engine; main thread only.
class Physics2D {
public:
    static constexpr int kLayerCount = 32;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The mask of the layers that collide with the layer.
    static std::int32_t GetLayerCollisionMask(int layer);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Every enabled collider on an active object of a layer in the mask that the ray meets within the
    // distance, nearest first (ties in scene order). A ray that starts inside a collider (its edge
    // included) hits it at distance 0; a zero direction finds only those. A ray that only grazes an edge
    // misses. Triggers are hit too.
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = kInfinity, std::int32_t layerMask = -1);

    // Every enabled collider on an active object of a layer in the mask that a box of `size` centred on the
    // origin meets when swept along the direction over the distance, nearest first (ties in the order the
    // colliders were made).
    // Touching does not count: a box overlapping one at the start hits it at distance 0 only when they
    // overlap with some area, and a sweep that only slides along an edge misses; a sweep that will
    // penetrate reports the distance at first touch. A zero direction or distance asks for the overlaps at
    // the origin. The angle is kept for the callers: the boxes are cast unrotated.
    static std::vector<RaycastHit2D> BoxCastAll(const Vector2& origin, const Vector2& size, float angle,
                                                const Vector2& direction, float distance = kInfinity,
                                                std::int32_t layerMask = -1);

    // The trigger contacts of one fixed step (the engine calls it after the fixed updates): every pair of
    // enabled colliders on active objects, at least one a trigger, whose layers collide and whose shapes
    // share some area (touching edges do not count; a polygon meets a box by its outline, two polygons never
    // meet) is a contact. A new contact calls OnTriggerEnter2D on the behaviours of both objects (each
    // hears the other collider), a lasting one OnTriggerStay2D, and one that ended (apart, a collider or its
    // object switched off, or its layers made to ignore each other) OnTriggerExit2D. A side that was
    // destroyed hears nothing and is not named to the other. Callbacks may move, switch off or destroy
    // colliders: that shows in the next step.
    static void StepTriggerContacts();
};

}  // namespace eng
