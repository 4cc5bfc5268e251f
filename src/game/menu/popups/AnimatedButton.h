#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
}  // namespace eng

namespace game {

// A clickable button with the animator that draws its states (pressed, selected and so on).
class AnimatedButton : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;

    std::string TypeName() const override { return "AnimatedButton"; }
};

}  // namespace game
