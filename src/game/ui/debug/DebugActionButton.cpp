#include "game/ui/debug/DebugActionButton.h"

namespace game {

void DebugActionButton::Start() {
    if (!button)
        return;
    button->onClick.RemoveAllListeners();
    // The action is read at the click, so one stored after start still runs.
    button->onClick.AddListener([this] {
        if (action)
            action();
    });
}

void DebugActionButton::SetLabel(const std::string& text) {
    if (label)
        label->set_text(text);
}

}  // namespace game
