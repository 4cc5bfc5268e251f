#pragma once

#include <functional>

namespace game {

// Whether the control handlers may move the player now, and who hears when that changes. The field map
// controller implements it.
class FieldControlGate {
public:
    virtual ~FieldControlGate() = default;

    virtual bool IsControlAllowed() const = 0;
    // The listener is called (in the order added) each time the answer may have changed.
    virtual void AddChangeListener(std::function<void()> listener) = 0;
};

// The field event host's one question before it parks a request until the player's step ends.
class InteractionGuard {
public:
    virtual ~InteractionGuard() = default;
    virtual bool CanDefer() const = 0;
};

}  // namespace game
