#pragma once

#include "game/system/sound/MusicObject.h"

namespace game {

// The music object a music playback makes for itself.
class PlaybackMusicObject final : public MusicObject {};

}  // namespace game
