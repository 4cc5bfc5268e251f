#include "game/ui/widgets/ChoicePopup.h"

#include <algorithm>

#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

namespace {
void Run(const ChoicePopup::Action& action) {
    if (action) {
        const ChoicePopup::Action copy = action;
        copy();
    }
}
}  // namespace

void ChoicePopup::SetMessage(const std::string& text) {
    UiExtensions::SetTextOrHide(message.get(), text);
}

void ChoicePopup::SetFirstOption(const std::string& label, Action action) {
    UiExtensions::SetTextSafe(firstOption.get(), label);
    firstAction_ = std::move(action);
}

void ChoicePopup::SetSecondOption(const std::string& label, Action action) {
    UiExtensions::SetTextSafe(secondOption.get(), label);
    secondAction_ = std::move(action);
}

void ChoicePopup::SetCursor(std::int32_t index) {
    cursor_ = std::clamp(index, 0, 1);
}

void ChoicePopup::Decide() {
    Run(cursor_ == 0 ? firstAction_ : secondAction_);
}

void ChoicePopup::Tick() {
    if (!shown() || !InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    if (input.IsInput(InputAction::Up) || input.IsInput(InputAction::Down))
        SetCursor(1 - cursor_);
    if (input.IsInput(InputAction::Decide))
        Decide();
    else if (input.IsInput(InputAction::Cancel))
        Run(secondAction_);
}

}  // namespace game
