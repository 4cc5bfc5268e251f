/*
 * Keeps a question box's stored answers, its cursor and the input in step. The setters store texts
 * and actions, Open shows the panel, hooks the clicks and readies the cursor, and Update then
 * turns input into cursor moves or into a call of a stored action. Keys and clicks meet in Decide,
 * which picks the action from cursor(). Until the cursor object exists, startIndex_ stands in for
 * it, so cursor() has an answer even before the first Open.
 */
#include "game/ui/widgets/ChoicePopup.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
// An empty action is skipped, because calling an empty std::function throws. The copy keeps the
// captures alive when the action calls SetFirstOption or SetSecondOption and so overwrites the
// member it was started from.
void Run(const ChoicePopup::Action& action) {
    if (action) {
        const ChoicePopup::Action copy = action;  // the action may replace itself
        copy();
    }
}

bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void ChoiceOption::SetHighlighted(bool highlighted) {
    std::int32_t entry = UiColorTable::kNormalText;
    // Disabled is tested first, so a disabled option stays dimmed even with the cursor on it.
    if (!enabled)
        entry = UiColorTable::kDimmed;
    else if (highlighted)
        entry = UiColorTable::kHighlight;
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(entry));
}

ChoiceOption* ChoicePopup::OptionAt(std::int32_t index) const {
    // Null stands both for an index out of range and for an empty entry in the list, so callers
    // need a single test.
    if (index < 0 || static_cast<std::size_t>(index) >= options.size())
        return nullptr;
    return options[static_cast<std::size_t>(index)].get();
}

void ChoicePopup::SetMessage(const std::string& text) {
    if (text.empty())
        UiExtensions::SetComponentActive(message.get(), false);
    TextMarkup::SetTextStripped(message.get(), text, true);
}

void ChoicePopup::SetMessageColor(std::uint32_t packedColour) {
    if (message)
        message->SetColor(packedColour);
}

void ChoicePopup::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

void ChoicePopup::SetKeyGuide(std::vector<MessageRequest> requests) {
    if (keyGuide)
        keyGuide->SetGuideRequests(std::move(requests));
}

void ChoicePopup::SetFirstOption(const std::string& label, Action action, bool cancelRunsFirst) {
    // Only the list's size is checked, before anything is changed. An empty entry at index 0
    // passes: its label is skipped, but the action is still stored.
    if (options.empty())
        throw eng::InvalidOperationException("ChoicePopup: the popup has no option 0");
    cancelRunsFirst_ = cancelRunsFirst;
    if (ChoiceOption* option = OptionAt(0))
        UiExtensions::SetTextSafe(option->label.get(), label);
    firstAction_ = std::move(action);
}

void ChoicePopup::SetSecondOption(const std::string& label, Action action) {
    if (options.size() < 2)
        throw eng::InvalidOperationException("ChoicePopup: the popup has no option 1");
    if (ChoiceOption* option = OptionAt(1))
        UiExtensions::SetTextSafe(option->label.get(), label);
    secondAction_ = std::move(action);
}

void ChoicePopup::SetFirstOptionVisible(bool shown) {
    UiExtensions::SetComponentActive(OptionAt(0), shown);
}

void ChoicePopup::SetSecondOptionVisible(bool shown) {
    // Hiding leaves secondAction_ in place, so cancel still runs it.
    UiExtensions::SetComponentActive(OptionAt(1), shown);
}

void ChoicePopup::SetCursor(std::int32_t index) {
    // Only the start index changes. Once the cursor exists, cursor() reads from it instead, so the
    // new start takes effect at the next Open.
    if (OptionAt(index) != nullptr)
        startIndex_ = index;
}

std::int32_t ChoicePopup::cursor() const {
    return cursor_ ? cursor_->Index() : startIndex_;
}

void ChoicePopup::Open() {
    ShowAndLock();
    HookOptionClicks();
    if (!cursor_) {
        ChoiceOption* first = OptionAt(0);
        cursor_ = MenuCursor::Create(first != nullptr ? first->cursorAnchor.get() : nullptr, false);
    }
    // A reopened popup goes back to its start option: with startIndex_ 0, a cursor left on 1
    // returns to 0. The index is set first because PlaceCursorMark reads it from the cursor.
    if (cursor_ && eng::Alive(OptionAt(startIndex_))) {
        cursor_->SetIndex(startIndex_);
        PlaceCursorMark();
    }
    if (keyGuide)
        keyGuide->ClearGuide();
}

void ChoicePopup::ResetCursor() {
    if (!cursor_)
        return;
    cursor_->SetIndex(0);
    cursor_->SetDimmed(false);
    PlaceCursorMark();
}

void ChoicePopup::PlaceCursorMark() {
    if (!cursor_)
        return;
    ChoiceOption* option = OptionAt(cursor_->Index());
    eng::GameObject* anchor = option != nullptr ? option->cursorAnchor.get() : nullptr;
    // Without a live anchor the mark stays where it was, although the cursor's index may already
    // have changed.
    if (!eng::Alive(anchor))
        return;
    cursor_->Follow(anchor);
    cursor_->AttachTo(anchor, false);
}

void ChoicePopup::RefreshColours() {
    const std::int32_t at = cursor();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (ChoiceOption* option = options[i].get())
            option->SetHighlighted(static_cast<std::int32_t>(i) == at);
    }
}

std::int32_t ChoicePopup::ActiveOptionCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<ChoiceOption>& option : options)
        if (option && option->isActiveAndEnabled())
            ++count;
    return count;
}

void ChoicePopup::Update(bool playFirstSound) {
    // Kept in a member because Decide also runs from clicks, outside this call, and then uses the
    // value of the latest Update.
    playFirstSound_ = playFirstSound;
    RefreshColours();
    // The timer is never cleared here: a press moves at once, a held key repeats at a constant pace.
    const float start = Pressed(InputAction::Left) || Pressed(InputAction::Right) ? 0.0f : kRepeatSeconds;
    // With a single active option the timer is not ticked, so a held key neither moves the cursor
    // nor plays its sound.
    if (ActiveOptionCount() > 1)
        repeatTimer_.Tick([this] { OnRepeat(); }, start, 0.0f, 0.0f);
    // Read after the timer, so a move made in this frame counts. Decide wins when both keys arrive
    // together.
    if (Pressed(InputAction::Decide)) {
        Decide();
    } else if (Pressed(InputAction::Cancel)) {
        if (keySounds_)
            PlaySe(CommonSe::Cancel);
        if (cancelRunsFirst_ && firstAction_)
            Run(firstAction_);
        // Cancel ignores the cursor: the second action runs even while option 0 is selected.
        Run(secondAction_);
    }
}

void ChoicePopup::Decide() {
    if (cursor() != 0) {
        if (keySounds_)
            PlaySe(CommonSe::Confirm);
        Run(secondAction_);
    } else {
        if (playFirstSound_ && keySounds_)
            PlaySe(CommonSe::Confirm);
        Run(firstAction_);
    }
}

void ChoicePopup::OnRepeat() {
    if (!cursor_)
        return;
    const std::int32_t count = ActiveOptionCount();
    const auto moved = [this](std::int32_t) { PlaceCursorMark(); };
    // Left wins when both keys are held. The callback ignores its argument, since PlaceCursorMark
    // asks the cursor for the index.
    if (Held(InputAction::Left))
        cursor_->Prev(moved, count, true);
    else if (Held(InputAction::Right))
        cursor_->Next(moved, count, true);
    else
        return;
    PlaySe(CommonSe::Confirm);
}

void ChoicePopup::HookOptionClicks() {
    if (clicksHooked_)
        return;
    // Without this flag each Open would add another listener, and one click would then be handled
    // several times.
    clicksHooked_ = true;
    for (std::size_t i = 0; i < options.size(); ++i) {
        ChoiceOption* option = options[i].get();
        if (option == nullptr || !option->clickTarget)
            continue;
        // Captured by value, since the listener runs long after the loop variable is gone.
        const auto index = static_cast<std::int32_t>(i);
        option->clickTarget->onClick.AddListener([this, index] { OnOptionClicked(index); });
    }
}

void ChoicePopup::SelectOption(std::int32_t index) {
    if (OptionAt(index) == nullptr)
        return;
    if (cursor_)
        cursor_->SetIndex(index);
    else
        startIndex_ = index;
    PlaceCursorMark();
    RefreshColours();
}

void ChoicePopup::OnOptionClicked(std::int32_t index) {
    // The first click on another option only selects it and the next one decides: from cursor 0, a
    // click on option 1 moves there, and a second click runs secondAction_.
    if (index == cursor()) {
        if (!keySounds_)
            PlaySe(CommonSe::Confirm);
        Decide();
        return;
    }
    PlaySe(CommonSe::Confirm);
    SelectOption(index);
}

void ChoicePopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
