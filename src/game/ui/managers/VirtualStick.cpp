/*
 * Turns relay events into a stick value and moves the knob to match. A press or drag reads the
 * pointer, ComputeValue makes the direction and SetValue stores it; a release stores zero. The
 * knob is not moved by the events but by UpdateKnob, once per LateUpdate, from the stored value.
 */
#include "game/ui/managers/VirtualStick.h"

#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/core/MathUtil.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/PointerInput.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/ui/managers/PointerRelay.h"

namespace game {

namespace {
// The engine's approximate vector equality.
bool IsZero(eng::Vector2 v) {
    // Compares the squared length, so a vector shorter than 1e-5 counts as zero.
    return v.x * v.x + v.y * v.y < 1e-10f;
}
}  // namespace

void VirtualStick::Start() {
    hasInput_ = false;
    const eng::Vector3 at = transform()->position();
    homePosition_ = {at.x, at.y};
    Subscribe();
}

// Adds listeners without removing earlier ones; Start makes the one call needed.
void VirtualStick::Subscribe() {
    if (!relay)
        throw eng::NullReferenceException("The stick '" + gameObject()->name() + "' has no pointer relay");
    relay->pressed.AddListener([this] { OnPressed(); });
    relay->dragged.AddListener([this] { OnDragged(); });
    relay->released.AddListener([this] { OnReleased(); });
}

void VirtualStick::OnPressed() {
    pressed_ = true;
    UpdateFromPointer();
}

// Drags count only after a press, or after one of the setters has marked the stick pressed.
void VirtualStick::OnDragged() {
    if (pressed_)
        UpdateFromPointer();
}

// hasInput_ stays set, because SetValue raises it but does not clear it.
void VirtualStick::OnReleased() {
    SetValue({});
    pressed_ = false;
}

void VirtualStick::UpdateFromPointer() {
    std::shared_ptr<PointerState> pointer;
    if (!PointerInput::Instance()->TryGetPointer(relay->GetPointerIndex(), pointer))
        return;
    SetValue(ComputeValue(pointer->position()));
    showTimer = 1.0f;
}

eng::Vector2 VirtualStick::ComputeValue(eng::Vector2 screenPosition) {
    const eng::Camera* camera = SceneRootHooks::HasCameras() ? SceneRootHooks::UiCamera() : nullptr;
    const eng::Vector3 world = relay->transform()->position();
    // The centre has to be in screen coordinates like the pointer; without a camera the world
    // position is used unchanged.
    const eng::Vector3 centre = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    eng::Vector2 d{screenPosition.x - centre.x, screenPosition.y - centre.y};
    // An offset of (90, -50) becomes (90, 0) and still points right.
    if (noDownward)
        d.y = std::max(0.0f, d.y);
    // Kept at full length, before the dead zone and the normalising, but after the downward cut.
    rawOffset_ = d;
    // An offset of (30, 40) has length 50 and gives (0, 0); (60, 80) has length 100 and gives
    // (0.6, 0.8).
    if (kDeadZoneRadius > d.magnitude())
        d = {};
    if (d.x * d.x + d.y * d.y > 1.0f)
        d = d.normalized();
    return d;
}

bool VirtualStick::SetValue(eng::Vector2 value) {
    value_ = value;
    const bool nonZero = !IsZero(value);
    if (nonZero)
        hasInput_ = true;
    return nonZero;
}

bool VirtualStick::MarkPressedIfRelayEnabled() {
    const bool enabled = relay && relay->enabled();
    if (enabled)
        pressed_ = true;
    return enabled;
}

eng::Vector3 VirtualStick::GetSnappedDirection() const {
    const eng::Vector2 snapped = MathUtil::SnapDirection8(value_);
    return {snapped.x, snapped.y, 0.0f};
}

void VirtualStick::SetKnobVisible(bool visible) {
    if (knob)
        knob->gameObject()->SetActive(visible);
}

void VirtualStick::LogIfIdle() const {
    if (!hasInput_)
        eng::Debug::Log("The on-screen stick has had no input yet");
}

void VirtualStick::UpdateKnob() {
    if (!knob)
        return;
    const eng::Vector3 local = knob->localPosition();
    eng::Vector2 p{local.x, local.y};
    if (IsZero(value_)) {
        // From (120, 0) the knob goes to 70, then 20, then exactly 0; the last step is not a full
        // one, so it does not overshoot.
        if (p != eng::Vector2{}) {
            if (p.magnitude() > kKnobReturnStep)
                p = p + (-p).normalized() * kKnobReturnStep;
            else
                p = {};
        }
    } else {
        eng::Vector2 t{};
        // A value stored while the stick is not pressed leaves t at zero, which puts the knob at
        // the centre at once.
        if (pressed_) {
            if (!snapKnob) {
                t = value_;
            } else {
                const eng::Vector3 snapped = GetSnappedDirection();
                t = {snapped.x, snapped.y};
            }
        }
        // A snapped diagonal (1, 1) is longer than 1, so it is normalised to stay on the circle:
        // about (84.85, 84.85), rounded to (85, 85) below.
        t = t.magnitude() < 1e-5f ? eng::Vector2{} : t.normalized();
        p = t * kKnobRadius;
    }
    knob->set_localPosition({std::nearbyint(p.x), std::nearbyint(p.y), local.z});
}

void VirtualStick::SetAlpha(eng::Graphic* graphic, float alpha) {
    if (graphic == nullptr)
        return;
    eng::Color color = graphic->color();
    color.a = alpha;
    UiExtensions::SetColorSafe(graphic, color);
}

}  // namespace game
