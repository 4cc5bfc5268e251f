#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/sprites/SpriteClip.h"

namespace game {

// The named sprite clips a script file carries for its own animations. The event manager keeps the list of
// the running event, and the sprite animator fetches clips from it by name.
struct ScriptClipList {
    std::vector<SpriteClip> Clips;

    // The first clip of that name (ordinal comparison); null when none.
    const SpriteClip* FindClip(const std::string& name) const;
};

FIELDS(SpriteClipFrame, spriteName, offsetX, offsetY, alpha, colour, flip);
FIELDS(SpriteClip, name, frames, duration, mode, flip, nextName);
FIELDS(ScriptClipList, Clips);

}  // namespace game
