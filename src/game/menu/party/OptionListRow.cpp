/*
 * Passes the option picker's calls on to the row's cell and animator. The highlight and mark flags
 * are also kept here, while the name, colour and other marks go straight to the cell and are lost
 * without one. BindClick clears the cell, so it has to run before the row is filled.
 */
#include "game/menu/party/OptionListRow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/party/KindCell.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

void OptionListRow::BindClick() {
    KindCell* parts = view.get();
    if (parts == nullptr)
        return;
    parts->Clear();
    if (parts->button) {
        parts->button->onClick.RemoveAllListeners();
        // The callback and optionId are read at click time, so both may be set after binding and a
        // reused row needs just a new id. The listener holds a bare pointer to the row, which must
        // outlive it.
        parts->button->onClick.AddListener([this] {
            if (clickCallback)
                clickCallback(optionId);
        });
    }
}

void OptionListRow::SetName(const std::string& text) {
    if (KindCell* parts = view.get())
        parts->SetName(text);
}

void OptionListRow::SetHighlighted(bool on) {
    highlighted_ = on;
    AnimatorUtil::SetBoolSafe(animator.get(), kHighlightParameter, on);
}

void OptionListRow::SetMarked(bool on) {
    marked_ = on;
    AnimatorUtil::SetBoolSafe(animator.get(), kMarkParameter, on);
}

void OptionListRow::SetColor(std::uint32_t packedColour) {
    if (KindCell* parts = view.get(); parts != nullptr && parts->nameLabel)
        parts->nameLabel->SetColor(packedColour);
}

void OptionListRow::SetUsableVisible(bool visible) {
    if (KindCell* parts = view.get())
        parts->SetUsableMark(visible);
}

void OptionListRow::SetHeldVisible(bool visible) {
    if (KindCell* parts = view.get())
        parts->SetHeldMark(visible);
}

void OptionListRow::SetInteractable(bool on) {
    if (KindCell* parts = view.get(); parts != nullptr && parts->button)
        parts->button->set_interactable(on);
}

eng::GameObject* OptionListRow::Anchor() const {
    return view ? view->anchor.get() : nullptr;
}

eng::GameObject* OptionListRow::AlternateAnchor() const {
    return view ? view->alternateAnchor.get() : nullptr;
}

}  // namespace game
