#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace eng

namespace game::items {

// The tinted rise-and-fade a party row plays when an item changed its member: two graphics take the colour,
// graphic A rises from below the row to above it along the move curve while the canvas group fades in over
// half the duration and out over the other half. Running is true from Play until both have ended. Main
// thread only.
class ChangeEffect : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Graphic> graphicA;
    eng::Ref<eng::Graphic> graphicB;
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::AnimationCurve moveCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 0.5f;
    eng::Ref<eng::RectTransform> startReference;
    eng::Ref<eng::RectTransform> endReference;
    eng::Vector3 startPosition{};
    eng::Vector3 endPosition{};

    // Stops a running effect and starts over from the start position in the packed colour.
    void Play(std::uint32_t packedColour);
    void StopAll();
    // The run routine's end: it is ending by itself, so only the others are stopped.
    void OnFinished();
    bool running() const { return running_; }

    eng::Routine CreateRunRoutine(std::function<void()> done);
    static eng::Routine CreateFadeRoutine(eng::CanvasGroup* group, float seconds, std::function<void()> done);
    static eng::Routine CreateMoveRoutine(eng::GameObject* target, eng::Vector3 from, eng::Vector3 to,
                                          float seconds, eng::AnimationCurve curve,
                                          std::function<void()> done);

    std::string TypeName() const override { return "ChangeEffect"; }

private:
    eng::Coroutine run_;
    eng::Coroutine fade_;
    eng::Coroutine move_;
    bool running_ = false;
};

}  // namespace game::items
