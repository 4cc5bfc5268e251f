/*
 * Fills one choice row, recolours it and forwards its clicks. Setup stores the entry and action,
 * then rebuilds the row's look from a blank state before hooking up the button. A click runs the
 * stored action with the entry's kind and then sets the animator's marked flag, which Reset leaves
 * untouched.
 */
#include "game/menu/popups/SlotChoiceRow.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void SlotChoiceRow::Setup(const SlotChoiceEntry& entry, KindAction callback) {
    onClick_ = std::move(callback);
    entry_ = entry;
    // Cleared together with the colour that Reset restores. A stale true here would make the next
    // SetHighlighted(true) return early and leave the label in the normal colour.
    highlighted_ = false;
    // Must precede the next three calls, because it hides the label and anchor and blanks the
    // text.
    Reset();
    ShowLabel();
    ShowAnchor();
    SetText(entry_.text);
    AddClickListener();
}

void SlotChoiceRow::Reset() {
    UiViewUtil::HideObject(cursorAnchor.get());
    UiViewUtil::Hide(mainLabel.get());
    UiExtensions::SetTextSafe(mainLabel.get(), "");
    UiExtensions::SetColorSafe(mainLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    // The second label stays shown: only its text and colour are reset.
    UiExtensions::SetTextSafe(secondLabel.get(), "");
    UiExtensions::SetColorSafe(secondLabel.get(), UiColorTable::GetColor(UiColorTable::kCaption));
}

void SlotChoiceRow::SetText(const std::string& text) {
    UiViewUtil::SetText(mainLabel.get(), text);
}

void SlotChoiceRow::SetSecondText(const std::string& text) {
    UiViewUtil::SetText(secondLabel.get(), text);
}

void SlotChoiceRow::ShowLabel() {
    UiViewUtil::Show(mainLabel.get());
}

void SlotChoiceRow::ShowAnchor() {
    UiViewUtil::ShowObject(cursorAnchor.get());
}

void SlotChoiceRow::SetHighlighted(bool highlighted) {
    if (highlighted == highlighted_)
        return;
    SetHighlightColour(highlighted);
    highlighted_ = highlighted;
}

void SlotChoiceRow::SetHighlightColour(bool highlighted) {
    UiExtensions::SetColorSafe(
        mainLabel.get(),
        UiColorTable::GetColor(highlighted ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void SlotChoiceRow::SetMarked(bool marked) {
    if (animator)
        AnimatorUtil::SetBoolSafe(animator.get(), kMarkedParameter, marked);
}

void SlotChoiceRow::SetActive(bool active) {
    gameObject()->SetActive(active);
    if (eng::GameObject* frameObject = frame.get())
        frameObject->SetActive(active);
}

void SlotChoiceRow::AddClickListener() {
    if (eng::Button* clickTarget = button.get())
        clickTarget->onClick.AddListener([this] { OnClick(); });
}

void SlotChoiceRow::OnClick() {
    if (onClick_) {
        // A copy: the action may set the row up again.
        const KindAction action = onClick_;
        action(entry_.kind);
    }
    // Runs last and without an action too, so the row ends up marked even when the action has set
    // it up again.
    SetMarked(true);
}

}  // namespace game
