#pragma once

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Coroutine.h"
#include "engine/math/Vector.h"

namespace eng {
class CanvasGroup;
class Component;
}  // namespace eng

namespace game {

// Slides a panel between two local positions while fading it in: both offsets are turned by the target's
// local rotation when the routine starts, the position moves along the owner's easing curve over `duration`
// seconds, and a live canvas group takes the fade's alpha (0 to 1 over the same time) each frame; a
// destroyed one is left alone. Once the move has stopped, the final position is set and the completion runs
// once. A routine runs once: it cannot be restarted. Main thread only.
class MoveFadeRoutine {
public:
    MoveFadeRoutine() = delete;

    static eng::Routine Run(eng::AnimationCurve curve, eng::Vector3 startOffset, eng::Component* target,
                            eng::Vector3 endOffset, float duration, eng::CanvasGroup* canvasGroup,
                            std::function<void()> onComplete);
};

}  // namespace game
