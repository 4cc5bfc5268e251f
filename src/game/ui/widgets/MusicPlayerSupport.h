#pragma once

#include <cstdint>
#include <string>

namespace eng {
class Transform;
}  // namespace eng

namespace game {

// The steps both families' music players share: a track's music on music channel 0 and the music category's
// level, a frame of a track's fade, a track's shown title, the stored music volume, and the leave of the
// viewer set. The sound steps do nothing without a sound manager. Main thread only.
class MusicPlayerSupport {
public:
    MusicPlayerSupport() = delete;

    static constexpr std::int32_t kMusicChannel = 0;
    // The sound category whose level a track sets and fades.
    static constexpr std::int32_t kMusicCategory = 1;

    // Stops what plays at once, sets the music category to `level` at once and plays the track from its
    // start. Answers the playback handle (0 without a sound manager).
    static std::int32_t StartTrackMusic(std::int32_t musicId, float level);
    // Suspends the channel; a later ResumeTrackMusic of the same music goes on from there.
    static void HoldTrackMusic();
    static void ResumeTrackMusic(std::int32_t musicId);
    static void StopTrackMusic();
    // The music category's level at once.
    static void SetMusicLevel(float level);
    // One frame of a track's fade: the level falls by startLevel / fadeTime per second (at once to 0 with no
    // fade time) and the music category follows at once. True once the level has reached 0.
    static bool FadeStep(float& level, float startLevel, float fadeTime, float deltaTime);
    // A track's shown title: the message of its title key, else the key's alias entry; empty without a
    // message table or a key.
    static std::string TrackTitle(const std::string& key);
    // The player's stored music volume on its scale of 0 to 10 (5 before any settings are read).
    static float StoredMusicVolume();
    // The viewer set's host found on the root of `from`'s hierarchy is asked for its leave state; nothing
    // without one.
    static void LeaveViewerSet(eng::Transform* from);
};

}  // namespace game
