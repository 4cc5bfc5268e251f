/*
 * Each setter hands one prefab part to the shared UI helpers, or tests the part itself where it
 * calls into it directly. Text and visibility are separate states, and a few setters change both,
 * so the order of calls decides what ends up shown. The button actions live in the labelled
 * buttons, from which ClearListeners drops them.
 */
#include "game/ui/widgets/ButtonPopup.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

void ButtonPopup::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
    // Tests the label's present text, not the argument: a sub-caption filled earlier stays
    // visible, and one filled later is shown again by SetSubCaption.
    if (subCaption && subCaption->text().empty())
        UiExtensions::SetComponentActive(subCaption.get(), false);
}

const std::string* ButtonPopup::GetCaption() const {
    // Points at the label's string, not at a copy; copy it to keep it across a later SetCaption.
    return caption ? &caption->text() : nullptr;
}

void ButtonPopup::SetSubCaption(const std::string& text) {
    UiExtensions::SetTextSafe(subCaption.get(), text);
    UiExtensions::SetComponentActive(subCaption.get(), true);
}

const std::string* ButtonPopup::GetSubCaption() const {
    return subCaption ? &subCaption->text() : nullptr;
}

void ButtonPopup::SetMessage(const std::string& text) {
    if (text.empty())
        UiExtensions::SetComponentActive(message.get(), false);
    // Written for empty text too, so a later SetMessageActive(true) doesn't bring back the old
    // message.
    IconTextMarkup::SetTextStripped(message.get(), text, true);
}

void ButtonPopup::ShowMessage(const std::string& text) {
    // Shown first, so that an empty text can still end with the view hidden by SetMessage.
    UiExtensions::SetComponentActive(message.get(), true);
    SetMessage(text);
}

void ButtonPopup::SetMessageColor(std::uint32_t packedColour) {
    if (message)
        message->SetColor(packedColour);
}

void ButtonPopup::SetMessageActive(bool active) {
    UiExtensions::SetComponentActive(message.get(), active);
}

void ButtonPopup::SetFirstButton(const std::string& label, Action action) {
    if (firstButton)
        firstButton->Bind(label, std::move(action));
}

void ButtonPopup::SetSecondButton(const std::string& label, Action action) {
    if (secondButton)
        secondButton->Bind(label, std::move(action));
}

void ButtonPopup::SetFirstButtonActive(bool active) {
    UiExtensions::SetComponentActive(firstButton.get(), active);
}

void ButtonPopup::SetSecondButtonActive(bool active) {
    UiExtensions::SetComponentActive(secondButton.get(), active);
}

void ButtonPopup::SetExtraActive(bool active) {
    UiExtensions::SetComponentActive(extra.get(), active);
}

void ButtonPopup::ClearListeners() {
    for (const eng::Ref<LabeledButton>& target : {secondButton, firstButton})
        if (target && target->button)
            target->button->onClick.RemoveAllListeners();
}

}  // namespace game
