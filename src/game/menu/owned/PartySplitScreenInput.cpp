// The party split screen's input: the three cursor input operations its states run every frame, the movement
// rule of each over the slot grid and the roster, and the key repeat they share.
#include <functional>

#include "game/menu/owned/PartySplitScreen.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
bool SplitPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool SplitHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void PartySplitScreen::RunGridPickInput(MenuCursor* cursor, std::int32_t count, std::int32_t step,
                                        bool upDown, bool leftRight) {
    RunInput(Rule::GridPick, cursor, count, step, upDown, leftRight);
}

void PartySplitScreen::RunGridBrowseInput(MenuCursor* cursor, std::int32_t count, std::int32_t step,
                                          bool upDown, bool leftRight) {
    RunInput(Rule::GridBrowse, cursor, count, step, upDown, leftRight);
}

void PartySplitScreen::RunRosterInput(MenuCursor* cursor, std::int32_t count, std::int32_t step, bool upDown,
                                      bool leftRight) {
    RunInput(Rule::Roster, cursor, count, step, upDown, leftRight);
}

void PartySplitScreen::RunInput(Rule rule, MenuCursor* cursor, std::int32_t count, std::int32_t step,
                                bool upDown, bool leftRight) {
    const bool pressed = SplitPressed(InputAction::Up) || SplitPressed(InputAction::Down) ||
                         SplitPressed(InputAction::Left) || SplitPressed(InputAction::Right);
    // The step runs before the index is read, so a Decide in the same frame acts on the slot the
    // cursor has just reached.
    repeatTimer.TickMenu(pressed, [&] { Step(rule, cursor, count, step, upDown, leftRight); });
    // Without a live cursor the actions below still run, with index 0.
    const std::int32_t index = eng::Alive(cursor) ? cursor->Index() : 0;
    // At most one action a frame: Decide goes before Option1, Option1 before Option2.
    if (SplitPressed(InputAction::Decide)) {
        if (onSelect)
            onSelect(index);
    } else if (SplitPressed(InputAction::Option1)) {
        if (onAltAction)
            onAltAction();
    } else if (SplitPressed(InputAction::Option2)) {
        if (onAltIndexAction)
            onAltIndexAction(index);
    }
}

void PartySplitScreen::Step(Rule rule, MenuCursor* cursor, std::int32_t count, std::int32_t step, bool upDown,
                            bool leftRight) {
    if (!eng::Alive(cursor) || count <= 0)
        return;
    // The first step of a press: the timer has not shrunk yet.
    const bool fresh = repeatTimer.shrink() == 0.0f;
    const MenuCursor::OnMoved moved = [this](std::int32_t index) { OnCursorMoved(index); };
    // The first index of the lower grid row: 8 slots give 4, so the rows are 0 to 3 and 4 to 7.
    const std::int32_t row = count / 2;
    const std::int32_t index = cursor->Index();
    const auto moveTo = [&](std::int32_t to) {
        cursor->SetIndex(to);
        moved(to);
    };

    // Left and Right are tested first, so while one of them is acted on, a held Up or Down does
    // nothing.
    if (leftRight && SplitHeld(InputAction::Left)) {
        // The roster wraps as one list; in the grid each row wraps by itself, and only on a fresh
        // press. With 8 slots, Left goes from 0 to 3 and from 4 to 7, but a repeat stays at 4
        // instead of slipping into the upper row.
        if (rule == Rule::Roster)
            cursor->Prev(moved, count, fresh);
        else if (index == 0 && fresh)
            moveTo(row - 1);
        else if (index == row)
            moveTo(fresh ? count - 1 : index);
        else
            cursor->Prev(moved, count, false);
    } else if (leftRight && SplitHeld(InputAction::Right)) {
        // The mirror case: a fresh Right goes from 3 to 0 and from 7 to 4, and a repeat stays at
        // 3.
        if (rule == Rule::Roster)
            cursor->Next(moved, count, fresh);
        else if (index == row - 1)
            moveTo(fresh ? 0 : index);
        else if (index == count - 1 && fresh)
            moveTo(row);
        else
            cursor->Next(moved, count, false);
    } else if (upDown && SplitHeld(InputAction::Up)) {
        // Only this rule leaves the grid upwards: with a step of 4, index 2 would give -2, so the
        // action runs and the cursor stays, while index 6 pages up.
        if (rule == Rule::GridBrowse && index - step < 0) {
            if (leaveUpAction)
                leaveUpAction();
        } else {
            cursor->PageUp(moved, count, step, false, false);
        }
    } else if (upDown && SplitHeld(InputAction::Down)) {
        // The roster is left downwards: with 12 entries and a step of 6, index 7 gives 13, past
        // the last index 11, so the action runs; index 5 gives 11 and pages.
        if (rule == Rule::Roster && index + step > count - 1) {
            if (leaveDownAction)
                leaveDownAction();
        } else {
            cursor->PageDown(moved, count, step, false, false);
        }
    }
}

}  // namespace game
