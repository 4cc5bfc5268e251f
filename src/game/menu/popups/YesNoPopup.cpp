/*
 * Opening stores both answers in one handler, rewires the two buttons to it and only then
 * activates the popup. A click comes back through Choose, which runs the matching action. Without
 * a view the handler is still stored and the popup still activated, so Choose works for other
 * input too.
 */
#include "game/menu/popups/YesNoPopup.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/YesNoPopupView.h"
#include "game/ui/managers/UiTextLayout.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void YesNoPopup::Initialize() {
    if (YesNoPopupView* parts = view.get())
        parts->Reset();
}

void YesNoPopup::Open(const std::string& title, const std::string& message, Action onConfirm,
                      Action onCancel) {
    // Both actions move into the handler, which owns them from here on. An empty action makes its
    // answer do nothing.
    choiceHandler_ = [confirm = std::move(onConfirm), cancel = std::move(onCancel)](std::int32_t choice) {
        const Action& action = choice == kConfirmChoice ? confirm : cancel;
        if (action)
            action();
    };
    YesNoPopupView* parts = view.get();
    if (parts != nullptr) {
        eng::Ref<YesNoPopup> self(this);
        const auto wire = [&self](eng::Button* button, eng::Text* caption, const char* key,
                                  std::int32_t choice) {
            if (button == nullptr)
                return;
            // Without this a second Open would leave two listeners on the button, and one click
            // would answer twice.
            button->onClick.RemoveAllListeners();
            UiViewUtil::SetTextByKeyFormatted(caption, key);
            button->onClick.AddListener([self, choice] {
                if (self)
                    self->Choose(choice);
            });
        };
        wire(parts->cancelButton.get(), parts->cancelLabel.get(), kCancelKey, kCancelChoice);
        wire(parts->confirmButton.get(), parts->confirmLabel.get(), kConfirmKey, kConfirmChoice);
        UiTextLayout::ArrangePopupTexts(parts->title.get(), parts->message.get(), parts->firstLabel.get(),
                                        parts->secondLabel.get(), parts->thirdLabel.get(), title, message);
    }
    UiExtensions::SetComponentActive(this, true);
}

void YesNoPopup::Choose(std::int32_t choice) const {
    // Before the first Open the handler is empty, and calling an empty std::function throws.
    if (choiceHandler_)
        choiceHandler_(choice);
}

}  // namespace game
