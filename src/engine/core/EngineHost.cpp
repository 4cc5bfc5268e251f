/*
 * Owns the engine and forwards the host's calls to it, choosing for each frame how many seconds to
 * pass on.
 */
#include "engine/core/EngineHost.h"

#include "engine/scene/SceneSystem.h"

namespace eng {

EngineHost::EngineHost(EngineConfig config)
    : engine_(std::make_unique<Engine>(std::move(config))), frameSeconds_(engine_->config().frameSeconds) {}

EngineHost::~EngineHost() = default;

void EngineHost::Boot(const std::string& sceneAddress) {
    engine_->scenes().BuildNow(sceneAddress, LoadSceneMode::Single);
}

void EngineHost::RunFrame() {
    // A one-off duration counts only when above zero, and is cleared before the engine runs, so
    // one set during this frame applies to the next.
    const double seconds = nextFrameSeconds_ > 0.0 ? nextFrameSeconds_ : frameSeconds_;
    nextFrameSeconds_ = 0.0;
    engine_->RunFrame(seconds);
}

void EngineHost::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunFrame();
}

bool EngineHost::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        RunFrame();
    }
    // Asked once more because the last frame may have met the condition: with maxFrames 3, `done`
    // is asked up to four times.
    return done();
}

void EngineHost::SetApplicationPaused(bool paused) {
    engine_->SetPaused(paused);
}
void EngineHost::SetApplicationFocused(bool focused) {
    engine_->SetFocused(focused);
}
void EngineHost::Quit() {
    engine_->Quit();
}
bool EngineHost::quitRequested() const {
    return engine_->quitRequested();
}

}  // namespace eng
