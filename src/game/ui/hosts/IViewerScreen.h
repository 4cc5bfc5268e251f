#pragma once

#include <any>
#include <cstdint>

namespace game {

// The viewer screen as its host drives it; the screen's component implements it.
class IViewerScreen {
public:
    virtual ~IViewerScreen() = default;
    // Builds its guide request and its state controller.
    virtual void SetUp() = 0;
    // Back to closed, at once.
    virtual void Reset() = 0;
    // Stores both, enters its state 1 and activates itself.
    virtual void Open(std::any data, std::int32_t value) = 0;
    // Drops its data, clears its shown flag, deactivates itself and asks for its state 2.
    virtual void Close() = 0;
    // One frame of the screen, driven by its host.
    virtual void Tick() = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace game
