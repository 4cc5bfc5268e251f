#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace eng {

// Drives an engine: boots the first scene and steps frames. The host program, the tests and the benchmarks
// all run the game through it.
class EngineHost {
public:
    explicit EngineHost(EngineConfig config = {});
    ~EngineHost();

    Engine& engine() { return *engine_; }

    // Loads the first scene at once, as the engine loads its first scene.
    void Boot(const std::string& sceneAddress);

    void RunFrame();
    void RunFrames(int count);
    // Steps frames until `done` answers true (asked before each frame) or `maxFrames` have run.
    // Answers whether `done` became true: a wait here never lasts for ever.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);

    // Duration of every following frame, and of the next frame only.
    void SetFrameDuration(double seconds) { frameSeconds_ = seconds; }
    void SetNextFrameDuration(double seconds) { nextFrameSeconds_ = seconds; }

    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    void Quit();
    bool quitRequested() const;

private:
    std::unique_ptr<Engine> engine_;
    double frameSeconds_;
    double nextFrameSeconds_ = 0.0;
};

}  // namespace eng
