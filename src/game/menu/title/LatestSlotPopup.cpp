/*
 * Runs a two-option popup about one save slot. The owner binds the clicks, creates the cursor,
 * fills the row and options, then calls UpdateInput each frame. Keys and clicks both work on
 * index_, which selects the option to highlight, the place of the cursor mark and the action to
 * run. The setters pass missing parts over or leave them to shared helpers.
 */
#include "game/menu/title/LatestSlotPopup.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/menu/title/ChoiceOptionList.h"
#include "game/state/save/SaveManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

ChoiceOption* LatestSlotPopup::OptionAt(std::int32_t index) const {
    return ChoiceOptionList::At(options, index);
}

// Changes the selection without moving the mark, so callers follow it with PlaceCursorMark. The
// index is not range-checked here, and it is kept even while no cursor exists.
void LatestSlotPopup::SetIndex(std::int32_t index) {
    index_ = index;
    if (cursor_)
        cursor_->SetIndex(index);
}

void LatestSlotPopup::CreateCursor() {
    ChoiceOption* first = OptionAt(0);
    if (MenuCursor* made =
            MenuCursor::Create(first != nullptr ? first->cursorAnchor.get() : nullptr, false)) {
        cursor_ = made;
        // Brings a new cursor up to date with a selection made before it existed, for example
        // index 1 from SetSlotRecord(nullptr).
        cursor_->SetIndex(index_);
    }
}

// The handlers capture this popup by raw pointer, so they must not run after it is destroyed.
void LatestSlotPopup::HookClickHandlers() {
    SlotPopupParts::BindClicks(options, [this](std::int32_t index) { OnOptionClicked(index); });
}

void LatestSlotPopup::Prepare() {
    HookClickHandlers();
    SlotPopupParts::ResetRow(summaryRow.get());
}

void LatestSlotPopup::ResetCursor() {
    SetIndex(0);
    if (cursor_)
        cursor_->SetDimmed(false);
    PlaceCursorMark();
}

void LatestSlotPopup::PlaceCursorMark() {
    ChoiceOptionList::PlaceCursor(cursor_.get(), options, index_);
}

void LatestSlotPopup::SetSlotCaption(std::int32_t slotNumber) {
    owned::SaveSlotRow* row = summaryRow.get();
    if (row == nullptr)
        return;
    row->SetCaption(SlotPopupParts::SlotCaption(slotNumber));
    row->SetNumber(SlotPopupParts::IsSpecialSlot(slotNumber) ? "" : std::to_string(slotNumber));
    row->SetHighlight(true, 0);
}

// Also moves the selection, so a cursor position chosen earlier is lost. With no record it blanks
// the caption and number, which means a SetSlotCaption made before it is undone.
void LatestSlotPopup::SetSlotRecord(const SaveSlotRecord* record) {
    owned::SaveSlotRow* row = summaryRow.get();
    if (record != nullptr) {
        if (row != nullptr) {
            row->SetRecord(*record);
            row->SetDataVisible(true);
            row->SetEmpty(false);
        }
        SetIndex(0);
    } else {
        if (row != nullptr) {
            row->SetDataVisible(false);
            row->SetEmpty(true);
            row->SetCaption("");
            row->SetNumber("");
        }
        SetIndex(1);
    }
    PlaceCursorMark();
}

// Fills the row from the running game; unlike SetSlotRecord it leaves the selection alone.
void LatestSlotPopup::SetCurrentGame(const UserDataManager& userData) {
    if (summaryRow)
        summaryRow->SetCurrentGame(userData);
}

// The action is stored even when the option itself is missing, and it replaces the one set before.
void LatestSlotPopup::SetFirstOption(const std::string& label, Action action) {
    ChoiceOptionList::SetLabel(options, 0, label);
    firstAction_ = std::move(action);
}

void LatestSlotPopup::SetSecondOption(const std::string& label, Action action) {
    ChoiceOptionList::SetLabel(options, 1, label);
    secondAction_ = std::move(action);
}

void LatestSlotPopup::SetFirstOptionEnabled(bool enabled) {
    ChoiceOptionList::SetEnabled(options, 0, enabled);
}

void LatestSlotPopup::SetSecondOptionEnabled(bool enabled) {
    ChoiceOptionList::SetEnabled(options, 1, enabled);
}

void LatestSlotPopup::SetFirstOptionPointer(bool on) {
    ChoiceOptionList::SetPointer(options, 0, on);
}

void LatestSlotPopup::SetSecondOptionPointer(bool on) {
    ChoiceOptionList::SetPointer(options, 1, on);
}

void LatestSlotPopup::SetMessageText(const std::string& text) {
    UiExtensions::SetTextSafe(messageLabel.get(), text);
}

void LatestSlotPopup::SetCaptionText(const std::string& text) {
    UiExtensions::SetTextSafe(captionLabel.get(), text);
}

void LatestSlotPopup::SetThirdLabelText(const std::string& text) {
    UiExtensions::SetTextSafe(thirdLabel.get(), text);
}

std::string LatestSlotPopup::MessageText() const {
    return messageLabel ? messageLabel->text() : std::string();
}

std::string LatestSlotPopup::CaptionText() const {
    return captionLabel ? captionLabel->text() : std::string();
}

// Checked here because the row's game object has to be reached through the row itself.
void LatestSlotPopup::SetRowVisible(bool visible) {
    if (summaryRow)
        UiExtensions::SetObjectActive(summaryRow->gameObject(), visible);
}

void LatestSlotPopup::SetMessageVisible(bool visible) {
    UiExtensions::SetComponentActive(messageLabel.get(), visible);
}

void LatestSlotPopup::SetCaptionVisible(bool visible) {
    UiExtensions::SetComponentActive(captionLabel.get(), visible);
}

void LatestSlotPopup::SetThirdLabelVisible(bool visible) {
    UiExtensions::SetComponentActive(thirdLabel.get(), visible);
}

std::vector<MessageRequest> LatestSlotPopup::BuildKeyGuide() {
    return SlotPopupParts::KeyGuide();
}

void LatestSlotPopup::RefreshHighlights() {
    ChoiceOptionList::Highlight(options, index_);
}

// Selection is settled before Decide is read, so a move and a Decide in the same frame run the
// newly selected option. The highlights are refreshed before the move, so a key move shows in them
// on the next call.
void LatestSlotPopup::UpdateInput() {
    if (!InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    RefreshHighlights();
    ChoiceOption* first = OptionAt(0);
    // Tests the option's own active flag, not whether its parents are active.
    if (first != nullptr && first->gameObject()->activeSelf()) {
        const bool pressed = input.IsInput(InputAction::Left) || input.IsInput(InputAction::Right);
        // A fresh press passes 0 in place of the start interval so that the first step comes
        // without a wait; a held key goes through the usual interval.
        repeat_.Tick([this] { OnRepeat(); }, pressed ? 0.0f : RepeatTimer::kStartInterval, 0.0f, 0.0f);
    } else {
        // Repeated each frame while option 0 is hidden, so a selection put on it by ResetCursor or
        // SetSlotRecord cannot stay there. Left and Right are not read in this state.
        SetIndex(1);
        PlaceCursorMark();
    }
    if (input.IsInput(InputAction::Decide))
        Choose(index_);
}

// Just a present but disabled option is refused. Index 0 runs the first action and any other index
// the second, so a third entry in the options would share the second action.
void LatestSlotPopup::Choose(std::int32_t index) {
    ChoiceOption* option = OptionAt(index);
    if (option != nullptr && !option->enabled) {
        PlaySe(kBuzzerSound);
        return;
    }
    PlaySe(kDecideSound);
    SlotPopupParts::RunCopy(index != 0 ? secondAction_ : firstAction_);
}

// Reached through the timer in UpdateInput, which has already checked that the input manager
// exists. Left wins when both directions are held.
void LatestSlotPopup::OnRepeat() {
    InputManager& input = *InputManager::Instance();
    const bool left = input.IsHeld(InputAction::Left);
    if (!left && !input.IsHeld(InputAction::Right))
        return;
    const auto count = static_cast<std::int32_t>(options.size());
    // Also keeps the modulo below from dividing by zero.
    if (count <= 0)
        return;
    // Adding count before subtracting keeps the left operand from going negative, since % would
    // then give a negative index. With two options, Left from 0 gives (0 + 2 - 1) % 2 = 1 and
    // Right from 1 gives 2 % 2 = 0.
    SetIndex(left ? (index_ + count - 1) % count : (index_ + 1) % count);
    PlaceCursorMark();
    PlaySe(kDecideSound);
}

// With index_ at 0, a click on option 1 only moves the selection there; the next click on it goes
// to Choose, which may still buzz. The highlights are refreshed here so the click shows without
// waiting for UpdateInput.
void LatestSlotPopup::OnOptionClicked(std::int32_t option) {
    if (OptionAt(option) == nullptr)
        return;
    if (option == index_) {
        Choose(option);
        return;
    }
    PlaySe(kDecideSound);
    SetIndex(option);
    PlaceCursorMark();
    RefreshHighlights();
}

void LatestSlotPopup::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

}  // namespace game
