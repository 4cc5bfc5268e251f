#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

class SpriteIconSet;

// The actor window as its host drives it: the window beside a field actor that lists entries for a request.
// The window's component implements it.
class IActorWindow {
public:
    virtual ~IActorWindow() = default;
    // Connects the window to its icons and to what its own close (with its key guide) calls.
    virtual void SetUp(SpriteIconSet* icons, std::function<void()> onClose) = 0;
    virtual void Open(const std::any& request, eng::Vector2 position, eng::Vector2 facing,
                      const std::vector<std::any>& entries) = 0;
    // One frame of the window, driven by its host.
    virtual void Tick() = 0;
    // Lets go of what it made.
    virtual void Release() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace game
