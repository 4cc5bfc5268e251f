#pragma once

#include <cstdint>
#include <functional>

namespace eng {
class GameObject;
}

namespace game {

// A widget that can be attached to a value, with a callback for its owner (implemented by a component).
class AttachTarget {
public:
    virtual ~AttachTarget() = default;
    virtual void Attach(std::int32_t value, std::function<void()> callback) = 0;

    // The object's AttachTarget is attached to the value with the callback; false (nothing done) when the
    // object is missing or carries none.
    static bool AttachWithCallback(std::int32_t value, eng::GameObject* object,
                                   std::function<void()> callback);
};

}  // namespace game
