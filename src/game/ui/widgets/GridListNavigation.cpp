/*
 * Turns held navigation keys into at most one cursor move per call, and works out where a page
 * starts. Step tests the keys in a fixed order and returns at the first one held, so with Up and
 * Right both held only Up acts.
 */
#include "game/ui/widgets/GridListNavigation.h"

#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/widgets/TwoColumnStep.h"

namespace game {

namespace {
// Without an input manager no key counts as held, so Step answers None.
bool NavigationHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

GridListNavigation::Move GridListNavigation::Step(MenuCursor& cursor, std::int32_t count,
                                                  std::int32_t pageSize, bool fresh,
                                                  const MenuCursor::OnMoved& onStep,
                                                  const MenuCursor::OnMoved& onPage) {
    if (count <= 0)
        return Move::None;
    const std::int32_t index = cursor.Index();
    if (NavigationHeld(InputAction::Up)) {
        // A row move is a page move whose distance comes from the current index, since wrapping
        // into the same column takes a different distance than going up one row.
        cursor.PageUp(onStep, count, TwoColumnStep::Up(index, count), false, fresh);
        return Move::Up;
    }
    if (NavigationHeld(InputAction::Down)) {
        cursor.PageDown(onStep, count, TwoColumnStep::Down(index, count), false, fresh);
        return Move::Down;
    }
    if (NavigationHeld(InputAction::Left)) {
        cursor.Prev(onStep, count, fresh);
        return Move::Left;
    }
    if (NavigationHeld(InputAction::Right)) {
        cursor.Next(onStep, count, fresh);
        return Move::Right;
    }
    if (NavigationHeld(InputAction::PageUp)) {
        // False stands where the row moves pass fresh, so even a new press does not wrap.
        cursor.PageUp(onPage, count, pageSize, true, false);
        return Move::PageUp;
    }
    if (NavigationHeld(InputAction::PageDown)) {
        cursor.PageDown(onPage, count, pageSize, true, false);
        return Move::PageDown;
    }
    return Move::None;
}

// With 11 entries and pages of 6, index 2 stays 2 because 8 entries suffice. Index 7 would need
// 13, so the start becomes 11 - 6 = 5, then 4 as the first entry of that row.
std::int32_t GridListNavigation::PageStart(std::int32_t index, std::int32_t count, std::int32_t pageSize) {
    std::int32_t start = index;
    if (count < index + pageSize)
        start = pageSize < count ? count - pageSize : 0;
    // Toward zero to the first entry of its row.
    return start - start % TwoColumnStep::kColumns;
}

}  // namespace game
