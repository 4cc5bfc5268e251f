#pragma once

#include <cstdint>
#include <functional>

#include "game/menu/owned/FocusChain.h"

namespace game {

// A panel of a menu page's focus chain. It asks the chain to hand the focus on by calling the forward or the
// back request it was given (with the argument the next panel is entered with); the chain tells it when it is
// active, entered and focused. Main thread only.
class IFocusPanel {
public:
    using Request = std::function<void(const EquipMemberArgs& argument)>;

    virtual ~IFocusPanel() = default;

    // The action the page gave the panel with Add (may be empty).
    virtual void SetAction(std::function<void()> action) = 0;
    // The chain's two handlers: forward and back.
    virtual void SetRequests(Request forward, Request back) = 0;
    virtual bool IsReady() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void OnFocused() = 0;
    virtual std::int32_t GetValue() const = 0;
    virtual void Reset() = 0;
    virtual void SetPage(std::int32_t page) = 0;
    virtual void Enter(const EquipMemberArgs& argument) = 0;
    virtual void OnFocusedAfter() = 0;
    // The panel's per-frame step while it is current; its answer is the chain's.
    virtual std::int32_t Step() { return 0; }
};

}  // namespace game
