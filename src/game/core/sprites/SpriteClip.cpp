#include "game/core/sprites/SpriteClip.h"

#include <algorithm>

namespace game {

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
