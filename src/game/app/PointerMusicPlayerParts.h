#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class MusicPlayerScreen;
class ToggleSwitch;
class TrackPlayer;
class TrackPlayerView;
class TrackRow;

// The pointer music player's layout on the reference canvas, built by code, for both places that show it: the
// host's music viewer and the viewer set's content on the pointer interface. The rows stand in a column at
// the left, the parade's stage across the top with the notes rising from its leader, the continuous switch,
// previous, play/stop, next and close along the bottom. The caller adds the screen, row and switch classes
// (a viewer notes their sounds), the builders the rest.
class PointerMusicPlayerParts {
public:
    PointerMusicPlayerParts() = delete;

    // The track row prefab the viewer set's name list loads (`viewer_parts` / `TrackRow`).
    static constexpr const char* kRowAddress = "ui/prefabs/viewer_parts/TrackRow";
    // The floating note prefab, built by code.
    static constexpr const char* kNoteAddress = "ui/prefabs/viewer_parts/FloatingNote";
    static constexpr float kRowPitch = 64.0f;

    // The note prefab and its parts' copiers registered, once.
    static void RegisterNotePrefab();
    // The track row's parts on ROOT around ROW (a component of ROOT): its view with both faces, number,
    // title and the timer with its label, and a clickable body whose click reaches the row (the copy's own
    // row in a copy).
    static void BuildRow(eng::GameObject* root, TrackRow* row);
    // The player's parts on SCREEN_OBJECT around SCREEN (a component of it): the parade first, so that the
    // rows and buttons made after it lie over it, the view, the track player and the continuous switch that
    // MAKE_SWITCH adds to the switch button's object. The track player is returned.
    static TrackPlayer* BuildScreen(eng::GameObject* screenObject, MusicPlayerScreen* screen,
                                    const std::function<ToggleSwitch*(eng::GameObject&)>& makeSwitch);
    // Each row placed by its index in the column (rows made later are placed on a later call).
    static void LayOutRows(const TrackPlayer& player);
    // What the player is doing: playing, ended (the gap after a track), stopped, paused or idle.
    static const char* StateOf(const TrackPlayer& player);
    // The player's state in one line: rows, cursor, the current track's state, name and time, continuous
    // play, music channel 0's piece, the music category's level and the stored music volume.
    static std::string Describe(const TrackPlayer& player);
    // Asks the loader for what the parade and the notes read: the layout text, the scenery sprite, the
    // visitor prefab, the note pictures and every pose of the leader's and the visitors' characters. The
    // addresses asked for, to wait on; OWNER names the asker in the pose sets' log lines.
    static std::vector<std::string> RequestParadeAssets(const std::string& owner);
};

// Holds the player inactive until the parade's loads have ended (loaded or dropped by the loader), then lets
// it come up with the row prefab built by code at ROW_ADDRESS, as the viewer set's loading would. The loads
// are asked for by Request, or on the first frame when nobody asked. One line names the wait's end, under
// OWNER. Main thread only.
class ParadeAssetWait : public eng::MonoBehaviour {
public:
    std::string owner = "Music player";
    std::string rowAddress = PointerMusicPlayerParts::kRowAddress;
    eng::Ref<eng::GameObject> screen;
    eng::Ref<TrackPlayerView> rows;

    void Request();
    void Update() override;

    std::string TypeName() const override;

private:
    std::vector<std::string> addresses_;
    std::int32_t frames_ = 0;
    bool requested_ = false;
};

}  // namespace game
