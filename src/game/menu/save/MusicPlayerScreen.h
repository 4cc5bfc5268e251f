#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/save/ParadeHost.h"

namespace eng {
class Button;
class GameObject;
class Text;
class TextAsset;
}  // namespace eng

namespace game {

class NoteSpawner;
class ParadeController;
class SceneryScroller;
class ToggleSwitch;
class TrackPlayer;

// The pointer music player's parts: title and subtitle, the two faces of the play/stop control (one shown),
// the close button with its label, the previous, next and two play/stop buttons and four decorations. Each
// part missing is skipped. Main thread only.
class MusicPlayerView : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kTitleCaption = 158;
    static constexpr std::int32_t kSubtitleCaption = 493;

    // Decorations shown, title 158 and subtitle 493, the play face shown.
    void Setup();
    void SetDecorationsVisible(bool visible);
    // The stop face while music plays, the play face otherwise.
    void ShowPlaying(bool playing);

    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> subtitle;
    eng::Ref<eng::GameObject> playFace;
    eng::Ref<eng::GameObject> stopFace;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Text> closeLabel;
    eng::Ref<eng::GameObject> closeLabelObject;
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> playStopButton;
    eng::Ref<eng::Button> secondPlayStopButton;
    std::array<eng::Ref<eng::GameObject>, 4> decorations;

    std::string TypeName() const override { return "MusicPlayerView"; }
};

// The pointer family's music player: the game's tracks in the track player's list, the parade beside them
// and the continuous-play switch; every action comes from its buttons and the rows' clicks (it reads no
// keys). It opens on its first frame, not when it becomes active; then each frame steps the player, the
// parade and the play/stop faces. It is the parade's host (its player's playing flag, the tables and the
// layout) and sets up the floating notes, which rise while music plays and step on their own. Closing stops
// the music, puts the player's stored music volume back, and has the viewer set leave (once). Main thread
// only.
class MusicPlayerScreen : public eng::MonoBehaviour, public ParadeHost {
public:
    static constexpr std::int32_t kButtonSound = 2;
    static constexpr std::int32_t kCloseSound = 902;
    static constexpr std::int32_t kCloseCaption = 9;

    // The engine's activation: decorations hidden, tables loaded, music channel 0 stopped, not opened.
    void OnEnable() override;
    void LoadTables();
    void Update() override;
    // View, layout asset, parade (this screen its host, started), notes, player rows (the parade and its
    // scenery theirs), continuous switch off (without sound), buttons.
    void Open();
    void BindButtons();
    // Has the viewer set leave; nothing without its host.
    virtual void Close();
    void UpdatePlayIcon();

    void OnCloseButton();
    void OnPreviousButton();
    void OnNextButton();
    void OnPlayStopButton();

    bool Opened() const { return opened_; }
    // The parade's host: the player plays, the parade's scenery, the tables and the layout text.
    bool IsPlaying() const override;
    SceneryScroller* PauseTarget() const override;
    const RecordDictionary<WalkLeaderRecord>* LeaderTable() const override { return leaders_; }
    const RecordDictionary<WalkPairingRecord>* VisitorTable() const override { return visitors_; }
    const eng::TextAsset* LayoutAsset() const override { return layoutAsset_; }
    const RecordDictionary<WalkLeaderRecord>* LeaderCharacters() const { return leaders_; }
    const RecordDictionary<WalkPairingRecord>* VisitorCharacters() const { return visitors_; }
    const RecordDictionary<MusicTrackRecord>* Tracks() const { return tracks_; }
    // The music level the screen found when it opened, put back on close: the stored music volume / 10.
    float BaseLevel() const { return baseLevel_; }

    // Scene settings.
    eng::Ref<MusicPlayerView> view;
    eng::Ref<TrackPlayer> player;
    eng::Ref<ToggleSwitch> continuousSwitch;
    // The parade and the floating notes, when the scene has them.
    eng::Ref<ParadeController> parade;
    eng::Ref<NoteSpawner> notes;
    std::int32_t first = 0;
    std::int32_t second = 1;

    std::string TypeName() const override { return "PointerMusicPlayerScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    const RecordDictionary<WalkLeaderRecord>* leaders_ = nullptr;
    const RecordDictionary<WalkPairingRecord>* visitors_ = nullptr;
    const RecordDictionary<MusicTrackRecord>* tracks_ = nullptr;
    eng::TextAsset* layoutAsset_ = nullptr;
    float baseLevel_ = 0.5f;
    bool opened_ = false;
};

}  // namespace game
