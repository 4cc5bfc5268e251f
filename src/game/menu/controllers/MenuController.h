#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}

namespace game {

class InputAction;
class MenuCursor;
class RecyclingListView;

// What every menu controller shares: a keyed state machine that settles on a requested state, the key
// repeat of held directions, the cursor-input routines of a grid and of a vertical list with side commands,
// and the small cursor operations. Callbacks and input handlers only write the requested state; Update runs
// the current state and then changes to the requested one when it differs. Its screen disables it and steps
// it once a frame. Main thread only.
//
// The key repeat: a frame in which one of the routine's movement actions is pressed resets the repeat timer
// and ticks it with start 0, so the press moves at once; other frames tick with 0.23 s, shrinking 0.0035 s
// a frame down to 0.05 s. Inside a move, a "fresh press" is the tick right after such a reset (the timer's
// shrink is still 0): only a fresh press wraps vertically.
class MenuController : public eng::MonoBehaviour {
public:
    using IndexCallback = std::function<void(std::int32_t)>;
    using Callback = std::function<void()>;

    static constexpr float kStartDelay = RepeatTimer::kStartInterval;
    static constexpr float kShrinkStep = RepeatTimer::kShrinkStep;
    static constexpr float kFloor = RepeatTimer::kFloor;

    // Set by the owning screen; any may be missing.
    IndexCallback onDecide;
    Callback onCancel;
    IndexCallback onCursorMoved;
    Callback onSideLeft;
    Callback onSideRight;
    Callback onExtraFirst;
    Callback onExtraSecond;

    std::int32_t requestedState = 0;

    MenuController();

    // Runs the current state, then changes to the requested state when there is no current state or it
    // differs. Nothing before the states are built.
    void Update() override;
    // Requested state = key and the change at once (the old state's exit, the new state's enter).
    void RequestState(std::int32_t key);
    std::int32_t CurrentState() const { return states_ != nullptr ? states_->CurrentKey() : 0; }
    StateMachine<std::int32_t>* states() { return states_.get(); }
    // A new, empty state machine (the screen's initialisation registers the states).
    StateMachine<std::int32_t>& CreateStates();

    // A grid or list browsed with Up, Down (by `step`, wrapping only on a fresh press), Left and Right (by
    // one, always wrapping), then Decide or else Cancel. A count of 0 moves nothing.
    void HandleGridInput(MenuCursor* cursor, std::int32_t count, std::int32_t step, bool verticalEnabled,
                         bool horizontalEnabled);
    // A vertical list: Left and Right fire the side callbacks (with repeat), Up and Down move with wrap;
    // then the first of Decide, SubAction1, SubAction2, Cancel pressed fires its callback.
    void HandleListInput(std::int32_t count, MenuCursor* cursor);

    // Every row's selected flag = (its position == index); absent rows are skipped.
    void MarkSelectedRow(std::int32_t index);
    // A dimmed cursor follows `second`, an undimmed one `first`; a missing target or cursor: nothing.
    static void AnchorCursor(eng::GameObject* first, eng::GameObject* second, MenuCursor* cursor);
    // The same choice, re-parenting the cursor at the target's origin.
    static void ParentCursor(eng::GameObject* first, eng::GameObject* second, MenuCursor* cursor);
    // Side 0 (with a row) is worked out from the view; 1 scrolls the index to the top, 2 to the bottom.
    static void KeepRowVisible(RecyclingListView* view, std::int32_t index, eng::GameObject* rowObject,
                               std::int32_t side);
    static void SetCursorDimmed(MenuCursor* cursor, bool dimmed);

    RepeatTimer& repeatTimer() { return repeatTimer_; }
    // The tick running now follows a reset.
    bool IsFreshPress() const { return repeatTimer_.shrink() == 0.0f; }

    std::string TypeName() const override { return "MenuController"; }

protected:
    // The row list MarkSelectedRow walks: its length and the flag of one row (a missing row ignores it).
    virtual std::size_t RowCount() const { return 0; }
    virtual void SetRowSelected(std::size_t /*position*/, bool /*selected*/) {}

    static bool Pressed(const InputAction& action);
    static bool Held(const InputAction& action);
    // The repeat rule: a press of any of the actions resets the timer and starts at 0.
    void TickRepeat(std::initializer_list<const InputAction*> resetActions,
                    const std::function<void()>& move);
    void NotifyCursorMoved(std::int32_t index) const;

private:
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    RepeatTimer repeatTimer_;
};

}  // namespace game
