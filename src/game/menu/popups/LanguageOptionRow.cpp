/*
 * Shows one language as a clickable row and passes its languageId to the action given to Setup.
 * The label's colour carries the highlight, while the selected look is an animator flag backed by
 * selected_, so the two change independently.
 */
#include "game/menu/popups/LanguageOptionRow.h"

#include <utility>

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void LanguageOptionRow::Setup(ClickAction action) {
    clickAction_ = std::move(action);
    if (label) {
        UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
        UiExtensions::SetComponentActive(label.get(), true);
        UiViewUtil::SetText(label.get(), LanguageCodes::GetDisplayName(languageId));
    }
    AddClickListener();
}

void LanguageOptionRow::AddClickListener() {
    // The click handler holds a checked reference instead of a bare this, so a click that arrives
    // after the row is gone does nothing.
    const eng::Ref<LanguageOptionRow> self(this);
    LabeledButton::BindClick(button.get(), [self] {
        if (self)
            self->OnClick();
    });
}

void LanguageOptionRow::SetSelected(bool selected) {
    if (animator)
        AnimatorUtil::SetBoolSafe(animator.get(), kSelectedParameter, selected);
    selected_ = selected;
}

// Sends the stored flag to the animator again without changing it.
void LanguageOptionRow::ApplySelectedFlag() {
    AnimatorUtil::SetBoolSafe(animator.get(), kSelectedParameter, selected_);
}

void LanguageOptionRow::SetHighlighted(bool highlighted) {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(highlighted ? UiColorTable::kHighlight
                                                                               : UiColorTable::kNormalText));
}

void LanguageOptionRow::OnClick() {
    if (clickAction_)
        clickAction_(languageId);
}

}  // namespace game
