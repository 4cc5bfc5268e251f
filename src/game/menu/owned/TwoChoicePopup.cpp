#include "game/menu/owned/TwoChoicePopup.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace game::owned {

TwoChoicePopup::TwoChoicePopup() {
    keySounds_ = false;
}

void TwoChoicePopup::SetMessage(const std::string& text) {
    UiExtensions::SetTextSafe(messageLabel.get(), text);
}

std::string TwoChoicePopup::GetMessage() const {
    return eng::Alive(messageLabel.get()) ? messageLabel->text() : std::string();
}

std::string TwoChoicePopup::GetCaption() const {
    return eng::Alive(caption.get()) ? caption->text() : std::string();
}

void TwoChoicePopup::SetMessageColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(messageLabel.get(), UiColorTable::Unpack(packedColour));
}

void TwoChoicePopup::ShowCharacter(const OwnedCharacter& character) {
    if (eng::Alive(conditionDisplay.get()))
        conditionDisplay->Show(character, false);
}

void TwoChoicePopup::Tick() {
    ChoicePopup::Update(false);
}

}  // namespace game::owned
