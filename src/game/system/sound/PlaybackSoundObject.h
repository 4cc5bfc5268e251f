#pragma once

#include "game/system/sound/SoundObject.h"

namespace game {

// The sound object a sound-effect playback makes for itself.
class PlaybackSoundObject final : public SoundObject {};

}  // namespace game
