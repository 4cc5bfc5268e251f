/*
 * Shows a question with two answers and routes their clicks to one handler as 1 or 2. The
 * selection has no field of its own: it is the active state of the two look objects, written by
 * SelectChoice and read by IsSelected. A click does not change it by itself; that is left to the
 * handler.
 */
#include "game/menu/popups/TwoChoicePanel.h"

#include <utility>

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
eng::Text* LabelOf(const eng::Ref<LabeledButton>& button) {
    return button ? button->label.get() : nullptr;
}
}  // namespace

void TwoChoicePanel::Reset() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    UiViewUtil::ResetLabel(title.get(), normal);
    UiViewUtil::ResetLabel(LabelOf(firstChoice), normal);
    UiViewUtil::ResetLabel(LabelOf(secondChoice), normal);
    UiExtensions::SetObjectActive(firstSelected.get(), false);
    UiExtensions::SetObjectActive(secondSelected.get(), false);
    UiExtensions::SetObjectActive(root.get(), true);
}

void TwoChoicePanel::SelectChoice(std::int32_t choice, bool selected) {
    eng::GameObject* chosen = choice == 1 ? firstSelected.get() : secondSelected.get();
    eng::GameObject* other = choice == 1 ? secondSelected.get() : firstSelected.get();
    // Deselecting touches just the chosen look, so both can be off: after choice 2 is selected and
    // then deselected, neither is selected.
    UiExtensions::SetObjectActive(chosen, selected);
    if (selected)
        UiExtensions::SetObjectActive(other, false);
}

bool TwoChoicePanel::IsSelected(std::int32_t choice) const {
    const eng::GameObject* look = choice == 1 ? firstSelected.get() : secondSelected.get();
    return look != nullptr && look->activeSelf();
}

void TwoChoicePanel::SetClickHandlers(MenuCursor* cursor, ChoiceAction handler) {
    cursor_ = cursor;
    handler_ = std::move(handler);
    // The listener reads handler_ when the click arrives, so a handler set later is the one that
    // runs, and an empty one makes the click do nothing. It captures the panel, which must still
    // exist at that time.
    const auto bind = [this](const eng::Ref<LabeledButton>& button, std::int32_t choice) {
        if (button)
            LabeledButton::BindClick(button->button.get(), [this, choice] {
                if (handler_)
                    handler_(choice);
            });
    };
    bind(firstChoice, 1);
    bind(secondChoice, 2);
}

void TwoChoicePanel::SetChoiceTexts(bool showMarker, const std::string& first, const std::string& second) {
    UiExtensions::SetObjectActive(marker.get(), showMarker);
    for (const auto& [button, text] :
         {std::pair{LabelOf(firstChoice), &first}, {LabelOf(secondChoice), &second}}) {
        UiExtensions::SetComponentActive(button, true);
        UiViewUtil::SetText(button, *text);
    }
}

void TwoChoicePanel::SetTitle(const std::string& text) {
    UiExtensions::SetComponentActive(title.get(), true);
    UiViewUtil::SetText(title.get(), text);
}

// This class does not bind it to the clicks: the handler passed to SetClickHandlers has to lead
// here for choiceAction to run.
void TwoChoicePanel::ReportChoice(std::int32_t choice) {
    if (choiceAction)
        choiceAction(choice);
}

}  // namespace game
