/*
 * Play resets the look and starts a run routine, which starts the move and the fade side by side
 * and waits until each has set its flag. OnFinished then clears the handles and the running mark.
 * StopAll is the common way out, used for a restart as well as for the normal end.
 */
#include "game/menu/items/ChangeEffect.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::items {

namespace {

const eng::AnimationCurve& EaseInOut() {
    // Static because Tween holds the curve by reference across frames.
    static const eng::AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    return curve;
}

// One tween over the seconds, each frame's value handed to the setter (also the first and the final one).
eng::Routine Tween(float seconds, const eng::AnimationCurve& curve, std::function<void(float)> apply) {
    float elapsed = 0.0f;
    if (seconds > 0.0f) {
        apply(curve.Evaluate(0.0f));
        while (elapsed < seconds) {
            co_yield nullptr;
            elapsed += eng::Time::deltaTime();
            // The last step is clamped to the curve's end: over 0.25 seconds with frames of 0.1,
            // the curve is read at 0, 0.4, 0.8 and 1. With zero seconds only the final value is
            // applied.
            apply(curve.Evaluate(elapsed < seconds ? elapsed / seconds : 1.0f));
        }
    }
    apply(curve.Evaluate(1.0f));
}

}  // namespace

void ChangeEffect::Play(std::uint32_t packedColour) {
    // Routines of an earlier run would otherwise go on writing alpha and position over the new
    // start.
    StopAll();
    const eng::Color colour = UiColorTable::Unpack(packedColour);
    UiExtensions::SetGraphicColorSafe(graphicA.get(), colour);
    UiExtensions::SetGraphicColorSafe(graphicB.get(), colour);
    if (canvasGroup)
        canvasGroup->set_alpha(0.0f);
    // Only y is derived, x and z stay as set: reference heights of 40 give a path from -40 to 40,
    // and a missing reference gives 0.
    startPosition.y = startReference ? -startReference->sizeDelta().y : 0.0f;
    endPosition.y = endReference ? endReference->sizeDelta().y : 0.0f;
    if (graphicA)
        graphicA->transform()->set_localPosition(startPosition);
    running_ = true;
    run_ = StartCoroutine(CreateRunRoutine([this] { OnFinished(); }));
}

void ChangeEffect::StopAll() {
    for (eng::Coroutine* routine : {&run_, &fade_, &move_}) {
        if (*routine && !routine->IsFinished())
            StopCoroutine(*routine);
        *routine = eng::Coroutine();
    }
    running_ = false;
}

void ChangeEffect::OnFinished() {
    // The run routine is still executing this call, so its handle is dropped before StopAll could
    // stop it.
    run_ = eng::Coroutine();
    StopAll();
}

eng::Routine ChangeEffect::CreateRunRoutine(std::function<void()> done) {
    // The flags are shared with the callbacks, so they stay valid whichever routine goes first.
    auto moved = std::make_shared<bool>(false);
    auto faded = std::make_shared<bool>(false);
    move_ = StartCoroutine(CreateMoveRoutine(graphicA ? graphicA->gameObject() : nullptr, startPosition,
                                             endPosition, duration, moveCurve, [moved] { *moved = true; }));
    fade_ = StartCoroutine(CreateFadeRoutine(canvasGroup.get(), duration, [faded] { *faded = true; }));
    while (!*moved || !*faded)
        co_yield nullptr;
    if (done)
        done();
}

eng::Routine ChangeEffect::CreateFadeRoutine(eng::CanvasGroup* group, float seconds,
                                             std::function<void()> done) {
    // Checked again at each write: if the group goes away the tween still runs its time and calls
    // done, so the run routine is not left waiting.
    eng::Ref<eng::CanvasGroup> target(group);
    const auto setAlpha = [target](float alpha) {
        if (target)
            target->set_alpha(alpha);
    };
    co_yield Tween(seconds / 2.0f, EaseInOut(), setAlpha);
    // The second half runs the same curve backwards, starting at alpha 1 where the first half
    // ended.
    co_yield Tween(seconds / 2.0f, EaseInOut(), [setAlpha](float t) { setAlpha(1.0f - t); });
    if (done)
        done();
}

eng::Routine ChangeEffect::CreateMoveRoutine(eng::GameObject* target, eng::Vector3 from, eng::Vector3 to,
                                             float seconds, eng::AnimationCurve curve,
                                             std::function<void()> done) {
    eng::Ref<eng::GameObject> object(target);
    // Tween refers to this routine's own copy of the curve, which lives as long as the routine
    // waits here.
    co_yield Tween(seconds, curve, [object, from, to](float t) {
        if (object)
            object->transform()->set_localPosition(from + (to - from) * t);
    });
    if (done)
        done();
}

}  // namespace game::items
