#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// What a debug list page asks of the control under its cursor while that control takes the input itself
// (edit mode): the four directions, decide and cancel, and whether it still takes the input. Slot 7 is the
// controls' own (the pages never call it). Main thread only.
class IDebugControl {
public:
    virtual ~IDebugControl() = default;
    virtual void Up() = 0;
    virtual void Down() = 0;
    virtual void Left() = 0;
    virtual void Right() = 0;
    virtual void Decide() = 0;
    virtual void Cancel() = 0;
    virtual bool IsEditing() = 0;
    virtual void SetEditing(bool editing) = 0;
    // Lets the control make its own inner cursor under the parent.
    virtual void CreateCursor(eng::Transform* parent) = 0;
};

// The base of every pad-operable debug control: the element the page's cursor follows while the control is
// selected, and the action decide runs on it. A plain control (a command button) takes no input of its own:
// its edit-mode operations do nothing and it is never editing. Main thread only.
class DebugControl : public eng::MonoBehaviour, public IDebugControl {
public:
    // Decide with the control under the page's cursor: runs the stored action when there is one.
    virtual void Activate() {
        if (action)
            action();
    }
    void SetAction(std::function<void()> value) { action = std::move(value); }
    // The cursor's target: the scene setting, else the control's own object.
    eng::GameObject* GetTarget() const;

    void Up() override {}
    void Down() override {}
    void Left() override {}
    void Right() override {}
    void Decide() override {}
    void Cancel() override {}
    bool IsEditing() override { return false; }
    void SetEditing(bool) override {}
    void CreateCursor(eng::Transform*) override {}

    std::string TypeName() const override { return "DebugControl"; }

    // Scene setting.
    eng::Ref<eng::GameObject> target;
    std::function<void()> action;
};

}  // namespace game
