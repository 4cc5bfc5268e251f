/*
 * Brings the prompt's parts to a blank, visible state and fills in its texts. Reset hides
 * everything before showing it again, which clears what an earlier use left behind. The window
 * then writes through SetMessageText and SetLabel, which change text only and leave visibility
 * alone.
 */
#include "game/ui/widgets/TwoChoiceWindowView.h"

#include "engine/core/GameObject.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void TwoChoiceWindowView::Reset() {
    // Has to come first: it restores the label colours, and run last it would leave the window
    // hidden.
    HideAll();
    ShowMessage("");
    ShowOptions();
    ShowLabels();
}

void TwoChoiceWindowView::HideAll() {
    // Only hidden here; the old message text stays until ShowMessage or SetMessageText replaces
    // it.
    UiExtensions::SetComponentActive(messageLabel.get(), false);
    for (const eng::Ref<eng::GameObject>& choice : choices)
        UiExtensions::SetObjectActive(choice.get(), false);
    for (const eng::Ref<eng::Text>& label : choiceLabels) {
        UiExtensions::SetComponentActive(label.get(), false);
        UiExtensions::SetTextSafe(label.get(), "");
        UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    }
}

void TwoChoiceWindowView::ShowOptions() {
    for (const eng::Ref<eng::GameObject>& choice : choices)
        UiExtensions::SetObjectActive(choice.get(), true);
}

void TwoChoiceWindowView::ShowLabels() {
    for (const eng::Ref<eng::Text>& label : choiceLabels) {
        UiExtensions::SetComponentActive(label.get(), true);
        UiExtensions::SetTextSafe(label.get(), "");
    }
}

void TwoChoiceWindowView::SetLabel(std::size_t index, const std::string& text) {
    if (index < choiceLabels.size())
        UiExtensions::SetTextSafe(choiceLabels[index].get(), text);
}

void TwoChoiceWindowView::SetMessageText(const std::string& text) {
    UiExtensions::SetTextSafe(messageLabel.get(), text);
}

void TwoChoiceWindowView::ShowMessage(const std::string& text) {
    UiExtensions::SetComponentActive(messageLabel.get(), true);
    SetMessageText(text);
}

}  // namespace game
