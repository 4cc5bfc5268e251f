#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

class BattleSpriteRenderer;

// The rules the path movers share: the falling copy of a y curve and the drop that lowers an end point lying
// on a sprite.
class PathMoverRules {
public:
    // The y curve of a path that runs downward: a copy whose final key is replaced by one at the same time
    // with the negated value (the key's slopes are kept); the mover evaluates it negated, so the path keeps
    // the curve's shape, mirrored. The authored curve is left as it is.
    static eng::AnimationCurve FallingCurve(const eng::AnimationCurve& curve);
    // Half the height of the sprite's bounds, 4 less on a raised sprite, as a downward step (0, d, 0).
    static eng::Vector3 Drop(const BattleSpriteRenderer& sprite);
    // The drop of the battle sprite the handed transform carries when that sprite is raised; otherwise the
    // drop of the target sprite (zero without one).
    static eng::Vector3 HandedOrTargetDrop(const eng::Transform* handed, const BattleSpriteRenderer* target);
    // Remap of a curve value onto the coordinate between from (0) and to (1); values beyond extrapolate.
    static float Between(float value, float from, float to);
};

}  // namespace game
