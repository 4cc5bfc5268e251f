#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The component of a map render effect prefab: one of the four effects the field's cameras play over a map
// (its kind, 0 to 3, says which). The map builder makes them under its holder.
class MapRenderEffect : public eng::MonoBehaviour {
public:
    // A copy of the prefab under the holder, and its render effect; InvalidOperationException when the prefab
    // has none, ArgumentNullException for no prefab or holder.
    static MapRenderEffect* Create(const eng::GameObject* prefab, eng::Transform* holder);

    std::int32_t kind = 0;
    std::string TypeName() const override { return "MapRenderEffect"; }
};

}  // namespace game
