/*
 * Steps a position tween and a fade tween of equal duration once per frame; the position tween
 * alone decides when the loop ends.
 */
#include "game/menu/popups/MoveFadeRoutine.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/common/FloatTween.h"
#include "game/core/common/Vector3Tween.h"

namespace game {

eng::Routine MoveFadeRoutine::Run(eng::AnimationCurve curve, eng::Vector3 startOffset, eng::Component* target,
                                  eng::Vector3 endOffset, float duration, eng::CanvasGroup* canvasGroup,
                                  std::function<void()> onComplete) {
    const eng::Ref<eng::Component> moved(target);
    const eng::Ref<eng::CanvasGroup> group(canvasGroup);
    Vector3Tween position;
    position.curve = std::move(curve);
    FloatTween fade;
    const eng::Quaternion rotation = moved->transform()->localRotation();
    // The offsets follow the target's own axes: with the target turned 90 degrees about Z, an
    // offset of (100, 0, 0) becomes (0, 100, 0).
    startOffset = rotation * startOffset;
    endOffset = rotation * endOffset;
    position.Start(startOffset, endOffset, duration);
    fade.Start(0.0f, 1.0f, duration);
    while (position.playing) {
        position.Update();
        fade.Update();
        moved->transform()->set_localPosition(position.current);
        // Tested on each pass because the group can be destroyed between two frames.
        if (group)
            group->set_alpha(fade.current);
        co_yield nullptr;
    }
    // Also serves a move that is not playing after Start: the loop is skipped, yet the target
    // takes the tween's position before the completion runs.
    moved->transform()->set_localPosition(position.current);
    if (onComplete)
        onComplete();
}

}  // namespace game
