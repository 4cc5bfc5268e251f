#pragma once

#include <memory>

#include "game/system/sound/SoundPlayback.h"

namespace game {

// A playback of music (kind 2): its own music object unless one is given.
class MusicSoundPlayback final : public SoundPlayback {
public:
    explicit MusicSoundPlayback(std::shared_ptr<SoundEntry> soundEntry,
                                std::shared_ptr<SoundObject> soundObject = nullptr);
};

}  // namespace game
