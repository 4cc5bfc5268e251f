#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Holds the object whose transform the battle and menu windows hand to their placement code. Main thread
// only.
class UiAnchorTarget : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> target;

    // The target's transform; a missing target is a null-reference failure.
    eng::Transform* GetTransform() const;

    std::string TypeName() const override { return "UiAnchorTarget"; }
};

}  // namespace game
