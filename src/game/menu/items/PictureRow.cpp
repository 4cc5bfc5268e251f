/*
 * Fills one list row with a picture entry and hands that entry back when the row's button is
 * clicked. Setup comes first, since it empties the texts SetEntry fills and binds the button to
 * OnClick.
 */
#include "game/menu/items/PictureRow.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game {

void PictureRow::Setup(ClickAction action) {
    clickAction_ = std::move(action);
    UiExtensions::SetTextSafe(numberText.get(), "");
    UiExtensions::SetTextSafe(titleText.get(), "");
    BindClick();
}

void PictureRow::BindClick() {
    eng::Button* target = button.get();
    if (target == nullptr)
        return;
    target->onClick.RemoveAllListeners();
    // A button that outlives its row reports nothing.
    target->onClick.AddListener([self = eng::Ref<PictureRow>(this)] {
        if (PictureRow* row = self.get())
            row->OnClick();
    });
}

void PictureRow::SetEntry(const PictureEntry& entry) {
    entry_ = entry;
    // Pads with zeros to two digits without cutting longer numbers: id 7 shows as 07, id 123 as
    // 123.
    UiExtensions::SetTextSafe(numberText.get(), fmt::format(fmt::runtime(kNumberFormat), entry.id));
    UiExtensions::SetTextSafe(titleText.get(), entry.title);
}

void PictureRow::SetSelected(bool selected) {
    AnimatorUtil::SetBoolSafe(animator.get(), kSelectedParameter, selected);
}

void PictureRow::OnClick() {
    if (clickAction_) {
        // Runs from a copy, so the action may call Setup and replace clickAction_ while it is
        // still running.
        const ClickAction action = clickAction_;
        action(entry_);
    }
}

}  // namespace game
