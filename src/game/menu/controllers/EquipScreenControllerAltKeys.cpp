/*
 * Turns key state into cursor moves and callbacks for a grid list. HandleInput first lets the key
 * repeat run RepeatMove and only then looks for an action key, so Decide reports the index the
 * move has left. Row and column moves hand the cursor a notifier, while page moves go on to
 * ClampCursor, which may correct the index and then starts the scroll. The list size is not stored
 * here: count and step come with the call and must describe the list the cursor is on.
 */
#include "game/menu/controllers/EquipScreenControllerAltKeys.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void EquipScreenControllerAltKeys::Initialize(eng::GameObject* owner) {
    InitializeWithOwner(owner);
}

void EquipScreenControllerAltKeys::ApplyArgs(const std::any& argument) {
    ApplyMemberArgs(argument);
}

// At most one action runs per call, and an enabled key that is pressed ends the search even when
// its callback is empty. Decide has no enabling flag. Cancel reaches onBack only while
// cancelEnabled is false, because the earlier branch takes it otherwise.
void EquipScreenControllerAltKeys::HandleInput(MenuCursor* cursor, std::int32_t count, std::int32_t step,
                                               bool verticalEnabled, bool horizontalEnabled, bool pageEnabled,
                                               bool extraEnabled, bool cancelEnabled, bool backEnabled) {
    TickRepeat({&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right,
                &InputAction::PageUp, &InputAction::PageDown},
               [&] { RepeatMove(cursor, count, step, verticalEnabled, horizontalEnabled, pageEnabled); });
    if (Pressed(InputAction::Decide)) {
        if (onDecide)
            onDecide(cursor != nullptr ? cursor->Index() : 0);
    } else if (cancelEnabled && Pressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
    } else if (extraEnabled && Pressed(InputAction::SubAction1)) {
        if (onExtraFirst)
            onExtraFirst();
    } else if (extraEnabled && Pressed(InputAction::SubAction2)) {
        if (onExtraSecond)
            onExtraSecond();
    } else if (backEnabled && (Pressed(InputAction::Option1) || Pressed(InputAction::Cancel))) {
        if (onBack)
            onBack();
    }
}

void EquipScreenControllerAltKeys::RepeatMove(MenuCursor* cursor, std::int32_t count, std::int32_t step,
                                              bool verticalEnabled, bool horizontalEnabled,
                                              bool pageEnabled) {
    // A step of 0 would divide by zero in the column arithmetic below.
    if (cursor == nullptr || count <= 0 || step <= 0)
        return;
    const bool fresh = IsFreshPress();
    const auto moved = [this](std::int32_t index) { NotifyCursorMoved(index); };
    const std::int32_t index = cursor->Index();
    if (horizontalEnabled && Held(InputAction::Left)) {
        cursor->Prev(moved, count, fresh);
    } else if (horizontalEnabled && Held(InputAction::Right)) {
        cursor->Next(moved, count, fresh);
    } else if (verticalEnabled && Held(InputAction::Up)) {
        // From the top row the wrap lands on the last index of the same column.
        std::int32_t rowStep = step;
        // With 8 entries in 3 columns and the cursor on 2, the search finds 5 as the column's last
        // index; the row step becomes 2 + 8 - 5 = 5, and 5 back from 2 wraps to 5.
        if (index < step) {
            std::int32_t last = index;
            for (std::int32_t i = count - 1; i >= 0; --i)
                if (i % step == index % step) {
                    last = i;
                    break;
                }
            rowStep = index + count - last;
        }
        cursor->PageUp(moved, count, rowStep, false, fresh);
    } else if (verticalEnabled && Held(InputAction::Down)) {
        // From the bottom row the wrap lands in the same column of the first row.
        const std::int32_t rowStep = index + step >= count ? count + index % step - index : step;
        // With the same 8 entries, index 5 gives a row step of 8 + 2 - 5 = 5, and 10 wraps to 2.
        cursor->PageDown(moved, count, rowStep, false, fresh);
    } else if (pageEnabled && Held(InputAction::PageUp)) {
        // No notifier is passed here, since ClampCursor can still change the index; it needs the
        // index read before the move.
        cursor->PageUp(nullptr, count, pageStep, true, false);
        ClampCursor(cursor, count, index);
    } else if (pageEnabled && Held(InputAction::PageDown)) {
        cursor->PageDown(nullptr, count, pageStep, true, false);
        ClampCursor(cursor, count, index);
    }
}

void EquipScreenControllerAltKeys::ClampCursor(MenuCursor* cursor, std::int32_t count,
                                               std::int32_t previous) {
    if (cursor == nullptr)
        return;
    const std::int32_t current = cursor->Index();
    if (previous < current) {
        std::int32_t limit = current;
        if (previous % 2 == 1)
            limit = count & ~1;
        else if (count % 2 == 0)
            limit = count - 2;
        // An even start in an even count may not end on the last, odd index: from 6 of 10 entries
        // the page stops at 9 and is set back to 8.
        if (limit < current)
            cursor->SetIndex(limit);
    } else {
        if (current >= previous)
            return;
        // An odd start that reached 0 goes to 1, the top of its own column.
        if (current < previous % 2)
            cursor->SetIndex(previous % 2);
    }
    UiExtensions::SetComponentActive(cursor, false);
    // The scroll outlives this call, so the callback holds a Ref and tests it before showing the
    // cursor again.
    StartCoroutine(ScrollToCursor(cursor->Index(), [cursorRef = eng::Ref<MenuCursor>(cursor)] {
        if (cursorRef)
            UiExtensions::SetComponentActive(cursorRef.get(), true);
    }));
}

}  // namespace game
