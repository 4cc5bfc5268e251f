/*
 * Passes a label's text, colour and reset on to its view when it has one, and turns a left click
 * into a call of the owner's action with the label's position.
 */
#include "game/menu/options/SelectableLabel.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::options {

void SelectableLabel::SetText(std::string_view text) {
    if (view != nullptr)
        UiExtensions::SetTextSafe(view->GetText(), text);
}

void SelectableLabel::SetHighlighted(bool highlighted) {
    if (view != nullptr)
        UiExtensions::SetColorSafe(
            view->GetText(),
            UiColorTable::GetColor(highlighted ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void SelectableLabel::Reset() {
    if (view != nullptr)
        view->Reset();
}

void SelectableLabel::Click() {
    if (clicked) {
        // A copy: the action may rewire the labels of its list.
        const std::function<void(std::int32_t)> action = clicked;
        action(position);
    }
}

// Other buttons are ignored. No view is needed here, so a label without one still reports its
// position.
void SelectableLabel::OnPointerClick(const eng::PointerEventData& event) {
    if (event.button == eng::PointerEventData::InputButton::Left)
        Click();
}

}  // namespace game::options
