#include "game/menu/owned/SaveSlotPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/state/save/SaveManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

namespace {
void Run(const SaveSlotPopup::Action& action) {
    if (action) {
        const SaveSlotPopup::Action copy = action;
        copy();
    }
}
}  // namespace

void SaveSlotPopup::Reset() {
    record_.reset();
    firstAction_ = nullptr;
    secondAction_ = nullptr;
    cursor_ = 0;
}

void SaveSlotPopup::SetFirstOption(const std::string& label, Action action) {
    UiExtensions::SetTextSafe(option0.get(), label);
    firstAction_ = std::move(action);
}

void SaveSlotPopup::SetSecondOption(const std::string& label, Action action) {
    UiExtensions::SetTextSafe(option1.get(), label);
    secondAction_ = std::move(action);
}

void SaveSlotPopup::SetFirstOptionVisible(bool visible) {
    UiExtensions::SetComponentActive(option0.get(), visible);
    if (!visible)
        cursor_ = 1;
}

void SaveSlotPopup::SetSlotKind(std::int32_t slot) {
    std::string caption = std::to_string(slot);
    if (slot == SaveManager::kSpecialSlotA)
        caption = "A";
    else if (slot == SaveManager::kSpecialSlotB)
        caption = "B";
    UiExtensions::SetTextSafe(slotCaption.get(), caption);
}

bool SaveSlotPopup::FirstVisible() const {
    return !option0 || option0->gameObject()->activeSelf();
}

void SaveSlotPopup::Decide() {
    Run(cursor_ == 0 && FirstVisible() ? firstAction_ : secondAction_);
}

void SaveSlotPopup::Refresh() {
    if (!gameObject()->activeInHierarchy() || !InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    if ((input.IsInput(InputAction::Up) || input.IsInput(InputAction::Down)) && FirstVisible())
        cursor_ = 1 - cursor_;
    if (input.IsInput(InputAction::Decide))
        Decide();
}

std::vector<MessageRequest> SaveSlotPopup::GuideRequests() {
    return {
        MessageRequest(MessageKeys::At(MessageKeys::GuideSelect), 0, {&InputAction::Up, &InputAction::Down}),
        MessageRequest(MessageKeys::At(MessageKeys::GuideDecide), 0, {&InputAction::Decide})};
}

}  // namespace game
