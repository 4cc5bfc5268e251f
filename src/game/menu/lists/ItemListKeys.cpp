/*
 * Turns one frame of key input into calls on the callbacks it is given. It keeps no state: the
 * repeat timing lives in the caller's timer.
 */
#include "game/menu/lists/ItemListKeys.h"

#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

namespace {

bool ListKeyPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

}  // namespace

void ItemListKeys::Update(RepeatTimer& timer, const std::function<void()>& move, std::int32_t index,
                          const IndexAction& decide, const std::function<void()>& cancel,
                          const IndexAction& detail, int detailSlot) {
    const bool fresh = ListKeyPressed(InputAction::Up) || ListKeyPressed(InputAction::Down) ||
                       ListKeyPressed(InputAction::Left) || ListKeyPressed(InputAction::Right) ||
                       ListKeyPressed(InputAction::PageUp) || ListKeyPressed(InputAction::PageDown);
    // The timer is ticked on every call, fresh key or not. The index was passed by value, so a
    // move made here does not change what decide or detail receives in this call.
    timer.TickMenu(fresh, move);
    if (ListKeyPressed(InputAction::Decide)) {
        // An unset action still uses up the frame: Cancel is not looked at.
        if (decide)
            decide(index);
    } else if (ListKeyPressed(InputAction::Cancel)) {
        if (cancel)
            cancel();
    } else if (ListKeyPressed(InputAction::FromSlot(detailSlot))) {
        if (detail)
            detail(index);
    }
}

}  // namespace game
