/*
 * Runs a popup whose options stand one above the other, chosen by keys or by clicks. index_ is the
 * selected option; SetIndex copies it to the cursor, and PlaceCursorMark and RefreshHighlights
 * then bring the display in line. Open prepares the click handlers and the cursor once and reuses
 * them on later openings. Both input paths end in RunAction, which picks one of the two stored
 * actions.
 */
#include "game/menu/title/VerticalChoicePopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UiExtensions.h"
#include "game/menu/title/ChoiceOptionList.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

ChoiceOption* VerticalChoicePopup::OptionAt(std::int32_t index) const {
    return ChoiceOptionList::At(options, index);
}

void VerticalChoicePopup::SetIndex(std::int32_t index) {
    index_ = index;
    if (cursor_)
        cursor_->SetIndex(index);
}

void VerticalChoicePopup::Open() {
    ShowAndLock();
    UiExtensions::SetObjectActive(panelContent(), false);
    HookClickHandlers();
    // The cursor outlives a single opening, so it is made only the first time, on the first
    // option's anchor if there is one.
    if (!cursor_) {
        ChoiceOption* first = OptionAt(0);
        cursor_ = MenuCursor::Create(first != nullptr ? first->cursorAnchor.get() : nullptr, false);
    }
    // If the starting option is gone, the index and the mark stay as they were.
    if (eng::Alive(OptionAt(initialIndex_))) {
        SetIndex(initialIndex_);
        PlaceCursorMark();
    }
}

void VerticalChoicePopup::HookClickHandlers() {
    // Listeners add up on a button, so hooking them again at the next opening would run the
    // handler twice for one click.
    if (handlersHooked_)
        return;
    for (std::size_t i = 0; i < options.size(); ++i) {
        ChoiceOption* option = options[i].get();
        if (option == nullptr || !option->clickTarget)
            continue;
        // The index is the place in the options list, so a skipped entry does not shift the
        // numbers of those after it.
        const auto index = static_cast<std::int32_t>(i);
        option->clickTarget->onClick.AddListener([this, index] { OnOptionClicked(index); });
    }
    handlersHooked_ = true;
}

void VerticalChoicePopup::SetCursor(std::int32_t index) {
    // Only remembers where the next Open starts; the current selection does not move. An index
    // without a live option is ignored.
    if (eng::Alive(OptionAt(index)))
        initialIndex_ = index;
}

void VerticalChoicePopup::ResetCursor() {
    SetIndex(0);
    if (cursor_)
        cursor_->SetDimmed(false);
    PlaceCursorMark();
}

void VerticalChoicePopup::PlaceCursorMark() {
    ChoiceOptionList::PlaceCursor(cursor_.get(), options, index_);
}

void VerticalChoicePopup::SetFirstOption(const std::string& label, Action action) {
    ChoiceOptionList::SetLabel(options, 0, label);
    firstAction_ = std::move(action);
}

void VerticalChoicePopup::SetSecondOption(const std::string& label, Action action) {
    ChoiceOptionList::SetLabel(options, 1, label);
    secondAction_ = std::move(action);
}

void VerticalChoicePopup::SetFirstOptionEnabled(bool enabled) {
    ChoiceOptionList::SetEnabled(options, 0, enabled);
}

void VerticalChoicePopup::SetSecondOptionEnabled(bool enabled) {
    ChoiceOptionList::SetEnabled(options, 1, enabled);
}

void VerticalChoicePopup::SetFirstOptionPointer(bool on) {
    ChoiceOptionList::SetPointer(options, 0, on);
}

void VerticalChoicePopup::SetSecondOptionPointer(bool on) {
    ChoiceOptionList::SetPointer(options, 1, on);
}

void VerticalChoicePopup::RefreshHighlights() {
    ChoiceOptionList::Highlight(options, index_);
}

std::int32_t VerticalChoicePopup::ActiveOptionCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<ChoiceOption>& option : options)
        if (option && option->isActiveAndEnabled())
            ++count;
    return count;
}

void VerticalChoicePopup::UpdateInput() {
    if (!InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    // Colours are refreshed before the keys are read, so a key move made below is coloured on the
    // next call.
    RefreshHighlights();
    const bool pressed = input.IsInput(InputAction::Up) || input.IsInput(InputAction::Down);
    // With a single active option there is nowhere to move, so the timer does not run at all.
    if (ActiveOptionCount() > 1)
        repeat_.Tick([this] { OnRepeat(); }, pressed ? 0.0f : RepeatTimer::kStartInterval, 0.0f, 0.0f);
    if (!input.IsInput(InputAction::Decide))
        return;
    ChoiceOption* selected = OptionAt(index_);
    if (selected != nullptr && !selected->enabled) {
        PlaySe(kBuzzerSound);
        return;
    }
    PlaySe(kDecideSound);
    // Kept as the last step because the action may destroy the popup; the sound is played before
    // it for the same reason.
    RunAction(index_);
}

void VerticalChoicePopup::OnRepeat() {
    // Needs no instance check, since it runs only from the tick in UpdateInput, which has made
    // that check.
    InputManager& input = *InputManager::Instance();
    const bool up = input.IsHeld(InputAction::Up);
    if (!up && !input.IsHeld(InputAction::Down))
        return;
    const std::int32_t count = ActiveOptionCount();
    if (count <= 0)
        return;
    // Wraps at both ends. With 3 options, up from 0 gives (0 + 3 - 1) % 3 = 2, and down from 2
    // gives 3 % 3 = 0. Adding the count matters because -1 % 3 is -1 in C++.
    SetIndex(up ? (index_ + count - 1) % count : (index_ + 1) % count);
    PlaceCursorMark();
    PlaySe(kDecideSound);
}

void VerticalChoicePopup::RunAction(std::int32_t index) const {
    const Action& action = index != 0 ? secondAction_ : firstAction_;
    if (action) {
        const Action copy = action;  // the action may close and destroy the popup
        copy();
    }
}

void VerticalChoicePopup::OnOptionClicked(std::int32_t option) {
    if (OptionAt(option) == nullptr)
        return;
    PlaySe(kDecideSound);
    if (option == index_) {
        RunAction(option);
        return;
    }
    SetIndex(option);
    PlaceCursorMark();
    // Recolours at once, so the clicked option lights up without waiting for the next UpdateInput.
    RefreshHighlights();
}

void VerticalChoicePopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
