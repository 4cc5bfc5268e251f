#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Selectable;
}  // namespace eng

namespace game {

// A button that plays its animation trigger, only while it takes input. Main thread only.
class AnimatedSelectable : public eng::MonoBehaviour {
public:
    static constexpr const char* kTrigger = "Pressed";

    eng::Ref<eng::Selectable> selectable;
    eng::Ref<eng::Animator> animator;

    bool IsInteractable() const;
    // Sets the button's interactable flag; answers the value set.
    bool SetInteractable(bool value);
    void Fire();
    void FireIfTrue(bool value);
    void FireIfFalse(bool value);

    std::string TypeName() const override { return "AnimatedSelectable"; }

private:
    bool CanFire() const;
};

}  // namespace game
