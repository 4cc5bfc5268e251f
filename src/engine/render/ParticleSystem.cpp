#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace eng {

void ParticleSystem::Play() {
    if (playing_ && paused_) {
        startTime_ = Time::time() - pausedElapsed_;
        paused_ = false;
        return;
    }
    playing_ = true;
    paused_ = false;
    startTime_ = Time::time();
}

void ParticleSystem::Stop() {
    playing_ = false;
    paused_ = false;
}

void ParticleSystem::Pause() {
    if (!isPlaying())
        return;
    pausedElapsed_ = Elapsed();
    paused_ = true;
}

float ParticleSystem::Elapsed() const {
    return paused_ ? pausedElapsed_ : Time::time() - startTime_;
}

bool ParticleSystem::isPlaying() const {
    return playing_ && !paused_ && (loop || Elapsed() < duration);
}

}  // namespace eng
