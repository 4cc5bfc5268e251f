#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/MusicTrackInfo.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {
class MusicTrackRowView;
}  // namespace game

namespace game::grids {

class MusicTrackList;
class ScrollingBackdrop;

// One track of the music player: what its row shows and the playback steps the list runs on it (play,
// pause, resume, the stop that ends a track, the timer). Music plays on music channel 0; the list's playing
// flag and current row follow. The operations on the view do nothing without one; the list is required.
// Main thread only.
class MusicTrackRow : public eng::MonoBehaviour {
public:
    // Music category whose level the player sets when a track starts.
    static constexpr std::int32_t kMusicCategory = 1;

    // Keeps the track and shows it stopped at its duration.
    void Setup(std::int32_t number, const MusicTrackInfo& track);
    // Stops the list's current row (stopped icon, time reset), makes this row current and playing from
    // the list's start level, and plays its track from the start. Answers the playback handle.
    std::int32_t Play();
    // Suspends music channel 0; the elapsed time is kept.
    void Pause();
    // Plays the track again on its channel, which resumes it.
    void Resume();
    // Pauses the backdrop, puts the level back to the start level and stops music channel 0 at once.
    void FadeStop();
    void StartTimer();
    void StopTimer();
    // Stopped at zero, showing the duration.
    void ResetTimer();
    float GetElapsed() const;
    // A fade-out track once its elapsed time reaches the fade start; never for the others.
    bool IsFadeDue() const;
    // Past its duration (at the duration it still plays).
    bool IsFinished() const;
    void SetSelected(bool value);
    void SetPlayingIcon(bool playing);

    // Prefab settings.
    eng::Ref<MusicTrackRowView> view;
    // Seconds the fade-out takes from the start level to 0.
    float fadeTime = 5.0f;
    eng::Ref<eng::Transform> cursorAnchor;

    // Set by the list.
    eng::Ref<MusicTrackList> list;
    // The interface object the list lays the row out in and scrolls to (the row's prefab copy has a plain
    // transform, which has no height); the row's own object when not set.
    eng::Ref<eng::GameObject> place;
    eng::Ref<ScrollingBackdrop> backdrop;
    MusicTrackInfo info;
    std::int32_t index = 0;
    bool selected = false;
    float level = 0.5f;

    std::string TypeName() const override { return "MusicTrackRow"; }

private:
    void ResetViewTimer() const;
};

}  // namespace game::grids
