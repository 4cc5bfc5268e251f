/*
 * Drives the header's title, its two mode marks and its button. After Setup both marks stay hidden
 * until SetMode picks one.
 */
#include "game/menu/items/OptionsHeader.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game::items {

void OptionsHeader::Setup(std::function<void()> action) {
    clickAction = std::move(action);
    // Clear hides the button, so ShowButton has to come after it.
    Clear();
    ShowButton();
    if (button) {
        const eng::Ref<OptionsHeader> self(this);
        // The listener reads clickAction when clicked, so an action assigned later takes effect
        // without binding again.
        button->Bind(FixedText::Get(kButtonPlace), [self] {
            if (self && self->clickAction)
                self->clickAction();
        });
    }
}

// The title is not part of this; it keeps its text until SetTitle.
void OptionsHeader::Clear() {
    UiExtensions::SetObjectActive(tabModeMark.get(), false);
    UiExtensions::SetObjectActive(pageModeMark.get(), false);
    if (button) {
        UiExtensions::SetTextSafe(button->label.get(), "");
        UiExtensions::SetObjectActive(button->gameObject(), false);
    }
}

void OptionsHeader::ShowButton() {
    if (!button)
        return;
    UiExtensions::SetTextSafe(button->label.get(), FixedText::Get(kButtonPlace));
    UiExtensions::SetObjectActive(button->gameObject(), true);
}

// Shows one mark and hides the other, so the two are not on together.
void OptionsHeader::SetMode(bool tabMode) {
    UiExtensions::SetObjectActive(tabModeMark.get(), tabMode);
    UiExtensions::SetObjectActive(pageModeMark.get(), !tabMode);
}

void OptionsHeader::SetTitle(const std::string& text) {
    UiExtensions::SetTextSafe(title.get(), text);
}

}  // namespace game::items
