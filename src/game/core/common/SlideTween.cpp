/*
 * Create only stores the settings; the first MoveNext runs Begin, and each call then advances both
 * tweens and writes position and alpha. The position tween alone decides when the slide ends. If
 * the target is gone the moves are skipped, but the timing and the callback still run.
 */
#include "game/core/common/SlideTween.h"

#include <utility>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

std::shared_ptr<SlideTween> SlideTween::Create(eng::GameObject* target, eng::CanvasGroup* canvasGroup,
                                               const eng::Vector3& from, const eng::Vector3& to, bool fadeIn,
                                               float duration, std::function<void()> done) {
    auto tween = std::make_shared<SlideTween>();
    tween->target_ = eng::Ref<eng::GameObject>(target);
    tween->canvasGroup_ = eng::Ref<eng::CanvasGroup>(canvasGroup);
    tween->from_ = from;
    tween->to_ = to;
    tween->fadeIn_ = fadeIn;
    tween->duration_ = duration;
    tween->done_ = std::move(done);
    return tween;
}

void SlideTween::Begin() {
    position_.curve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    if (eng::GameObject* target = target_.get()) {
        // Overwrites both points, so this may run only once per slide; step_ leaving 0 ensures
        // that.
        const eng::Quaternion& rotation = target->transform()->localRotation();
        from_ = rotation * from_;
        to_ = rotation * to_;
    }
    position_.Start(from_, to_, duration_);
    if (fadeIn_)
        alpha_.Start(0.0f, 1.0f, duration_ * kFadeShare);
    else
        alpha_.Start(1.0f, 0.0f, duration_ * kFadeShare);
    step_ = 1;
}

void SlideTween::Apply() {
    if (eng::GameObject* target = target_.get())
        target->transform()->set_localPosition(position_.current);
}

bool SlideTween::MoveNext() {
    if (step_ < 0)
        return false;
    if (step_ == 0)
        Begin();
    current_ = std::monostate{};
    if (position_.playing) {
        position_.Update();
        alpha_.Update();
        Apply();
        if (eng::CanvasGroup* group = canvasGroup_.get())
            group->set_alpha(alpha_.current);
        return true;
    }
    // Reached on the call after the one in which the position tween stopped, so the end position
    // is written once more before the callback.
    Apply();
    // Marked finished before the callback, so a MoveNext made from inside it returns false instead
    // of running it again.
    step_ = -1;
    if (done_)
        done_();
    return false;
}

}  // namespace game
