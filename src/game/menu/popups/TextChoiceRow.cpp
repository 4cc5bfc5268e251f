#include "game/menu/popups/TextChoiceRow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::popups {

void TextChoiceRow::Setup(const std::string& text, TextAction callback) {
    onClick_ = std::move(callback);
    Clear();
    ShowLabel();
    ShowIcon();
    SetValue(text);
    AddClickListener();
}

void TextChoiceRow::SetValue(const std::string& text) {
    value_ = text;
    UiExtensions::SetTextSafe(label.get(), text);
}

std::string TextChoiceRow::GetLabelText() const {
    return label ? label->text() : std::string();
}

void TextChoiceRow::AddClickListener() {
    if (eng::Button* clickTarget = button.get())
        clickTarget->onClick.AddListener([this] { OnClick(); });
}

void TextChoiceRow::SetMarked(bool marked) {
    AnimatorUtil::SetBoolSafe(animator.get(), kMarkedParameter, marked);
    marked_ = marked;
}

void TextChoiceRow::SetSelected(bool selected) {
    AnimatorUtil::SetBoolSafe(animator.get(), kSelectedParameter, selected);
    selected_ = selected;
}

void TextChoiceRow::SetInteractable(bool interactable) {
    if (eng::Button* clickTarget = button.get())
        clickTarget->set_enabled(interactable);
}

void TextChoiceRow::Clear() {
    UiViewUtil::HideObject(icon.get());
    UiViewUtil::Hide(label.get());
    UiExtensions::SetTextSafe(label.get(), "");
    SetHighlighted(false);
}

void TextChoiceRow::ShowLabel() {
    UiViewUtil::Show(label.get());
}

void TextChoiceRow::ShowIcon() {
    UiViewUtil::ShowObject(icon.get());
}

void TextChoiceRow::SetHighlighted(bool highlighted) {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(highlighted ? UiColorTable::kHighlight
                                                                               : UiColorTable::kNormalText));
}

void TextChoiceRow::OnClick() {
    if (onClick_) {
        // A copy: the action may set the row up again.
        const TextAction action = onClick_;
        action(value_);
    }
}

}  // namespace game::popups
