/*
 * Holds the copy, reversal and lookup rules of sprite clips, on which an animator relies when it
 * plays and turns its own copy.
 */
#include "game/core/sprites/SpriteClip.h"

#include <algorithm>
#include <utility>

namespace game {

SpriteClip::SpriteClip(const SpriteClip& other)
    : name(other.name),
      frames(other.frames),
      duration(other.duration),
      mode(other.mode),
      flip(other.flip),
      nextName(other.nextName) {}

// Goes through the copy constructor, so the target counts as forward even when the source is held
// reversed.
SpriteClip& SpriteClip::operator=(const SpriteClip& other) {
    if (this != &other) {
        SpriteClip copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void SpriteClip::Reverse() {
    forward = !forward;
    std::reverse(frames.begin(), frames.end());
}

const SpriteClip* SpriteClipTable::FindClip(const std::string& clipName) const {
    const auto it =
        std::find_if(clips.begin(), clips.end(), [&](const SpriteClip& c) { return c.name == clipName; });
    return it == clips.end() ? nullptr : &*it;
}

}  // namespace game
