#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

class IFocusPanel;

// What a screen opened on a menu page is handed: the object it is about, a value and a mode.
struct EquipMemberArgs {
    std::shared_ptr<void> argument;
    std::int32_t value = 0;
    std::int32_t mode = 0;
};

// A page of the field menu: the panels that belong together (a header and its list, say), exactly one of
// them current, and only the current one active while the page is. Panels hand the focus on with a forward or
// a back request; moves stop at the ends, never wrap, and are ignored while the page is inactive. Closing
// rewinds to the first panel and resets every panel. A page without panels answers for itself (shown,
// closed, busy). Main thread only.
class FocusChain : public eng::MonoBehaviour {
public:
    // Appends the panel (the chain does not own it; it must outlive the chain's use of it), hands it the
    // action and subscribes the chain's forward and back handlers.
    void Add(IFocusPanel* panel, std::function<void()> action = nullptr);
    // Every panel inactive, then the current one as asked; shows or hides the page.
    void SetActive(bool active);
    // The old name of SetActive.
    void Activate(bool active) { SetActive(active); }
    // Inactive and hidden, back on the first panel, every panel reset (which is where a panel closes).
    void Deactivate();
    void SetPage(std::int32_t index);
    // The current panel's two focus notifications.
    void NotifyFocused();
    // The current panel is not in the middle of something (an animation, a popup).
    bool IsCurrentReady() const;
    std::int32_t GetCurrentValue() const;
    // Enters the current panel with the argument.
    void EnterCurrent(const EquipMemberArgs& args);
    // Focus moves, only while active: to the first, the next (at most the final) or the previous (at least
    // the first) panel, which is entered with the argument, made active and notified.
    void First(const EquipMemberArgs& args);
    void Next(const EquipMemberArgs& args);
    void Prev(const EquipMemberArgs& args);
    // The current panel by index, clamped to the panels; enters nothing.
    void SetCurrent(std::int32_t index);
    // The current panel's per-frame step and its answer; 0 while inactive or without panels.
    std::int32_t Tick();
    void SetBusy(bool busy) { busy_ = busy; }

    std::int32_t page() const { return page_; }
    std::int32_t current() const { return current_; }
    std::size_t panelCount() const { return panels_.size(); }
    bool isActive() const { return active_; }
    const std::optional<EquipMemberArgs>& args() const { return args_; }

    std::string TypeName() const override { return "FocusChain"; }

private:
    void MoveTo(std::int32_t index, const EquipMemberArgs& args);
    IFocusPanel* Current() const;

    std::vector<IFocusPanel*> panels_;
    std::optional<EquipMemberArgs> args_;
    std::int32_t page_ = 0;
    std::int32_t current_ = 0;
    bool active_ = false;
    bool busy_ = false;
};

}  // namespace game
