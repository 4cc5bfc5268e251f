#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/debug/DebugControl.h"

namespace game {

// A debug control over a button that runs one stored action: a click of the button and decide from a list
// page both run it. The button's run-time listeners are replaced at start, so the stored action is the
// only one it runs. Main thread only.
class DebugActionButton : public DebugControl {
public:
    void Start() override;
    // Without a label nothing is shown.
    void SetLabel(const std::string& text);

    std::string TypeName() const override { return "DebugActionButton"; }

    // Scene settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> label;
};

}  // namespace game
