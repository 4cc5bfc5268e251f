#pragma once

#include <functional>
#include <vector>

namespace eng {
class MonoBehaviour;
}

namespace game {

// The host of the field's map objects: the main scene root creates one attached to itself, updates it every
// frame and releases it when the scene goes away. Map objects hand it their per-frame step; the objects
// themselves come with the field map.
class MapObjectHost {
public:
    explicit MapObjectHost(eng::MonoBehaviour* owner) : owner_(owner) {}

    eng::MonoBehaviour* GetOwner() const { return owner_; }
    bool IsReleased() const { return released_; }

    // Ignored once released.
    void AddStep(std::function<void()> step);
    // Runs every step in the order added; nothing once released.
    void Update();
    // Drops every step and the owner; the host stays released.
    void Release();

private:
    eng::MonoBehaviour* owner_;
    std::vector<std::function<void()>> steps_;
    bool released_ = false;
};

}  // namespace game
