#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace eng {
class Graphic;
}

namespace game {

class PointerRelay;

// The base of an on-screen stick: a press on the relay's area and a drag turn the pointer's offset from the
// relay's centre into a value, (0, 0) inside the dead zone and a unit vector past it, and the knob shows it
// on a circle of 120 around the centre, springing back 50 a frame once the value is zero again. The
// touch-control screens derive from it, read the value and fade the stick with `showTimer`. Main thread
// only.
class VirtualStick : public eng::MonoBehaviour {
public:
    static constexpr float kDeadZoneRadius = 80.0f;
    static constexpr float kKnobRadius = 120.0f;
    static constexpr float kKnobReturnStep = 50.0f;

    // Scene settings.
    eng::Ref<PointerRelay> relay;
    eng::Ref<eng::Transform> knob;
    bool snapKnob = true;
    bool noDownward = false;

    // Set to 1 whenever a press or drag reads a pointer; derived screens count it down.
    float showTimer = 0.0f;

    static float GetDeadZoneRadius() { return kDeadZoneRadius; }

    // Clears the input flag, keeps its world position and subscribes to the relay.
    void Start() override;
    void LateUpdate() override { UpdateKnob(); }

    void Subscribe();
    void OnPressed();
    void OnDragged();
    void OnReleased();
    // Reads the relay's pointer; an index the pointer manager does not have changes nothing.
    void UpdateFromPointer();
    eng::Vector2 ComputeValue(eng::Vector2 screenPosition);
    // Stores the value; answers whether it is not (0, 0), and then notes that the stick had input.
    bool SetValue(eng::Vector2 value);
    bool ResetValue() { return SetValue({}); }

    eng::Vector2 GetValue() const { return value_; }
    eng::Vector2 GetRawOffset() const { return rawOffset_; }
    void SetRawOffset(eng::Vector2 offset) { rawOffset_ = offset; }
    bool HasInput() const { return hasInput_; }
    void SetHasInput(bool value) { hasInput_ = value; }
    bool IsPressed() const { return pressed_; }
    void SetPressed(bool value) { pressed_ = value; }
    void MarkPressed() { pressed_ = true; }
    // Marks the stick pressed when the relay is enabled; answers that.
    bool MarkPressedIfRelayEnabled();
    eng::Vector2 homePosition() const { return homePosition_; }

    // The value snapped to eight ways (each axis -1, 0 or 1), z 0.
    virtual eng::Vector3 GetSnappedDirection() const;
    void SetKnobVisible(bool visible);
    void LogIfIdle() const;
    void UpdateKnob();

    static void SetAlpha(eng::Graphic* graphic, float alpha);

    std::string TypeName() const override { return "VirtualStick"; }

private:
    eng::Vector2 homePosition_{};
    eng::Vector2 value_{};
    eng::Vector2 rawOffset_{};
    bool pressed_ = false;
    bool hasInput_ = false;
};

}  // namespace game
