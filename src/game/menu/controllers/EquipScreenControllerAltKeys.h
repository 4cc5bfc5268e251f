#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/menu/controllers/EquipScreenControllerAlt.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuCursor;

// The second equipment controller that reads the keys itself. Its lists are grids of `step` columns: Up and
// Down keep the column and wrap (on a fresh press) into the same column at the other end; PageUp and PageDown
// move by the page step and stop at the ends, and on a list of two columns (even and odd positions) a page
// move stays in the column it started from (ClampCursor), then the screen scrolls to the cursor. After the
// moves, the first of Decide, Cancel, the two sub-actions and the back action (Option1 or Cancel) that is
// pressed and enabled runs its callback.
class EquipScreenControllerAltKeys : public EquipScreenControllerAlt {
public:
    static constexpr std::int32_t kPageStep = 14;

    std::int32_t pageStep = kPageStep;
    // Run by Option1 or Cancel while the back action is enabled.
    Callback onBack;

    // Builds the states, enters state 0 and keeps the owner.
    void Initialize(eng::GameObject* owner);
    eng::GameObject* owner() const { return heldOwner(); }
    // A ScreenArgs names the member the screen opens on; anything else is ignored.
    void ApplyArgs(const std::any& argument);

    void HandleInput(MenuCursor* cursor, std::int32_t count, std::int32_t step, bool verticalEnabled,
                     bool horizontalEnabled, bool pageEnabled, bool extraEnabled, bool cancelEnabled,
                     bool backEnabled);
    // After a page move from `previous`: keeps the cursor in the column it started from, then hides the
    // cursor and starts the screen's scroll to it, which shows it again. A move that changed nothing leaves
    // the cursor shown.
    void ClampCursor(MenuCursor* cursor, std::int32_t count, std::int32_t previous);

    std::string TypeName() const override { return "EquipScreenControllerAltKeys"; }

protected:
    // The screen's scroll to the index; `done` runs when it ends.
    virtual eng::Routine ScrollToCursor(std::int32_t index, std::function<void()> done) = 0;

private:
    void RepeatMove(MenuCursor* cursor, std::int32_t count, std::int32_t step, bool verticalEnabled,
                    bool horizontalEnabled, bool pageEnabled);
};

}  // namespace game
