#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// What a screen opened on a menu page is handed: the object it is about, a value and a mode.
struct EquipMemberArgs {
    std::shared_ptr<void> argument;
    std::int32_t value = 0;
    std::int32_t mode = 0;
};

// A menu page of the field menu: the panels it steps through one at a time, the current one by index. So far
// what the menu frame calls: shown, closed, whether its current panel is busy, the argument it is entered
// with; its screens complete it. Main thread only.
class FocusChain : public eng::MonoBehaviour {
public:
    // Shows or hides the page.
    void Activate(bool active);
    // Closes the page: hidden, back on its first panel, not busy.
    void Deactivate();
    // The current panel is not in the middle of something (an animation, a popup).
    bool IsCurrentReady() const { return !busy_; }
    void SetBusy(bool busy) { busy_ = busy; }
    void SetPage(std::int32_t index) { page_ = index; }
    // Enters the current panel with the argument.
    void EnterCurrent(const EquipMemberArgs& args) { args_ = args; }

    std::int32_t page() const { return page_; }
    bool isActive() const { return active_; }
    const std::optional<EquipMemberArgs>& args() const { return args_; }

    std::string TypeName() const override { return "FocusChain"; }

private:
    std::optional<EquipMemberArgs> args_;
    std::int32_t page_ = 0;
    bool active_ = false;
    bool busy_ = false;
};

}  // namespace game
