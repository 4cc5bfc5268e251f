#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class MasterRecord;
class MenuCursor;

// The lighter base of slot-assignment screens: chosen values, a state machine the deriving screen fills, a
// repeat timer, rows (cursors whose index is the assigned candidate's position) with a refresh hook, an
// opening routine and a busy flag. Main thread only.
class SlotAssignControllerAlt : public eng::MonoBehaviour {
public:
    std::vector<const MasterRecord*> chosenValues;
    std::vector<eng::Ref<MenuCursor>> rows;
    bool busy = false;

    StateMachine<std::int32_t>& states() { return states_; }
    RepeatTimer& repeat() { return repeat_; }
    // State 0; the deriving screen must have registered it (an unknown key fails in the state machine).
    void ResetState() { states_.ChangeState(0); }
    void UpdateStates() { states_.Update(); }
    // Every row's assignment cleared (position -1), then refreshed as shown.
    void RefreshRows();
    // The opening: before-open, a frame; after-open, then what the open wait yields; the busy flag cleared.
    eng::Routine CreateOpenRoutine();

    std::string TypeName() const override { return "SlotAssignControllerAlt"; }

protected:
    virtual void BeforeOpen() {}
    virtual eng::Routine OpenWait();
    virtual void AfterOpen() {}
    virtual void RefreshRow(MenuCursor* /*row*/, bool /*shown*/, bool /*flag*/) {}

private:
    StateMachine<std::int32_t> states_;
    RepeatTimer repeat_;
};

}  // namespace game
