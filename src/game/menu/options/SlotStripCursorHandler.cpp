/*
 * Moves the strip cursor one slot for a held left or right, then shifts it on to a filled slot
 * before the screen's selection follows. Left is tested first, so it wins when both are held. The
 * filled flags are a copy taken at construction, so a handler has to be made anew when the slots
 * change.
 */
#include "game/menu/options/SlotStripCursorHandler.h"

#include <utility>

#include "game/menu/options/SlotGridScreen.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
bool StripHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

SlotStripCursorHandler::SlotStripCursorHandler(SlotGridScreen* screen, std::vector<bool> filled)
    : screen_(screen), filled_(std::move(filled)) {}

// The start index itself counts. With slots 0 and 3 of five filled, a right step landing on 4
// finds nothing there and restarts from 0, giving 0; a left step landing on 2 goes down past 1 to
// 0.
std::int32_t SlotStripCursorHandler::FindFilled(std::int32_t index, bool left) const {
    const auto count = static_cast<std::int32_t>(filled_.size());
    const auto isFilled = [this, count](std::int32_t at) {
        return at >= 0 && at < count && filled_[static_cast<std::size_t>(at)];
    };
    if (left) {
        for (std::int32_t at = index; at >= 0; --at)
            if (isFilled(at))
                return at;
        for (std::int32_t at = count - 1; at >= 0; --at)
            if (isFilled(at))
                return at;
    } else {
        for (std::int32_t at = index; at < count; ++at)
            if (isFilled(at))
                return at;
        for (std::int32_t at = 0; at < count; ++at)
            if (isFilled(at))
                return at;
    }
    return index;
}

void SlotStripCursorHandler::Run() {
    SlotGridScreen* screen = screen_.get();
    if (!eng::Alive(screen))
        return;
    MenuCursor* cursor = screen->stripCursor.get();
    if (!eng::Alive(cursor))
        return;
    const bool fresh = screen->repeatTimer.shrink() == 0.0f;
    const auto count = static_cast<std::int32_t>(filled_.size());
    bool left = false;
    if (StripHeld(InputAction::Left)) {
        cursor->Prev(nullptr, count, fresh);
        left = true;
    } else if (StripHeld(InputAction::Right)) {
        cursor->Next(nullptr, count, fresh);
    } else {
        return;
    }
    screen->PlaySe(kMoveSound);
    // The search starts where the cursor landed, not where it was, so with one filled slot it can
    // lead back to the starting slot.
    const std::int32_t found = FindFilled(cursor->Index(), left);
    cursor->SetIndex(found);
    screen->Select(found, false);
}

}  // namespace game
