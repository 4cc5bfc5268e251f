#pragma once

namespace game {

// The viewer set's content (`viewer_content` / `content`), which carries the music player, and the player's
// parts the viewer set loads with `viewer_parts`: the track row, the walker and the floating sprite. Each is
// registered under its registry address unless the asset store holds a file there.
class SampleMusicPlayerPrefabs {
public:
    SampleMusicPlayerPrefabs() = delete;
    static void Register();
};

}  // namespace game
