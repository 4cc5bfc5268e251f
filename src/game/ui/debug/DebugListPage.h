#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/debug/DebugControl.h"
#include "game/ui/debug/DebugPageBase.h"

namespace eng {
class Component;
}

namespace game {

// A debug page holding a column of pad-operable controls: the cursor moves over the active ones with key
// repeat (up and left back, down and right on, wrapping, with the cursor sound), decide activates the one
// under it, and while that control is editing (an opened dropdown) the page hands it the directions, decide
// and cancel. The simple form (`skipsInactive` false) uses the cursor index as the list position directly
// (its cursor still wraps over the number of active controls) and has no edit mode. Main thread only.
class DebugListPage : public DebugPageBase {
public:
    // Input slots.
    static constexpr int kDecideSlot = 1;
    static constexpr int kCancelSlot = 2;
    static constexpr int kUpSlot = 5;
    static constexpr int kDownSlot = 6;
    static constexpr int kLeftSlot = 7;
    static constexpr int kRightSlot = 8;

    bool IsBusy() override;
    void UpdatePage() override;

    // The cursor onto the index-th active control; an index outside the active controls is ignored.
    void SetCursor(std::int32_t index);
    void UpdateListInput();
    void UpdateEditInput();
    // The repeat steps of list mode and of edit mode.
    void MoveCursor();
    void MoveInEdit();

    // The number of controls that are active and enabled.
    std::int32_t ActiveCount() const;
    DebugControl* current() const { return current_.get(); }

    // The page's prefab part holding its widgets.
    eng::Ref<eng::Component> view;
    // In cursor order; filled by Initialize.
    std::vector<eng::Ref<DebugControl>> controls;
    RepeatTimer repeatTimer;
    // False for the simple form.
    bool skipsInactive = true;

protected:
    // The list position of the index-th active control (the index itself in the simple form); -1 for none.
    std::int32_t PositionOf(std::int32_t index) const;
    virtual void PlayCursorSound();

private:
    float RepeatStart() const;

    eng::Ref<DebugControl> current_;
};

// A list page with nothing of its own: its title and its controls come from its prefab.
class ControlListDebugPage : public DebugListPage {
public:
    std::string GetTitle() override { return title; }
    // The controls are the prefab's, in its order.
    void Initialize() override {}
    void SetShown(bool) override {}

    std::string TypeName() const override { return "ControlListDebugPage"; }

    std::string title = "Controls";
};

}  // namespace game
