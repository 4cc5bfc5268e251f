/*
 * Supplies the playback base with a sound object: the caller's if given, otherwise a new
 * PlaybackSoundObject, so a null never reaches the base.
 */
#include "game/system/sound/SeSoundPlayback.h"

#include "game/system/sound/PlaybackSoundObject.h"

namespace game {

SeSoundPlayback::SeSoundPlayback(std::shared_ptr<SoundEntry> soundEntry,
                                 std::shared_ptr<SoundObject> soundObject)
    : SoundPlayback(std::move(soundEntry),
                    soundObject ? std::move(soundObject) : std::make_shared<PlaybackSoundObject>()) {}

}  // namespace game
