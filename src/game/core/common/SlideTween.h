#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/common/LerpTween.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace game {

// One sideways slide of a UI object as a coroutine: its local position eases in and out from one point to
// another over the duration, while its canvas group (when it has one) fades in from 0 or out from 1 over the
// first 80 % of that time and then keeps its end alpha. Both points are turned by the object's local rotation
// first, so a rotated row slides along its own axis. The done callback runs once the position has arrived.
// A reset is refused (the enumerator's own refusal). Main thread only.
class SlideTween final : public eng::IEnumerator {
public:
    // The alpha fade takes this share of the slide's time.
    static constexpr float kFadeShare = 0.8f;

    static std::shared_ptr<SlideTween> Create(eng::GameObject* target, eng::CanvasGroup* canvasGroup,
                                              const eng::Vector3& from, const eng::Vector3& to, bool fadeIn,
                                              float duration, std::function<void()> done);

    bool MoveNext() override;
    const eng::YieldValue& Current() const override { return current_; }
    std::string Describe() const override { return "SlideTween"; }

    std::int32_t step() const { return step_; }
    const LerpTween<eng::Vector3>& positionTween() const { return position_; }
    const LerpTween<float>& alphaTween() const { return alpha_; }

private:
    void Begin();
    void Apply();

    std::int32_t step_ = 0;
    eng::YieldValue current_;
    bool fadeIn_ = false;
    eng::Vector3 from_;
    eng::Ref<eng::GameObject> target_;
    eng::Vector3 to_;
    float duration_ = 0.0f;
    eng::Ref<eng::CanvasGroup> canvasGroup_;
    std::function<void()> done_;
    LerpTween<eng::Vector3> position_;
    LerpTween<float> alpha_;
};

}  // namespace game
