#pragma once

#include <functional>
#include <string>

#include "game/core/Seam.h"
#include "game/core/sprites/SpriteClip.h"

namespace game {

// The clips the running event's script carries, which a sprite animator falls back on for a name its own
// table lacks. The event manager fills it when it wakes; the default knows no clip.
struct ScriptClipSeams : Seam<ScriptClipSeams> {
    // The clip of that name in the running event's clip list; null when there is no list or no such clip.
    std::function<const SpriteClip*(const std::string& name)> findClip = [](const std::string&) {
        return static_cast<const SpriteClip*>(nullptr);
    };
};

}  // namespace game
