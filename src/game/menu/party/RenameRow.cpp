/*
 * Passes a member's name, face and selected look on to the row's view, and a click on the view's
 * button on to the screen's callback; without a view there is nothing to draw or bind.
 */
#include "game/menu/party/RenameRow.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/party/RenameRowView.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

void RenameRow::Reset() {
    if (RenameRowView* parts = view.get())
        parts->Replay();
    BindClick();
}

void RenameRow::SetName(const std::string& text) {
    if (const RenameRowView* parts = view.get())
        UiExtensions::SetTextSafe(parts->nameText.get(), text);
}

void RenameRow::SetFace(eng::Sprite* sprite) {
    if (const RenameRowView* parts = view.get())
        UiExtensions::SetSpriteSafe(parts->faceImage.get(), sprite);
}

void RenameRow::SetSelected(bool on) {
    if (const RenameRowView* parts = view.get())
        AnimatorUtil::SetBoolSafe(parts->animator.get(), kSelectedParameter, on);
    // Set even without a view, so the flag follows the last request and not what the animator
    // shows.
    selectedFlag = on ? 1 : 0;
}

void RenameRow::BindClick() {
    const RenameRowView* parts = view.get();
    if (parts == nullptr)
        return;
    // The handler holds a reference that it tests first, so a click after the row is gone does
    // nothing.
    LabeledButton::BindClick(parts->button.get(), [self = eng::Ref<RenameRow>(this)] {
        if (self)
            self->OnClick();
    });
}

void RenameRow::OnClick() {
    if (onClick)
        onClick(character_);
}

}  // namespace game
