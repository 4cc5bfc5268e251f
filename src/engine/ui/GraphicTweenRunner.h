#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {

class CanvasRenderer;
class Graphic;

// The running engine's colour tweens of UI graphics: at most one per graphic. A tween takes its first step
// when it starts and one more in the engine-systems phase of every later frame, each by the frame's delta
// time (scaled unless it ignores the time scale), interpolating linearly. It ends when it reaches its target
// (written exactly), when a later tween of the same graphic replaces it, or when its graphic is destroyed or
// its game object deactivated.
class GraphicTweenRunner {
public:
    enum class Channels { All, Rgb, Alpha };

    // Hooks Step into the engine-systems phase of the engine that is running now.
    GraphicTweenRunner();
    static GraphicTweenRunner& Current();

    // Replaces the graphic's running tween; with a duration of 0 or less the target is written at once.
    void Start(Graphic* graphic, CanvasRenderer* renderer, const Color& target, float duration,
               bool ignoreTimeScale, Channels channels);
    void Stop(const Graphic* graphic);
    bool IsRunning(const Graphic* graphic) const;

    void Step();

private:
    struct Tween {
        Ref<Graphic> graphic;
        Ref<CanvasRenderer> renderer;
        Color start;
        Color target;
        float duration;
        float elapsed;
        bool ignoreTimeScale;
        Channels channels;
        int startFrame;
    };
    static Color Blend(const Tween& tween, float t);
    // One step of elapsed time; answers whether the tween goes on.
    static bool Advance(Tween& tween);

    std::vector<Tween> tweens_;
};

}  // namespace eng
