/*
 * Start registers the stick for pointer events; a press records the rest position, drags set the
 * direction and move the knob, and a release zeroes the direction and puts the knob back. Only
 * drags depend on the stick being active.
 */
#include "game/core/common/TouchStick.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void TouchStick::Awake() {
    knob_ = dynamic_cast<eng::RectTransform*>(transform());
}

void TouchStick::Start() {
    if (broadcaster)
        broadcaster->AddListener(this);
}

void TouchStick::OnPointerDown(eng::Vector3 /*position*/) {
    if (knob_)
        restPosition_ = knob_->position();
}

void TouchStick::OnPointerDrag(eng::Vector3 position) {
    if (active_ != 1)
        return;
    if (!broadcaster)
        throw eng::NullReferenceException("The touch stick '" + gameObject()->name() +
                                          "' was dragged without its broadcaster");
    // Without a main camera the position is taken as the screen point.
    const eng::Camera* camera = eng::Camera::main();
    const eng::Vector3 s = camera != nullptr ? camera->WorldToScreenPoint(position) : position;
    const float angle = std::atan2(s.y - restPosition_.y, s.x - restPosition_.x);
    // Set before the knob check, so the direction updates even without a knob. Its length is 1
    // however short the drag.
    directionX_ = std::cos(angle);
    directionY_ = std::sin(angle);
    const float d = eng::Vector2::Distance({restPosition_.x, restPosition_.y}, {s.x, s.y});
    if (!knob_)
        return;
    // From 130 pixels on, the knob stays on the circle: rest (200, 200) and pointer (500, 600)
    // give direction (0.6, 0.8) and knob (278, 304).
    if (d < kKnobRadius)
        knob_->set_position(s);
    else
        knob_->set_position(
            {restPosition_.x + directionX_ * kKnobRadius, restPosition_.y + directionY_ * kKnobRadius, 0.0f});
}

void TouchStick::OnPointerUp(eng::Vector3 /*position*/) {
    directionX_ = 0.0f;
    directionY_ = 0.0f;
    if (knob_)
        knob_->set_position(restPosition_);
}

void TouchStick::Hide() {
    gameObject()->SetActive(false);
    knob_ = nullptr;
    broadcaster = nullptr;
}

}  // namespace game
