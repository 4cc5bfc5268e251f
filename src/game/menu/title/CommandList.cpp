/*
 * Drives a column of commands by keys and clicks, both ending in DecideAt, which reports the
 * chosen row's kind to the owner. The cursor object holds the selected position, while the lit row
 * and the cursor's place on screen are set separately and have to be changed along with it.
 * Initialize must come first, since it creates the cursor and binds the clicks. After rows are
 * shown or hidden, Refresh brings the numbering, colours and cursor back in step.
 */
#include "game/menu/title/CommandList.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/menu/title/CommandRow.h"
#include "game/menu/title/CommandRowView.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::title {

namespace {
bool CommandPressed(const InputAction& action) {
    // Without an input manager the answer is false, so the column simply gets no input.
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool CommandHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
bool RowShown(const CommandRow* row) {
    return eng::Alive(row) && row->isActiveAndEnabled();
}
}  // namespace

void CommandList::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void CommandList::Initialize() {
    ResetRows();
    IndexRows();
    eng::Component* parent = cursorParent.get();
    cursor_ = MenuCursor::Create(parent != nullptr ? parent->gameObject() : nullptr, false);
    BindRowClicks();
}

void CommandList::ResetRows() {
    for (const auto& ref : rows)
        if (CommandRow* row = ref.get())
            row->Reset();
}

void CommandList::IndexRows() {
    std::int32_t n = 0;
    for (const auto& ref : rows)
        if (CommandRow* row = ref.get(); RowShown(row))
            row->click.index = n++;
}

void CommandList::SetRowsClickable(std::int32_t value) {
    // Hidden rows are set too, so a row shown later already has the current setting.
    for (const auto& ref : rows)
        if (CommandRow* row = ref.get())
            row->click.accepts = value;
}

std::int32_t CommandList::ActiveRowCount() const {
    std::int32_t n = 0;
    for (const auto& ref : rows)
        if (RowShown(ref.get()))
            ++n;
    return n;
}

CommandRow* CommandList::ActiveRowAt(std::int32_t position) const {
    if (position < 0)
        return nullptr;
    std::int32_t n = 0;
    for (const auto& ref : rows)
        if (CommandRow* row = ref.get(); RowShown(row) && n++ == position)
            return row;
    return nullptr;
}

std::int32_t CommandList::CursorIndex() const {
    const MenuCursor* pointer = cursor_.get();
    return pointer != nullptr ? pointer->Index() : 0;
}

void CommandList::Highlight(std::int32_t position, bool on) {
    if (CommandRow* row = ActiveRowAt(position))
        row->SetHighlighted(on);
}

void CommandList::MoveCursorTo(std::int32_t position) {
    CommandRow* row = ActiveRowAt(position);
    MenuCursor* pointer = cursor_.get();
    if (row == nullptr || pointer == nullptr || !row->view)
        return;
    // Only the cursor's place on screen changes here; its stored index is the caller's job.
    pointer->AttachTo(row->view->normalAnchor.get(), true);
}

void CommandList::Refresh(bool resetCursor) {
    MenuCursor& pointer = *cursor_.get();
    if (resetCursor)
        pointer.SetIndex(0);
    // The loop may run past the shown rows, where Highlight finds no row and does nothing. If the
    // cursor is not reset and its index lies beyond the shown rows, no row is lit and the cursor
    // is not moved.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(rows.size()); ++i)
        Highlight(i, i == pointer.Index());
    IndexRows();
    MoveCursorTo(pointer.Index());
}

void CommandList::Focus(std::int32_t kind) {
    MenuCursor* pointer = cursor_.get();
    if (pointer == nullptr)
        return;
    // Leaving the parked look changes neither the cursor's index nor the row colours.
    if (kind == 0) {
        pointer->SetDimmed(false);
        const std::size_t at = static_cast<std::size_t>(pointer->Index());
        if (at < rows.size() && rows[at] && rows[at]->view)
            pointer->AttachTo(rows[at]->view->normalAnchor.get(), true);
        return;
    }
    std::int32_t target = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (RowShown(rows[i].get()) && rows[i]->kind == kind) {
            target = static_cast<std::int32_t>(i);
            break;
        }
    pointer->SetIndex(target);
    pointer->SetDimmed(true);
    Highlight(target, true);
    MoveCursorTo(target);
    const std::size_t at = static_cast<std::size_t>(target);
    // MoveCursorTo has just attached the cursor to a normal anchor; this later call is what leaves
    // it on the parked one.
    if (at < rows.size() && rows[at] && rows[at]->view)
        pointer->AttachTo(rows[at]->view->parkedAnchor.get(), true);
}

void CommandList::UpdateInput() {
    const bool pressed = CommandPressed(InputAction::Up) || CommandPressed(InputAction::Down);
    // The press only feeds the timer; OnRepeat picks the direction from the held keys. A step made
    // here comes before the Decide test, so a decision in the same frame applies to the new row.
    repeatTimer_.TickMenu(pressed, [this] { OnRepeat(); });
    if (CommandPressed(InputAction::Decide)) {
        MenuCursor& pointer = *cursor_.get();
        DecideAt(pointer.Index());
    }
}

void CommandList::DecideAt(std::int32_t position) {
    CommandRow* row = ActiveRowAt(position);
    if (onDecide)
        onDecide(row != nullptr ? row->kind : 0);
    PlaySe(kDecideSound);
}

void CommandList::OnRepeat() {
    MenuCursor* pointer = cursor_.get();
    // Read before the step, so that the row being left can still be unlit once the index has
    // changed. Stepping down from the last of three rows reports a move from 2 to 0.
    const std::int32_t old = pointer != nullptr ? pointer->Index() : 0;
    const auto moved = [this, old](std::int32_t now) { OnCursorMoved(old, now); };
    // Up wins when both keys are held; with neither held there is no step and no sound.
    if (CommandHeld(InputAction::Up)) {
        if (pointer != nullptr)
            pointer->Prev(moved, ActiveRowCount(), true);
    } else if (CommandHeld(InputAction::Down)) {
        if (pointer != nullptr)
            pointer->Next(moved, ActiveRowCount(), true);
    } else {
        return;
    }
    PlaySe(kDecideSound);
}

void CommandList::OnCursorMoved(std::int32_t oldPosition, std::int32_t newPosition) {
    // Old before new matters when both are the same position, as with a single row: the row ends
    // up lit.
    Highlight(oldPosition, false);
    Highlight(newPosition, true);
    MoveCursorTo(newPosition);
}

void CommandList::BindRowClicks() {
    for (const auto& ref : rows)
        if (CommandRow* row = ref.get())
            row->click.onClick = [this, row] { OnRowClicked(row); };
}

void CommandList::OnRowClicked(CommandRow* row) {
    MenuCursor* pointer = cursor_.get();
    if (pointer == nullptr || !eng::Alive(row))
        return;
    // With the cursor on 0, a click on row 2 only selects it; the next click on row 2 finds the
    // indices equal and decides.
    if (row->click.index == pointer->Index()) {
        DecideAt(pointer->Index());
        return;
    }
    PlaySe(kDecideSound);
    // This must precede SetIndex, since the old position is read from the cursor itself.
    Highlight(pointer->Index(), false);
    pointer->SetIndex(row->click.index);
    Highlight(row->click.index, true);
    MoveCursorTo(row->click.index);
}

}  // namespace game::title
