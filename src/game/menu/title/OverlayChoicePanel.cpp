/*
 * Turns input into one piece of state, the cursor's index: keys change it through the repeat
 * timer, clicks set it directly, and both ways of deciding end in RunChosen, which maps it to a
 * stored action. The owner fills in texts and actions, calls Show, then Tick. Show has to come
 * first because it makes the cursor; until then Tick and clicks do nothing. The cursor's place
 * follows the index through PlaceCursor and the row colours through HighlightOptions, so code that
 * changes the index must see to both.
 */
#include "game/menu/title/OverlayChoicePanel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/lists/CommandRows.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game {

namespace {
// Without an input manager nothing counts as pressed.
bool PanelPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool PanelHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
std::string PanelText(const eng::Text* label) {
    return eng::Alive(label) ? label->text() : std::string();
}
}  // namespace

std::string OverlayChoicePanel::GetMessage() const {
    return PanelText(messageLabel.get());
}

std::string OverlayChoicePanel::GetCaption() const {
    return PanelText(captionLabel.get());
}

void OverlayChoicePanel::SetMessage(const std::string& text) {
    UiExtensions::SetTextSafe(messageLabel.get(), text);
}

void OverlayChoicePanel::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(captionLabel.get(), text);
}

// The test is on the number of rows, not on the index, so a panel with one row is refused even for
// row 0. The callers pass only 0 and 1, which the test makes valid.
OverlayChoicePanel::OptionRow& OverlayChoicePanel::RowOrThrow(std::size_t index) {
    if (optionRows.size() < 2)
        throw eng::InvalidOperationException("OverlayChoicePanel: '" + gameObject()->name() + "' has " +
                                             std::to_string(optionRows.size()) +
                                             " option rows, it needs two");
    return optionRows[index];
}

void OverlayChoicePanel::SetFirstOption(const std::string& text, std::function<void()> action,
                                        bool cancelRunsFirst) {
    // The row is fetched before any member changes, so a throw leaves the earlier action and
    // cancel flag in place.
    OptionRow& row = RowOrThrow(0);
    cancelRunsFirst_ = cancelRunsFirst;
    if (eng::Alive(row.label.get()))
        UiExtensions::SetTextSafe(row.label->label.get(), text);
    firstAction_ = std::move(action);
}

void OverlayChoicePanel::SetSecondOption(const std::string& text, std::function<void()> action) {
    OptionRow& row = RowOrThrow(1);
    if (eng::Alive(row.label.get()))
        UiExtensions::SetTextSafe(row.label->label.get(), text);
    secondAction_ = std::move(action);
}

void OverlayChoicePanel::SetFirstOptionVisible(bool visible) {
    UiExtensions::SetComponentActive(RowOrThrow(0).label.get(), visible);
}

void OverlayChoicePanel::SetSecondOptionVisible(bool visible) {
    UiExtensions::SetComponentActive(RowOrThrow(1).label.get(), visible);
}

void OverlayChoicePanel::SetInitialIndex(std::int32_t index) {
    // With two live rows 1 is kept, while 2 and -1 are ignored and the earlier index stays.
    if (index >= 0 && index < static_cast<std::int32_t>(optionRows.size()) &&
        eng::Alive(optionRows[static_cast<std::size_t>(index)].label.get()))
        initialIndex_ = index;
}

void OverlayChoicePanel::SetAnimationFrame(std::int32_t graphicsGroup, std::int32_t graphicsId) {
    if (SpriteAnimationRow* row = spriteRow.get(); eng::Alive(row))
        row->SetFrame(graphicsGroup, graphicsId, SpriteAnimationRow::kDefaultKey, nullptr);
}

void OverlayChoicePanel::Show() {
    ShowAndLock();
    if (SpriteAnimationRow* row = spriteRow.get(); eng::Alive(row))
        row->Reset();
    RegisterOptionClicks();
    // A live cursor is reused by later shows and only moved.
    if (!eng::Alive(cursor_.get()) && !optionRows.empty())
        cursor_ = MenuCursor::Create(optionRows.front().anchor.get(), false);
    // The index is tested again because the rows may have changed since it was set. If the test
    // fails, the cursor keeps the index it has.
    if (eng::Alive(cursor_.get()) && initialIndex_ < static_cast<std::int32_t>(optionRows.size()) &&
        eng::Alive(optionRows[static_cast<std::size_t>(initialIndex_)].label.get())) {
        cursor_->SetIndex(initialIndex_);
        PlaceCursor();
    }
    UiExtensions::SetColorSafe(messageLabel.get(), UiColorTable::GetColor(UiColorTable::kHighlight));
}

void OverlayChoicePanel::RegisterOptionClicks() {
    // A second listener on the same button would make one click do two things: the first call
    // moves the cursor to the row, the second finds it there and decides.
    if (clicksRegistered_)
        return;
    clicksRegistered_ = true;
    const eng::Ref<OverlayChoicePanel> self(this);
    for (std::size_t i = 0; i < optionRows.size(); ++i) {
        eng::Button* click = optionRows[i].click.get();
        if (!eng::Alive(click))
            continue;
        // The row number is captured by value, as the loop variable is gone by the time a click
        // arrives.
        click->onClick.AddListener([self, row = static_cast<std::int32_t>(i)] {
            if (self)
                self->OnOptionClicked(row);
        });
    }
}

// Reads the cursor without a test, so callers make sure first that it is alive. An index outside
// the rows throws before the cursor is attached to anything.
void OverlayChoicePanel::PlaceCursor() {
    const std::int32_t index = cursor_->Index();
    if (index < 0 || index >= static_cast<std::int32_t>(optionRows.size()))
        throw eng::IndexOutOfRangeException("OverlayChoicePanel: no option row " + std::to_string(index));
    eng::GameObject* anchor = optionRows[static_cast<std::size_t>(index)].anchor.get();
    cursor_->Follow(anchor);
    cursor_->AttachTo(anchor, false);
}

void OverlayChoicePanel::HighlightOptions() {
    for (const OptionRow& row : optionRows)
        if (eng::Alive(row.label.get()))
            row.label->SetHighlighted(false);
    // With no live cursor the index is -1 and every row stays unlit.
    const std::int32_t index = eng::Alive(cursor_.get()) ? cursor_->Index() : -1;
    if (index >= 0 && index < static_cast<std::int32_t>(optionRows.size()))
        if (lists::OptionLabel* label = optionRows[static_cast<std::size_t>(index)].label.get();
            eng::Alive(label))
            label->SetHighlighted(true);
}

std::int32_t OverlayChoicePanel::CountLiveOptions() const {
    std::int32_t count = 0;
    for (const OptionRow& row : optionRows) {
        const lists::OptionLabel* label = row.label.get();
        // Counted afresh on each call, so hiding or disabling an option takes effect at the next
        // Tick.
        if (eng::Alive(label) && label->gameObject()->activeSelf() && label->isEnabled)
            ++count;
    }
    return count;
}

void OverlayChoicePanel::Tick() {
    if (!eng::Alive(cursor_.get()))
        return;
    HighlightOptions();
    // A constant repeat: the timer is never restarted and its interval never shrinks.
    const bool pressed = PanelPressed(InputAction::Left) || PanelPressed(InputAction::Right);
    // With fewer than two live options the timer is not ticked, so keys cannot move the cursor. A
    // fresh press passes an interval of 0 to get its step at once.
    if (CountLiveOptions() > 1)
        repeatTimer_.Tick([this] { MoveCursor(); }, pressed ? 0.0f : RepeatTimer::kStartInterval, 0.0f, 0.0f);
    // Tested after the move, so decide runs the option the cursor has just reached. It also wins
    // over cancel when both arrive in one frame.
    if (PanelPressed(InputAction::Decide)) {
        PlaySe(kMoveSound);
        RunChosen(cursor_->Index());
    } else if (PanelPressed(InputAction::Cancel)) {
        PlaySe(kCancelSound);
        // Both actions are copied before either runs, so a first action that installs a new second
        // one does not change what this cancel runs.
        const std::function<void()> first = cancelRunsFirst_ ? firstAction_ : nullptr;
        const std::function<void()> second = secondAction_;
        if (first)
            first();
        if (second)
            second();
    }
}

void OverlayChoicePanel::RunChosen(std::int32_t index) {
    // The copy keeps the callable alive while it runs, even if it replaces itself through the
    // setters.
    const std::function<void()> action = index != 0 ? secondAction_ : firstAction_;
    if (action)
        action();
}

void OverlayChoicePanel::MoveCursor() {
    const std::int32_t count = CountLiveOptions();
    const MenuCursor::OnMoved moved = [this](std::int32_t) { PlaceCursor(); };
    // The timer does not say which way to go, so the held keys are read here, and left wins if
    // both are held. With two options, left from index 0 wraps to 1.
    if (PanelHeld(InputAction::Left))
        cursor_->Prev(moved, count, true);
    else if (PanelHeld(InputAction::Right))
        cursor_->Next(moved, count, true);
    else
        return;
    PlaySe(kMoveSound);
}

void OverlayChoicePanel::OnOptionClicked(std::int32_t row) {
    if (!eng::Alive(cursor_.get()))
        return;
    PlaySe(kMoveSound);
    if (row == cursor_->Index()) {
        RunChosen(row);
        return;
    }
    cursor_->SetIndex(row);
    PlaceCursor();
    // Lights the new row at once instead of at the next Tick.
    HighlightOptions();
}

void OverlayChoicePanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
