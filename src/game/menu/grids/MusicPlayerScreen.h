#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"

namespace eng {
class GameObject;
class TextAsset;
class Transform;
}  // namespace eng

namespace game {
class KeyGuideBar;
class ToggleSwitch;
}  // namespace game

namespace game::grids {

class MusicInfoPanel;
class MusicTrackList;
class PartyWalkScene;

// The music player of the viewer set: the list of the game's tracks (play, pause, resume, the play mode)
// with the walking-party picture above it, the information panel and the key guide. It initialises on its
// first frame, then steps the list, the picture and its own input in that order every frame; closing stops
// the music, puts the player's music volume back and has the viewer set's host leave the set. Main thread
// only.
class MusicPlayerScreen : public eng::MonoBehaviour {
public:
    // The track row prefab.
    static constexpr const char* kRowGroup = "viewer_parts";
    static constexpr const char* kRowName = "MusicTrackRow";
    static constexpr std::int32_t kDecideSound = 2;
    static constexpr std::int32_t kCloseSound = 902;

    MusicPlayerScreen();
    ~MusicPlayerScreen() override;

    void OnEnable() override;
    void Update() override;

    // The leader, pairing and track tables taken from the master data; a table the master data lacks is
    // none (its file missing was named when the master data loaded).
    void LoadTables();
    void Initialize();
    void HandleInput();
    void ShowDefaultKeyGuide();
    void ShowPlayStateKeyGuide(bool playing);
    void ShowModeKeyGuide(bool repeatOne);

    // The on-screen buttons' operations.
    void Decide();
    void Stop();
    void Previous();
    void Next();
    // Has the viewer set's host leave the set; nothing without one.
    void Close();
    void RefreshPlayIndicator();

    bool Initialised() const { return initialised_; }
    bool Closing() const { return closing_; }
    // All rows of the leader table (the walking picture's leader), of the pairing table (who walks in, and
    // the routines) and of the track table (the list's rows); null before LoadTables or without master data.
    const RecordDictionary<WalkLeaderRecord>* TableA() const { return tableA_; }
    const RecordDictionary<WalkPairingRecord>* TableB() const { return tableB_; }
    const RecordDictionary<MusicTrackRecord>* TrackTable() const { return trackTable_; }

    // Prefab settings.
    eng::Ref<MusicInfoPanel> infoPanel;
    eng::Ref<PartyWalkScene> scene;
    eng::Ref<MusicTrackList> trackList;
    eng::Ref<KeyGuideBar> guideBar;
    eng::Ref<ToggleSwitch> modeSwitch;
    eng::Ref<eng::Transform> rowParent;

    std::string TypeName() const override { return "MusicPlayerScreen"; }

private:
    void SetGuide(std::int32_t decideLabel, std::int32_t modeLabel);

    const RecordDictionary<WalkLeaderRecord>* tableA_ = nullptr;
    const RecordDictionary<WalkPairingRecord>* tableB_ = nullptr;
    const RecordDictionary<MusicTrackRecord>* trackTable_ = nullptr;
    bool initialised_ = false;
    bool closing_ = false;
    bool decideShowsPlay_ = true;
    bool repeatOne_ = true;
};

}  // namespace game::grids
