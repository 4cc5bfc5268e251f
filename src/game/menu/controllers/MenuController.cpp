/*
 * Shares input handling among menus: a state machine that follows requestedState, a repeat timer
 * for held directions, and helpers for cursors and rows. Update runs the current state first and
 * changes state afterwards, while RequestState changes it at once if a machine exists; before
 * CreateStates is called, both leave the states alone. The grid and list handlers send moves
 * through TickRepeat, read the decide and cancel actions directly, and report through callbacks
 * that may be empty.
 */
#include "game/menu/controllers/MenuController.h"

#include "engine/core/GameObject.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

MenuController::MenuController() = default;

// Without an input manager every action reads as not pressed, so the menu stays idle.
bool MenuController::Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool MenuController::Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

// An earlier machine is destroyed here, so a reference from a previous call must not be used any
// more.
StateMachine<std::int32_t>& MenuController::CreateStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    return *states_;
}

void MenuController::Update() {
    if (states_ == nullptr)
        return;
    states_->Update();
    // Tested again because code run by the state's update may have emptied states_.
    if (states_ == nullptr)
        return;
    // Without this test ChangeState would be called on every update. RequestState has no such test
    // and passes on even the current key.
    if (states_->HasCurrentState() && states_->CurrentKey() == requestedState)
        return;
    states_->ChangeState(requestedState);
}

void MenuController::RequestState(std::int32_t key) {
    requestedState = key;
    if (states_ != nullptr)
        states_->ChangeState(key);
}

void MenuController::TickRepeat(std::initializer_list<const InputAction*> resetActions,
                                const std::function<void()>& move) {
    float start = kStartDelay;
    for (const InputAction* action : resetActions)
        if (Pressed(*action)) {
            // A fresh press restarts the timer and asks for a start delay of 0 instead of
            // kStartDelay. One such press is enough, so the loop stops.
            repeatTimer_.Reset();
            start = 0.0f;
            break;
        }
    repeatTimer_.Tick(move, start, kShrinkStep, kFloor);
}

void MenuController::NotifyCursorMoved(std::int32_t index) const {
    if (onCursorMoved)
        onCursorMoved(index);
}

void MenuController::HandleGridInput(MenuCursor* cursor, std::int32_t count, std::int32_t step,
                                     bool verticalEnabled, bool horizontalEnabled) {
    const auto moved = [this](std::int32_t index) { NotifyCursorMoved(index); };
    TickRepeat({&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right,
                &InputAction::PageUp, &InputAction::PageDown},
               [&] {
                   // Tested inside the move, so the timer still ticks on an empty grid and Decide
                   // and Cancel below still work.
                   if (cursor == nullptr || count <= 0)
                       return;
                   const bool fresh = IsFreshPress();
                   // One direction is served per move, Left first and Down last. With
                   // horizontalEnabled false a held Left is passed over and a held Up still
                   // counts.
                   if (Held(InputAction::Left) && horizontalEnabled)
                       cursor->Prev(moved, count, true);
                   else if (Held(InputAction::Right) && horizontalEnabled)
                       cursor->Next(moved, count, true);
                   else if (Held(InputAction::Up) && verticalEnabled)
                       cursor->PageUp(moved, count, step, false, fresh);
                   else if (Held(InputAction::Down) && verticalEnabled)
                       cursor->PageDown(moved, count, step, false, fresh);
               });
    // Decide wins when both are pressed together. Without a cursor it reports 0, the same as the
    // first cell.
    if (Pressed(InputAction::Decide)) {
        if (onDecide)
            onDecide(cursor != nullptr ? cursor->Index() : 0);
    } else if (Pressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
    }
}

void MenuController::HandleListInput(std::int32_t count, MenuCursor* cursor) {
    const auto moved = [this](std::int32_t index) { NotifyCursorMoved(index); };
    TickRepeat({&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right}, [&] {
        // A held side direction shuts out Up and Down, even when its callback is empty.
        if (Held(InputAction::Left)) {
            if (onSideLeft)
                onSideLeft();
        } else if (Held(InputAction::Right)) {
            if (onSideRight)
                onSideRight();
        } else if (cursor != nullptr && count > 0) {
            if (Held(InputAction::Up))
                cursor->Prev(moved, count, true);
            else if (Held(InputAction::Down))
                cursor->Next(moved, count, true);
        }
    });
    const auto fire = [](const Callback& callback) {
        if (callback)
            callback();
    };
    // At most one of the four actions is served per call, in this order.
    if (Pressed(InputAction::Decide)) {
        if (onDecide)
            onDecide(cursor != nullptr ? cursor->Index() : 0);
    } else if (Pressed(InputAction::SubAction1)) {
        fire(onExtraFirst);
    } else if (Pressed(InputAction::SubAction2)) {
        fire(onExtraSecond);
    } else if (Pressed(InputAction::Cancel)) {
        fire(onCancel);
    }
}

void MenuController::MarkSelectedRow(std::int32_t index) {
    const std::size_t count = RowCount();
    // Every row is written, so the old selection needs no tracking: with 3 rows, index 1 gives
    // off, on, off. A negative index or one past the end clears them all.
    for (std::size_t position = 0; position < count; ++position)
        SetRowSelected(position, index >= 0 && position == static_cast<std::size_t>(index));
}

void MenuController::AnchorCursor(eng::GameObject* first, eng::GameObject* second, MenuCursor* cursor) {
    if (cursor == nullptr)
        return;
    // A dimmed cursor takes the second anchor. If the chosen anchor is missing the cursor stays
    // where it was, with no fallback to the other.
    eng::GameObject* target = cursor->IsDimmed() ? second : first;
    if (target != nullptr)
        cursor->Follow(target);
}

void MenuController::ParentCursor(eng::GameObject* first, eng::GameObject* second, MenuCursor* cursor) {
    if (cursor == nullptr)
        return;
    eng::GameObject* target = cursor->IsDimmed() ? second : first;
    if (target != nullptr)
        cursor->AttachTo(target, true);
}

void MenuController::KeepRowVisible(RecyclingListView* view, std::int32_t index, eng::GameObject* rowObject,
                                    std::int32_t side) {
    // A side other than 0 from the caller is used as given; 0 asks the view, if there is a row
    // object to ask about.
    if (rowObject != nullptr && side == 0)
        side = view != nullptr ? view->GetRowVisibility(rowObject) : 0;
    if (view == nullptr)
        return;
    if (side == 1)
        view->ScrollToIndex(index, 0);
    else if (side == 2)
        view->ScrollToIndex(index, 2);
}

void MenuController::SetCursorDimmed(MenuCursor* cursor, bool dimmed) {
    if (cursor != nullptr)
        cursor->SetDimmed(dimmed);
}

}  // namespace game
