#pragma once

namespace game {

// The viewer set's content (`viewer_content` / `content`), which carries the music player of the running
// interface (the pointer player with its parade on the pointer-driven one, the key-driven player otherwise),
// and the players' parts the viewer set loads with `viewer_parts`: both track rows, the walker, the floating
// sprite and the parade's visitor. Each is registered under its registry address unless the asset store holds
// a file there.
class SampleMusicPlayerPrefabs {
public:
    SampleMusicPlayerPrefabs() = delete;
    static void Register();
};

}  // namespace game
