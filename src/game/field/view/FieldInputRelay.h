#pragma once

#include <span>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "game/field/view/IFieldInputListener.h"

namespace game {

class InputAction;

// The field's input component. The field scene switches it on while the player may walk and off otherwise
// (every answer is no and nothing is forwarded while it is off), asks it whether actions are pressed, held
// or released, and calls UpdateInput once a frame: the movement direction, the seven buttons and the end of
// the frame go to the registered listeners that accept input (UpdateInput). It also records one pointer's
// press, position and release for whoever reads them.
//
// Buttons are the numbers the listeners get, not action ids: 0 confirm (action 0), 1 cancel (1), 2 (9),
// 3 (8), 4 up (4), 5 down (5), 6 (10).
class FieldInputRelay : public eng::MonoBehaviour {
public:
    // The input manager's source whose presses repeat while a key is held.
    static constexpr int kRepeatSource = 2;

    // Switching off first releases button 1 to the listeners when its action is held or was just released,
    // so no listener keeps a held state across a pause.
    void SetEnabled(bool value);
    bool IsInputEnabled() const { return inputEnabled_; }

    // Pressed this frame: on the repeating source (the mouse-button bindings of the confirm action only
    // while the pointer is not over a user-interface element), or else on any source without them.
    virtual bool IsPressed(const InputAction* action) const;
    // Held on any source.
    virtual bool IsHeld(const InputAction* action) const;
    // Released this frame on any source.
    virtual bool IsReleased(const InputAction* action) const;
    // The held direction keys: left -1 and right +1 on x, up +1 and down -1 on y; opposites cancel, diagonals
    // are not normalised. Asked whether the relay is on or not.
    static eng::Vector2 GetMoveVector();

    // The per-frame step while enabled: a direction other than (0, 0) as OnMove, each button's transition,
    // then OnInputFrame. Called by the field scene and the mode controller (the engine's own Update of the
    // component does nothing, so a frame is never stepped twice).
    void UpdateInput();
    // Exactly one of: down (the press test), held, up (released this frame).
    void ProcessButton(const InputAction* action, int button);
    // Up to every listener when the action is held or was released this frame.
    void ReleaseButton(const InputAction* action, int button);

    // The pointer's press (ignored while off, or when a touch starts over the user interface), move (while
    // pressed) and release (taken even while off). Positions are world positions.
    void OnPointerDown(const eng::Vector3& position);
    void OnPointerMove(const eng::Vector3& position);
    void OnPointerUp(const eng::Vector3& position);
    bool IsPointerDown() const { return pointerDown_; }
    bool IsPointerReleased() const { return pointerReleased_; }
    bool IsReleasedOverUi() const { return releasedOverUi_; }
    bool GetPointerFlag() const { return pointerFlag_; }
    const eng::Vector3& GetPointerPosition() const { return pointerPosition_; }

    // Appended in order; null entries are skipped. Listeners stay for the life of the relay.
    void AddListener(IFieldInputListener* listener);
    void AddListeners(std::span<IFieldInputListener* const> listeners);
    // Drops the listener (nothing when it is not listed).
    void RemoveListener(const IFieldInputListener* listener);
    const std::vector<IFieldInputListener*>& GetListeners() const { return listeners_; }

private:
    template <class Call>
    void Notify(Call call);

    bool inputEnabled_ = false;
    bool pointerDown_ = false;
    bool pointerReleased_ = false;
    bool pointerFlag_ = false;
    bool releasedOverUi_ = false;
    eng::Vector3 pointerPosition_{0.0f, 0.0f, 0.0f};
    std::vector<IFieldInputListener*> listeners_;
};

}  // namespace game
