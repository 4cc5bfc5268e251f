#include "game/menu/owned/SaveSlotPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/state/save/SaveManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"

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
    owned::SaveSlotRow* slotRow = row.get();
    if (slotRow == nullptr)
        return;
    const auto messageText = [](std::int32_t place) {
        return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                           : std::string();
    };
    const bool special = slot == SaveManager::kSpecialSlotA || slot == SaveManager::kSpecialSlotB;
    if (special) {
        slotRow->SetCaption(messageText(slot == SaveManager::kSpecialSlotA ? MessageKeys::SlotSpecialA
                                                                           : MessageKeys::SlotSpecialB));
        slotRow->SetNumberVisible(false);
    } else {
        slotRow->SetCaption(messageText(MessageKeys::SlotCaption));
        slotRow->SetNumber(std::to_string(slot));
        slotRow->SetNumberVisible(true);
    }
    slotRow->SetHighlight(true, 0);
}

void SaveSlotPopup::ShowRecord(const SaveSlotRecord& shown) {
    record_ = shown;
    if (row)
        row->SetRecord(shown);
}

void SaveSlotPopup::SetMessageText(const std::string& text) {
    UiExtensions::SetTextSafe(message.get(), text);
}

void SaveSlotPopup::SetQuestionText(const std::string& text) {
    UiExtensions::SetTextSafe(question.get(), text);
}

void SaveSlotPopup::SetNoteText(const std::string& text) {
    UiExtensions::SetTextSafe(third.get(), text);
}

void SaveSlotPopup::SetRowVisible(bool visible) {
    if (row)
        UiExtensions::SetObjectActive(row->gameObject(), visible);
    UiExtensions::SetObjectActive(slotView.get(), visible);
}

void SaveSlotPopup::SetQuestionVisible(bool visible) {
    UiExtensions::SetComponentActive(question.get(), visible);
}

void SaveSlotPopup::SetNoteVisible(bool visible) {
    UiExtensions::SetComponentActive(third.get(), visible);
}

void SaveSlotPopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void SaveSlotPopup::Click(std::int32_t option) {
    if (option < 0 || option > 1 || (option == 0 && !FirstVisible()))
        return;
    PlaySe(kDecideSound);
    if (option == cursor_) {
        Run(option == 0 ? firstAction_ : secondAction_);
        return;
    }
    cursor_ = option;
}

void SaveSlotPopup::StepCursor() {
    const bool left = InputManager::Instance()->IsHeld(InputAction::Left);
    const bool right = InputManager::Instance()->IsHeld(InputAction::Right);
    if (!left && !right)
        return;
    // Two options wrap both ways: either key moves to the other one.
    cursor_ = 1 - cursor_;
    PlaySe(kDecideSound);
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
    if (FirstVisible()) {
        const bool fresh = input.IsInput(InputAction::Left) || input.IsInput(InputAction::Right);
        if (fresh)
            repeatTimer_.Reset();
        repeatTimer_.Tick([this] { StepCursor(); }, fresh ? 0.0f : RepeatTimer::kStartInterval, 0.0f, 0.0f);
        if (input.IsInput(InputAction::Up) || input.IsInput(InputAction::Down))
            cursor_ = 1 - cursor_;
    } else {
        cursor_ = 1;
    }
    if (input.IsInput(InputAction::Decide)) {
        PlaySe(kDecideSound);
        Decide();
    } else if (input.IsInput(InputAction::Cancel)) {
        Run(secondAction_);
        PlaySe(kCancelSound);
    }
}

std::vector<MessageRequest> SaveSlotPopup::GuideRequests() {
    return {
        MessageRequest(MessageKeys::At(MessageKeys::GuideSelect), 0, {&InputAction::Up, &InputAction::Down}),
        MessageRequest(MessageKeys::At(MessageKeys::GuideDecide), 0, {&InputAction::Decide})};
}

std::vector<MessageRequest> SaveSlotPopup::BuildKeyGuide() {
    return {MessageRequest(MessageKeys::At(MessageKeys::GuideSelect), 0,
                           {&InputAction::Left, &InputAction::Right}),
            MessageRequest(MessageKeys::At(MessageKeys::GuideDecide), 0, {&InputAction::Decide}),
            MessageRequest(MessageKeys::At(MessageKeys::Back), 0, {&InputAction::Cancel})};
}

}  // namespace game
