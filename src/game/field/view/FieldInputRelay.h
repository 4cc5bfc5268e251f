#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace game {

class InputAction;

// The field's input gate: the field scene switches it on while the player may walk and off otherwise, and
// asks it whether actions are pressed or held (always no while it is off). Each walking frame it hands the
// movement direction to its move listener; the other listeners and the pointer come with the walking control.
class FieldInputRelay : public eng::MonoBehaviour {
public:
    // The input manager's source whose presses repeat while a key is held.
    static constexpr int kRepeatSource = 2;

    // Disabling also forgets the held record of action 2.
    void SetEnabled(bool value) {
        inputEnabled_ = value;
        if (!value)
            heldAction2_ = false;
    }
    bool IsInputEnabled() const { return inputEnabled_; }

    // Pressed this frame: on the repeating source (mouse-button bindings of the decide action included), or
    // else on any source.
    virtual bool IsPressed(const InputAction* action) const;
    // Held on any source.
    virtual bool IsHeld(const InputAction* action) const;
    // The held direction keys: left -1 and right +1 on x, up +1 and down -1 on y; opposites cancel.
    static eng::Vector2 GetMoveVector();
    // The walking frame's direction input: a direction held goes to the move listener (while enabled).
    void UpdateMovementInput();

    std::function<void(const eng::Vector2&)> onMove;

private:
    bool inputEnabled_ = false;
    bool heldAction2_ = false;
};

}  // namespace game
