/*
 * Passes clicks on the view's button on to a replaceable callback and spreads display changes over
 * the view's parts. Initialize binds the button, and Setup may then change the index and callback
 * freely, because the listener goes through OnClick and reads both at click time.
 */
#include "game/menu/popups/FormationSlotRow.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/menu/popups/FormationSlotView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game {

void FormationSlotRow::Initialize() {
    if (!view)
        return;
    view->Clear();
    if (view->button && view->button->button) {
        // The listener holds a Ref and tests it on every click. A second Initialize would add a
        // second listener and report each click twice.
        const eng::Ref<FormationSlotRow> self(this);
        view->button->button->onClick.AddListener([self] {
            if (self)
                self->OnClick();
        });
    }
}

void FormationSlotRow::Setup(std::int32_t index, Callback callback) {
    index_ = index;
    callback_ = std::move(callback);
}

void FormationSlotRow::OnClick() {
    if (callback_) {
        // The copy keeps the running function intact if the callback calls Setup on this row and
        // so replaces callback_.
        const Callback copy = callback_;
        copy(index_);
    }
}

void FormationSlotRow::SetCharacter(const OwnedCharacter* character) {
    if (!view)
        return;
    ConditionDisplay* graphic = view->graphic.get();
    // Without a sprite row no frame is set, but the graphic is still switched on or off by whether
    // there is a character.
    if (character != nullptr && graphic != nullptr && graphic->GetRow() != nullptr)
        graphic->GetRow()->SetFrame(character->GetCharacterId(), character->GetProgressId(), kAnimationKey,
                                    nullptr);
    UiExtensions::SetComponentActive(graphic, character != nullptr);
}

void FormationSlotRow::SetGraphicVisible(bool visible) {
    if (view)
        UiExtensions::SetComponentActive(view->graphic.get(), visible);
}

void FormationSlotRow::SetNumberVisible(bool visible) {
    if (view)
        UiExtensions::SetComponentActive(view->numberLabel.get(), visible);
}

void FormationSlotRow::SetNumber(std::int32_t number) {
    if (view)
        UiExtensions::SetTextSafe(view->numberLabel.get(), std::to_string(number));
}

void FormationSlotRow::SetHighlighted(bool on) {
    if (view && view->button)
        AnimatorUtil::SetBoolSafe(view->button->animator.get(), kHighlightParameter, on);
}

void FormationSlotRow::SetInteractable(bool on) {
    if (view && view->button && view->button->button)
        view->button->button->set_interactable(on);
}

eng::GameObject* FormationSlotRow::GetFrameObject() const {
    return view ? view->frame.get() : nullptr;
}

}  // namespace game
