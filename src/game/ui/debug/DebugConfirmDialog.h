#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

// A developer dialog with two buttons; each runs the action its caller gave and then closes the dialog.
class DebugConfirmDialog : public eng::MonoBehaviour {
public:
    // Hides the dialog and adds a listener to each button (listeners are only ever added). Both actions are
    // required.
    void Setup(std::function<void()> first, std::function<void()> second);
    void Show();
    void Hide();

    // Scene settings, both required.
    eng::Ref<eng::Button> firstButton;
    eng::Ref<eng::Button> secondButton;
};

}  // namespace game
