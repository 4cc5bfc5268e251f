/*
 * Works out the play state from engine time whenever it is asked; no timer runs. An effect that
 * does not loop therefore ends without a call to Stop.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

namespace eng {

void ParticleSystem::Play() {
    if (playing_ && paused_) {
        // Moves the start so that the elapsed time carries on: paused after 2 seconds and resumed
        // at time 10, the start becomes 8.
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

void ParticleSystem::SetSheetSprite(std::size_t slot, Sprite* sprite) {
    if (slot < kSheetSlots)
        sheetSprites_[slot] = sprite;
}

Sprite* ParticleSystem::GetSheetSprite(std::size_t slot) const {
    return slot < kSheetSlots ? sheetSprites_[slot].get() : nullptr;
}

}  // namespace eng
