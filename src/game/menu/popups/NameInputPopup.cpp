/*
 * Fills a text prompt's labels and binds its buttons. The first two buttons click through handlers
 * that look up a stored action, so their setters may be called before or after Setup, while the
 * third and plain buttons are bound straight to the action they are given.
 */
#include "game/menu/popups/NameInputPopup.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/managers/TextInputService.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// The pointer leads to the label's own string, so it is good only while the label lives and its
// text is unchanged; a caller that keeps the text copies it. Null means no live label, which
// differs from an empty text.
const std::string* NullableTextOf(const eng::Text* label) {
    return eng::Alive(label) ? &label->text() : nullptr;
}

}  // namespace

const std::string* NameInputPopup::GetNote() const {
    return NullableTextOf(note.get());
}

const std::string* NameInputPopup::GetCaption() const {
    return NullableTextOf(caption.get());
}

const std::string* NameInputPopup::GetValue() const {
    return NullableTextOf(value.get());
}

void NameInputPopup::SetNote(const std::string& text) {
    UiExtensions::SetTextSafe(note.get(), text);
}

void NameInputPopup::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

void NameInputPopup::SetValue(const std::string& text) {
    UiExtensions::SetTextSafe(value.get(), text);
}

void NameInputPopup::Setup() {
    eng::Text* thirdLabel = thirdButton ? thirdButton->label.get() : nullptr;
    UiViewUtil::ResetLabel(thirdLabel, UiColorTable::Get(UiColorTable::kNormalText));
    // Hidden before the rule is asked, so a repeated Setup hides the button again once the rule
    // has turned false.
    UiExtensions::SetComponentActive(thirdButton.get(), false);
    if (thirdButtonRule && thirdButtonRule()) {
        UiExtensions::SetComponentActive(thirdLabel, true);
        UiExtensions::SetComponentActive(thirdButton.get(), true);
        UiViewUtil::SetTextByKey(thirdLabel, MessageKeys::At(kThirdButtonKey));
    }
    // The click handlers test this reference first, so a click delivered after the popup is
    // destroyed runs nothing.
    const eng::Ref<NameInputPopup> self(this);
    if (firstButton)
        LabeledButton::BindClick(firstButton->button.get(), [self] {
            if (self)
                self->OnFirstButton();
        });
    if (secondButton)
        LabeledButton::BindClick(secondButton->button.get(), [self] {
            if (self)
                self->OnSecondButton();
        });
    UiExtensions::SetComponentActive(extra.get(), true);
}

void NameInputPopup::SetFirstButton(const std::string& label, Action action) {
    if (firstButton)
        UiExtensions::SetTextSafe(firstButton->label.get(), label);
    // Stored even without the button widget, so a direct call of OnFirstButton still runs it.
    firstAction_ = std::move(action);
}

void NameInputPopup::SetSecondButton(const std::string& label, Action action) {
    if (secondButton)
        UiExtensions::SetTextSafe(secondButton->label.get(), label);
    secondAction_ = std::move(action);
}

void NameInputPopup::SetThirdButtonAction(Action action) {
    // Nothing is stored here: without a third button the action is dropped.
    if (thirdButton)
        LabeledButton::BindClick(thirdButton->button.get(), std::move(action));
}

void NameInputPopup::SetPlainButtonAction(Action action) {
    LabeledButton::BindClick(plainButton.get(), std::move(action));
}

void NameInputPopup::OnFirstButton() {
    // A click during a pending entry is dropped, not queued, so the player has to press again
    // afterwards. With no service there is nothing to wait for and the action runs.
    if (TextInputService::HasInstance() && TextInputService::Instance()->IsBusy())
        return;
    if (firstAction_)
        firstAction_();
}

void NameInputPopup::OnSecondButton() {
    // Not held back by the text entry service: this answer works even while an entry is pending.
    if (secondAction_)
        secondAction_();
}

}  // namespace game
