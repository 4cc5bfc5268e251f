#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The frame of the field's time-limit display: the object the read-out goes under.
class ITimeLimitFrame {
public:
    virtual ~ITimeLimitFrame() = default;

    virtual eng::GameObject* GetContent() const = 0;
};

}  // namespace game
