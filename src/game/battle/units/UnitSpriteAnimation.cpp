/*
 * Keeps a unit's named sprites and a clip clock that only moves between Play and Stop.
 */
#include "game/battle/units/UnitSpriteAnimation.h"

#include <utility>

namespace game {

void UnitSpriteAnimation::SetSpriteSet(SpriteSet set) {
    // Play rewinds the clock to zero, so the state is saved first: a clip 1.5 seconds in goes on
    // from 1.5.
    const bool wasPlaying = playing_;
    const std::string clip = clip_;
    const float time = time_;
    set_ = std::move(set);
    ++setCount_;
    if (!wasPlaying)
        return;
    Play(clip);
    SetTime(time);
}

eng::Sprite* UnitSpriteAnimation::GetPart(const std::string& name) const {
    const auto found = set_.find(name);
    return found == set_.end() ? nullptr : found->second;
}

void UnitSpriteAnimation::Play(const std::string& clip) {
    clip_ = clip;
    time_ = 0.0f;
    playing_ = true;
}

void UnitSpriteAnimation::Stop() {
    playing_ = false;
}

void UnitSpriteAnimation::Advance(float seconds) {
    if (playing_)
        time_ += seconds;
}

}  // namespace game
