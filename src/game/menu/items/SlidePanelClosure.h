#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace eng {
class Component;
}

namespace game::items {

class SlideInPanel;

// The open and close callbacks a screen whose first part is a slide-in panel hands out: open sets the
// panel's mode to 1; close hides the panel with mode 0, hides the screen and runs the completion (when
// set). A destroyed screen or panel is skipped. Main thread only.
class SlidePanelClosure {
public:
    SlidePanelClosure(eng::Component* owner, SlideInPanel* panel, std::function<void()> completion);

    void Open();
    void Close();

private:
    eng::Ref<eng::Component> owner_;
    eng::Ref<SlideInPanel> panel_;
    std::function<void()> completion_;
};

}  // namespace game::items
