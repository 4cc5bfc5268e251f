#include "game/menu/items/SaveSlotDialog.h"

#include "game/core/UiExtensions.h"

namespace game {

void SaveSlotDialog::Reset() {
    record_.reset();
    for (const eng::Ref<eng::Text>& text : {slotNumber, title, detail, note, question})
        UiExtensions::SetTextSafe(text.get(), "");
}

void SaveSlotDialog::SetFirstButton(const std::string& label, std::function<void()> action) {
    if (firstButton)
        firstButton->Bind(label, std::move(action));
}

void SaveSlotDialog::SetSecondButton(const std::string& label, std::function<void()> action) {
    if (secondButton)
        secondButton->Bind(label, std::move(action));
}

void SaveSlotDialog::SetSlotNumber(const std::string& text) {
    UiExtensions::SetTextSafe(slotNumber.get(), text);
}

}  // namespace game
