#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

// A button that shows its target when it is hidden and hides it when it is shown.
class ToggleButton : public eng::MonoBehaviour {
public:
    void Start() override;
    void Toggle();

    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> target;

    std::string TypeName() const override { return "ToggleButton"; }
};

}  // namespace game
