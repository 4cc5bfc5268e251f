#include "engine/ui/GraphicTweenRunner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"

namespace eng {

GraphicTweenRunner::GraphicTweenRunner() {
    Engine::Current().AddPhaseHook(Engine::Phase::Systems, [this] { Step(); });
}

GraphicTweenRunner& GraphicTweenRunner::Current() {
    return Engine::Current().Service<GraphicTweenRunner>();
}

Color GraphicTweenRunner::Blend(const Tween& tween, float t) {
    // t == 1 is the target itself: a + (b - a) * 1 may miss b by a rounding step, and callers test the end
    // values with ==.
    Color c = t >= 1.0f ? tween.target : Color::Lerp(tween.start, tween.target, t);
    if (tween.channels == Channels::Alpha) {
        c.r = tween.start.r;
        c.g = tween.start.g;
        c.b = tween.start.b;
    } else if (tween.channels == Channels::Rgb) {
        c.a = tween.start.a;
    }
    return c;
}

void GraphicTweenRunner::Start(Graphic* graphic, CanvasRenderer* renderer, const Color& target,
                               float duration, bool ignoreTimeScale, Channels channels) {
    Stop(graphic);
    Tween tween{graphic,         renderer, renderer->GetColor(), target, duration, 0.0f,
                ignoreTimeScale, channels, Time::frameCount()};
    if (duration <= 0.0f || !graphic->gameObject()->activeInHierarchy()) {
        renderer->SetColor(Blend(tween, 1.0f));
        return;
    }
    // The first step is taken at once with this frame's delta, as the engine's fade does: a cover started
    // during an update already shows (alpha above 0) to the updates after it.
    if (Advance(tween))
        tweens_.push_back(tween);
}

bool GraphicTweenRunner::Advance(Tween& tween) {
    tween.elapsed += tween.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = tween.elapsed >= tween.duration ? 1.0f : Mathf::Clamp01(tween.elapsed / tween.duration);
    tween.renderer->SetColor(Blend(tween, t));
    return t < 1.0f;
}

void GraphicTweenRunner::Stop(const Graphic* graphic) {
    std::erase_if(tweens_, [graphic](const Tween& t) { return t.graphic.get() == graphic || !t.graphic; });
}

bool GraphicTweenRunner::IsRunning(const Graphic* graphic) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [graphic](const Tween& t) {
        return graphic != nullptr && t.graphic.get() == graphic;
    });
}

void GraphicTweenRunner::Step() {
    std::vector<Tween> running;
    running.swap(tweens_);
    for (Tween& tween : running) {
        Graphic* graphic = tween.graphic.get();
        CanvasRenderer* renderer = tween.renderer.get();
        if (graphic == nullptr || renderer == nullptr || !graphic->gameObject()->activeInHierarchy())
            continue;
        if (tween.startFrame == Time::frameCount() || Advance(tween))
            tweens_.push_back(tween);
    }
}

}  // namespace eng
