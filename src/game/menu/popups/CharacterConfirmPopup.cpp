/*
 * Forwards the popup's name, message, character and two answers to its prefab parts, skipping a
 * part that is not there.
 */
#include "game/menu/popups/CharacterConfirmPopup.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

std::string CharacterConfirmPopup::GetName() const {
    return eng::Alive(name.get()) ? name->text() : std::string();
}

void CharacterConfirmPopup::SetName(const std::string& text) {
    UiExtensions::SetTextSafe(name.get(), text);
}

// Null means there is no message text, which GetName cannot tell from an empty name. The pointer
// leads to the text part's own string, so use it at once rather than keep it.
const std::string* CharacterConfirmPopup::GetMessage() const {
    return eng::Alive(message.get()) ? &message->text() : nullptr;
}

void CharacterConfirmPopup::SetMessage(const std::string& text) {
    UiExtensions::SetTextSafe(message.get(), text);
}

void CharacterConfirmPopup::ShowCharacter(const OwnedCharacter& character) {
    if (characterDisplay)
        characterDisplay->Show(character, false);
}

// The action is handed over to the button; when the button is missing, the action is dropped and
// will not run.
void CharacterConfirmPopup::SetFirstButton(const std::string& label, Action action) {
    if (firstButton)
        firstButton->Bind(label, std::move(action));
}

void CharacterConfirmPopup::SetSecondButton(const std::string& label, Action action) {
    if (secondButton)
        secondButton->Bind(label, std::move(action));
}

// Shows or hides the button without touching its label or action, so a popup with one answer can
// hide the other.
void CharacterConfirmPopup::SetFirstButtonActive(bool active) {
    UiExtensions::SetComponentActive(firstButton.get(), active);
}

void CharacterConfirmPopup::SetSecondButtonActive(bool active) {
    UiExtensions::SetComponentActive(secondButton.get(), active);
}

}  // namespace game
