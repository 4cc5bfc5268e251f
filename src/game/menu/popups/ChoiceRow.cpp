/*
 * Passes a button click to the action last given to Setup, together with the row's index. The
 * button listener is added once in Initialize and looks up the action at click time, so Setup can
 * be called again without touching the button.
 */
#include "game/menu/popups/ChoiceRow.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/state/owned/GameRules.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void ChoiceRow::Initialize() {
    if (eng::Text* text = label.get()) {
        UiViewUtil::ResetLabel(text, UiColorTable::Get(UiColorTable::kNormalText));
        UiViewUtil::Show(text);
    }
    // Each call adds another listener, so Initialize should run once per row; a second run would
    // make one click act twice.
    if (eng::Button* clickTarget = button.get())
        clickTarget->onClick.AddListener([this] { OnClick(); });
}

void ChoiceRow::Setup(std::int32_t rowIndex, const std::string& text, IndexAction callback) {
    index_ = rowIndex;
    UiViewUtil::SetText(label.get(), GameRules::FormatText(text));
    onClick_ = std::move(callback);
}

void ChoiceRow::SetSelected(bool selected) {
    if (animator)
        AnimatorUtil::SetBoolSafe(animator.get(), kSelectedParameter, selected);
}

void ChoiceRow::OnClick() {
    if (onClick_) {
        // A copy: the action may set the row up again.
        const IndexAction action = onClick_;
        action(index_);
    }
}

}  // namespace game
