/*
 * Opens a popup with two options and passes each setting on to the option's button. Text and
 * action, look, and interactable state go through separate calls, so a caller that wants an option
 * both grey and unclickable has to make two of them.
 */
#include "game/menu/popups/TwoOptionPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/AnswerButtons.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void TwoOptionPopup::Open() {
    ShowAndLock();
    // This follows ShowAndLock so that the content object ends up hidden whatever that call did to
    // it.
    UiExtensions::SetObjectActive(panelContent(), false);
}

void TwoOptionPopup::ResetCursor() {
    if (!cursor)
        return;
    cursor->SetIndex(0);
    cursor->SetDimmed(false);
}

void TwoOptionPopup::SetFirstOption(const std::string& label, Action action, bool flag) {
    // Stored even when there is no first option button, so firstOptionFlag() reflects the latest
    // call either way.
    firstOptionFlag_ = flag;
    if (firstOption)
        firstOption->Bind(label, std::move(action));
}

void TwoOptionPopup::SetSecondOption(const std::string& label, Action action) {
    if (secondOption)
        secondOption->Bind(label, std::move(action));
}

void TwoOptionPopup::SetFirstOptionLook(bool enabled) {
    AnswerButtons::SetLook(firstOption.get(), enabled);
}

void TwoOptionPopup::SetSecondOptionLook(bool enabled) {
    AnswerButtons::SetLook(secondOption.get(), enabled);
}

void TwoOptionPopup::SetFirstOptionInteractable(bool on) {
    AnswerButtons::SetInteractable(firstOption.get(), on);
}

void TwoOptionPopup::SetSecondOptionInteractable(bool on) {
    AnswerButtons::SetInteractable(secondOption.get(), on);
}

}  // namespace game
