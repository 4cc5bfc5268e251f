#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "game/core/common/PointerBroadcaster.h"
#include "game/core/common/PointerListener.h"

namespace game {

// An on-screen stick fed by a pointer broadcaster: its knob (its own rectangle) follows a drag but never
// further than 130 pixels from where it rested at the press, and the drag direction is kept as a unit vector
// for its owner. Inert until activated. Main thread only.
class TouchStick : public eng::MonoBehaviour, public PointerListener {
public:
    static constexpr float kKnobRadius = 130.0f;

    // Scene setting.
    eng::Ref<PointerBroadcaster> broadcaster;

    void Awake() override;
    // Registers with the broadcaster when there is one.
    void Start() override;

    void Activate() { active_ = 1; }
    void Deactivate() { active_ = 0; }
    // Takes the knob's world position as the rest position.
    void OnPointerDown(eng::Vector3 position) override;
    void OnPointerDrag(eng::Vector3 position) override;
    void OnPointerUp(eng::Vector3 position) override;
    void Hide();

    eng::Vector2 direction() const { return {directionX_, directionY_}; }
    eng::Vector3 restPosition() const { return restPosition_; }
    std::int32_t active() const { return active_; }
    eng::RectTransform* knob() const { return knob_.get(); }

    std::string TypeName() const override { return "TouchStick"; }

private:
    eng::Vector3 restPosition_{};
    float directionX_ = 0.0f;
    float directionY_ = 0.0f;
    std::int32_t active_ = 0;
    eng::Ref<eng::RectTransform> knob_;
};

}  // namespace game
