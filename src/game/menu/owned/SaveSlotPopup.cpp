/*
 * Runs a popup with two options, a save slot row and several texts. Refresh is the per-frame
 * entry: it passes to HandleInput, which steps the cursor and runs the stored action of an option,
 * while clicks arrive through OnOptionClicked. The selected index lives in cursor_ once
 * CacheSecondOptionWidget has made it and in index_ otherwise, so code here reads it through
 * CursorIndex and sets it through SetIndex. Reset binds the clicks.
 */
#include "game/menu/owned/SaveSlotPopup.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/state/save/SaveManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

// Null stands both for an index out of range and for an empty reference, so callers need just one
// test.
ChoiceOption* SaveSlotPopup::OptionAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= options.size())
        return nullptr;
    return options[static_cast<std::size_t>(index)].get();
}

std::int32_t SaveSlotPopup::CursorIndex() const {
    return cursor_ ? cursor_->Index() : index_;
}

// Writes both places, so the selection holds whether or not a cursor exists yet.
void SaveSlotPopup::SetIndex(std::int32_t index) {
    index_ = index;
    if (cursor_)
        cursor_->SetIndex(index);
}

void SaveSlotPopup::CacheSecondOptionWidget() {
    if (options.size() < 2)
        throw eng::InvalidOperationException(fmt::format("SaveSlotPopup '{}' has {} options; it needs two",
                                                         gameObject()->name(), options.size()));
    ChoiceOption* second = OptionAt(1);
    if (MenuCursor* made =
            MenuCursor::Create(second != nullptr ? second->cursorAnchor.get() : nullptr, false)) {
        // The new cursor takes over an index chosen before it existed. When none could be made,
        // the old cursor_ stays and index_ goes on serving as the selection.
        cursor_ = made;
        cursor_->SetIndex(index_);
    }
}

void SaveSlotPopup::Reset() {
    BindOptionClicks();
    SlotPopupParts::ResetRow(row.get());
}

// Fills two places: the popup's own caption, "7" for slot 7 and "A" or "B" for the special slots,
// and the row's caption and number, where special slots hide the number.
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
    slotRow->SetCaption(SlotPopupParts::SlotCaption(slot));
    if (SlotPopupParts::IsSpecialSlot(slot)) {
        slotRow->SetNumberVisible(false);
    } else {
        slotRow->SetNumber(std::to_string(slot));
        slotRow->SetNumberVisible(true);
    }
    // The popup has a single row, so it is highlighted as the cursor row of a save list (mode 0)
    // would be.
    slotRow->SetHighlight(true, 0);
}

void SaveSlotPopup::SetRecord(const SaveSlotRecord& record) {
    if (row)
        row->SetRecord(record);
}

void SaveSlotPopup::SetCurrentGame(const UserDataManager& userData) {
    if (row)
        row->SetCurrentGame(userData);
}

void SaveSlotPopup::SetFirstOption(const std::string& label, Action action) {
    if (ChoiceOption* option = OptionAt(0))
        UiExtensions::SetTextSafe(option->label.get(), label);
    firstAction_ = std::move(action);
}

void SaveSlotPopup::SetSecondOption(const std::string& label, Action action) {
    if (ChoiceOption* option = OptionAt(1))
        UiExtensions::SetTextSafe(option->label.get(), label);
    // Stored even when the option has no widget, because Cancel runs this action too.
    secondAction_ = std::move(action);
}

// This also steers the input: while the first option is inactive, HandleInput holds the selection
// on the second.
void SaveSlotPopup::SetFirstOptionVisible(bool visible) {
    if (ChoiceOption* option = OptionAt(0))
        UiExtensions::SetObjectActive(option->gameObject(), visible);
}

void SaveSlotPopup::SetSecondOptionVisible(bool visible) {
    if (ChoiceOption* option = OptionAt(1))
        UiExtensions::SetObjectActive(option->gameObject(), visible);
}

// The index is set first because MoveCursor looks up the anchor from it.
void SaveSlotPopup::SelectSecond() {
    SetIndex(1);
    if (cursor_)
        cursor_->SetDimmed(false);
    MoveCursor();
}

void SaveSlotPopup::MoveCursor() {
    ChoiceOption* option = OptionAt(CursorIndex());
    eng::GameObject* anchor = option != nullptr ? option->cursorAnchor.get() : nullptr;
    // Without a cursor or a live anchor nothing moves on screen, but the index stays valid for
    // Decide.
    if (!cursor_ || !eng::Alive(anchor))
        return;
    cursor_->Follow(anchor);
    cursor_->AttachTo(anchor, false);
}

void SaveSlotPopup::UpdateOptionColors() {
    // Clears every option before marking one, so no earlier selection has to be remembered.
    for (const eng::Ref<ChoiceOption>& option : options)
        if (option)
            option->SetHighlighted(false);
    if (ChoiceOption* selected = OptionAt(CursorIndex()))
        selected->SetHighlighted(true);
}

void SaveSlotPopup::BindOptionClicks() {
    SlotPopupParts::BindClicks(options, [this](std::int32_t index) { OnOptionClicked(index); });
}

void SaveSlotPopup::RunOption(std::int32_t index) const {
    SlotPopupParts::RunCopy(index != 0 ? secondAction_ : firstAction_);
}

void SaveSlotPopup::OnOptionClicked(std::int32_t option) {
    if (OptionAt(option) == nullptr)
        return;
    PlaySe(kDecideSound);
    // A click on the selected option runs it; a click on the other only selects it, so that one
    // takes a second click.
    if (option == CursorIndex()) {
        RunOption(option);
        return;
    }
    SetIndex(option);
    MoveCursor();
    UpdateOptionColors();
}

void SaveSlotPopup::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

void SaveSlotPopup::StepCursor() {
    InputManager& input = *InputManager::Instance();
    const bool left = input.IsHeld(InputAction::Left);
    if (!left && !input.IsHeld(InputAction::Right))
        return;
    const auto count = static_cast<std::int32_t>(options.size());
    if (count <= 0)
        return;
    // The callback's argument is ignored, since MoveCursor asks CursorIndex itself.
    const auto moved = [this](std::int32_t) { MoveCursor(); };
    if (cursor_) {
        if (left)
            cursor_->Prev(moved, count, true);
        else
            cursor_->Next(moved, count, true);
        // Keeps the fallback index equal to the cursor's after the step.
        index_ = cursor_->Index();
    } else {
        // Left adds count - 1 instead of subtracting 1, as % on a negative value gives a negative
        // result in C++. With two options, left from 0 gives (0 + 1) % 2 = 1 and right from 1
        // gives 2 % 2 = 0.
        index_ = (index_ + (left ? count - 1 : 1)) % count;
        MoveCursor();
    }
    PlaySe(kDecideSound);
}

void SaveSlotPopup::Refresh() {
    // HandleInput and StepCursor use the input manager without a check, so this test must come
    // before them.
    if (!gameObject()->activeInHierarchy() || !InputManager::HasInstance())
        return;
    HandleInput();
}

void SaveSlotPopup::HandleInput() {
    InputManager& input = *InputManager::Instance();
    // Comes before the step, so a selection moved by key gets its colour on the next call.
    UpdateOptionColors();
    ChoiceOption* first = OptionAt(0);
    if (first != nullptr && first->gameObject()->activeSelf()) {
        const bool pressed = input.IsInput(InputAction::Left) || input.IsInput(InputAction::Right);
        repeatTimer_.Tick([this] { StepCursor(); }, pressed ? 0.0f : RepeatTimer::kStartInterval, 0.0f, 0.0f);
    } else {
        // With the first option hidden the index is forced to 1 in each call, so Decide below can
        // run only the second action.
        SetIndex(1);
        MoveCursor();
    }
    if (input.IsInput(InputAction::Decide)) {
        PlaySe(kDecideSound);
        RunOption(CursorIndex());
    } else if (input.IsInput(InputAction::Cancel)) {
        // Cancel answers as the second option wherever the cursor stands. The sound follows the
        // action, so the action must leave the popup alive.
        SlotPopupParts::RunCopy(secondAction_);
        PlaySe(kCancelSound);
    }
}

void SaveSlotPopup::SetMessageText(const std::string& text) {
    UiExtensions::SetTextSafe(messageLabel.get(), text);
}

void SaveSlotPopup::SetQuestionText(const std::string& text) {
    UiExtensions::SetTextSafe(questionLabel.get(), text);
}

void SaveSlotPopup::SetNoteText(const std::string& text) {
    UiExtensions::SetTextSafe(noteLabel.get(), text);
}

void SaveSlotPopup::SetRowVisible(bool visible) {
    // The row and the slot view are switched together, and either may be absent.
    if (row)
        UiExtensions::SetObjectActive(row->gameObject(), visible);
    UiExtensions::SetObjectActive(slotView.get(), visible);
}

void SaveSlotPopup::SetQuestionVisible(bool visible) {
    UiExtensions::SetComponentActive(questionLabel.get(), visible);
}

void SaveSlotPopup::SetNoteVisible(bool visible) {
    UiExtensions::SetComponentActive(noteLabel.get(), visible);
}

std::vector<MessageRequest> SaveSlotPopup::BuildKeyGuide() {
    return SlotPopupParts::KeyGuide();
}

}  // namespace game
