/*
 * Supplies the playback base with a sound object: the caller's if given, otherwise a new
 * PlaybackMusicObject, so a null never reaches the base.
 */
#include "game/system/sound/MusicSoundPlayback.h"

#include "game/system/sound/PlaybackMusicObject.h"

namespace game {

MusicSoundPlayback::MusicSoundPlayback(std::shared_ptr<SoundEntry> soundEntry,
                                       std::shared_ptr<SoundObject> soundObject)
    : SoundPlayback(std::move(soundEntry),
                    soundObject ? std::move(soundObject) : std::make_shared<PlaybackMusicObject>()) {}

}  // namespace game
