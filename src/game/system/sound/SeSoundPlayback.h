#pragma once

#include <memory>

#include "game/system/sound/SoundPlayback.h"

namespace game {

// A playback of a sound effect (kinds 0 and 1): its own plain sound object unless one is given.
class SeSoundPlayback final : public SoundPlayback {
public:
    explicit SeSoundPlayback(std::shared_ptr<SoundEntry> soundEntry,
                             std::shared_ptr<SoundObject> soundObject = nullptr);
};

}  // namespace game
