/*
 * Fills the message label and the two buttons for the owning screen, handing each action over to
 * the button widget.
 */
#include "game/menu/popups/MessageButtonBar.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

std::optional<std::string> MessageButtonBar::GetMessage() const {
    // The empty optional keeps a missing label apart from a label whose text is empty.
    if (!messageLabel)
        return std::nullopt;
    return messageLabel->text();
}

void MessageButtonBar::SetMessage(const std::string& text) {
    UiExtensions::SetTextSafe(messageLabel.get(), text);
}

void MessageButtonBar::SetFirstButton(const std::string& caption, std::function<void()> action) {
    firstButton->Bind(caption, std::move(action));
}

void MessageButtonBar::SetSecondButton(const std::string& caption, std::function<void()> action) {
    secondButton->Bind(caption, std::move(action));
}

void MessageButtonBar::SetFirstButtonVisible(bool visible) {
    // Only the active state is changed here; the caption and action given earlier are not touched,
    // so showing the button again needs no new SetFirstButton.
    UiExtensions::SetComponentActive(firstButton.get(), visible);
}

}  // namespace game
