#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// Moves its target to the front (sorting layer 9) or the back (sorting layer 10) by the mode its name picks
// (LayerSwitchNames), or shows a notice message for the third mode; then calls onDone.
class LayerSwitch : public eng::MonoBehaviour {
public:
    static constexpr const char* kNoticeKey = "field.layer_switch.notice";

    // Writes a debug line first; nothing more without a target. KeyNotFoundException for a mode name the
    // table does not have (nothing is moved).
    void Apply();

    std::string modeName;
    eng::Ref<eng::GameObject> target;
    std::function<void()> onDone;

    std::string TypeName() const override { return "LayerSwitch"; }
};

}  // namespace game
