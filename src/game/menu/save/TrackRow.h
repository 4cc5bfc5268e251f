#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/MusicTrackInfo.h"
#include "game/ui/widgets/MusicTrackRowView.h"
#include "game/ui/widgets/PlayTimeDisplay.h"
#include "game/ui/widgets/PlayTimeText.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

class MusicScenery;
class TrackPlayer;

// What a row of the music player shows and plays of one track record; the same data as the key-driven
// player's tracks.
using TrackEntry = MusicTrackInfo;

// A play time as minutes and seconds in its labels (the time text both music players share).
class TimeLabel : public PlayTimeText {
public:
    // 125 shows 2 and 5, 59.9 shows 0 and 59.
    void SetSeconds(float seconds) { SetTime(seconds); }

    std::string TypeName() const override { return "TimeLabel"; }
};

// A track's elapsed seconds, counted in its own frame while running and shown through its label (the
// time display both music players share). Its label is a TimeLabel.
class PlaybackTimer : public PlayTimeDisplay {
public:
    // Stopped at 0 with a new length, the label showing the length.
    void Reset(float length) {
        duration = length;
        PlayTimeDisplay::Reset();
    }
    // Stopped at 0, the label showing the length.
    void Rewind() { PlayTimeDisplay::Reset(); }
    // Counting on from the elapsed time (named apart from the engine's Start, the component's wake).
    void Run() { running = true; }
    void Stop() { running = false; }
    void Tick() { Update(); }

    std::string TypeName() const override { return "PlaybackTimer"; }
};

// The parts of one track row: the playing and idle faces, number, title, timer and selection mark (the
// row view both music players share; its time display is a PlaybackTimer).
class TrackRowView : public MusicTrackRowView {
public:
    // Number and title, the timer stopped at the track's length, the idle face.
    void Show(std::int32_t number, const TrackEntry& entry) { Setup(number, entry); }
    void SetPlayingFace(bool on) { SetPlaying(on); }
    void SetColor(std::uint32_t packed) { SetTextColor(packed); }
    void SetSelectedMarkVisible(bool visible) { SetMarkerVisible(visible); }

    std::string TypeName() const override { return "TrackRowView"; }
};

// One row of the pointer music player's track list: it starts, holds and stops its track on music channel 0
// and reports its clicks to its player. Views, faces and timers missing are skipped; the sound steps are
// made regardless. Main thread only.
class TrackRow : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kClickSound = 2;

    // Keeps the entry and shows the row.
    void Setup(std::int32_t number, const TrackEntry& track);
    // The row button's click: with an owner, play/stop with the cursor on this row; sound 2 in every case.
    void OnClick();
    // Becomes the owner's playing row from its base level: the former row shows its idle face and its timer
    // is rewound, this row's timer runs from 0, and its track starts from the beginning.
    void Play();
    // Scenery paused, volume back to the base level, music channel 0 stopped at once.
    void Stop();
    // Holds the track (its time is kept); the owner stops playing and notes this row as paused.
    void Pause();
    // Plays the track again (a held one goes on); the owner plays and nothing is paused.
    void PlayMusicOnly();
    void ResetTimer();
    void StartTimer();
    void StopTimer();
    void SetPlayingFace(bool on);
    // Palette entry 2 when highlighted, 0 otherwise.
    void SetHighlighted(bool on);
    float GetElapsed() const;
    // Past its length (at the length it still plays).
    bool IsPastEnd() const;
    // A fading track once its elapsed time reaches the fade start.
    bool IsFadeStart() const;

    // Prefab settings.
    eng::Ref<TrackRowView> view;
    eng::Ref<eng::Transform> cursorAnchor;
    float fadeSeconds = 5.0f;

    // Set by the player.
    eng::Ref<TrackPlayer> owner;
    // The scenery lives in the same scene as the player and its rows.
    MusicScenery* pauseTarget = nullptr;
    TrackEntry entry;
    std::int32_t index = 0;
    bool flag = false;
    float volume = 0.5f;

    std::string TypeName() const override { return "TrackRow"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    PlayTimeDisplay* Timer() const;
    float BaseLevel() const;
};

}  // namespace game
