/*
 * Gives a button its text and a single run-time click action, replacing the one bound before, so
 * that rebinding a reused button does not run old actions too.
 */
#include "game/ui/widgets/LabeledButton.h"

#include <memory>

#include "game/core/UiExtensions.h"

namespace game {

void LabeledButton::Bind(const std::string& text, std::function<void()> action) {
    UiExtensions::SetTextSafe(label.get(), text);
    BindClick(button.get(), std::move(action));
}

void LabeledButton::BindClick(eng::Button* button, std::function<void()> action) {
    if (!eng::Alive(button))
        return;
    // The handler owns the action: a click with none does nothing.
    auto handler = std::make_shared<std::function<void()>>(std::move(action));
    // Removal comes first, or it would drop the new listener as well.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([handler] {
        if (*handler)
            (*handler)();
    });
}

}  // namespace game
