#pragma once

#include "engine/math/Vector.h"

namespace game {

// A listener of the field's input relay: the movement direction, the button transitions and the end of the
// input frame. The relay calls a listener only while it accepts input.
class IFieldInputListener {
public:
    virtual ~IFieldInputListener() = default;

    virtual void OnMove(const eng::Vector2& /*direction*/) {}
    virtual void OnButtonDown(int /*button*/) {}
    virtual void OnButtonUp(int /*button*/) {}
    virtual void OnButtonHeld(int /*button*/) {}
    virtual void OnInputFrame() {}
    virtual bool IsAcceptingInput() const = 0;
};

}  // namespace game
