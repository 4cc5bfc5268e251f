#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game::grids {

class MusicTrackRow;
class PartyWalkScene;
class ScrollingBackdrop;
struct MusicTrackInfo;

// The music player's list of tracks: the rows, the cursor over them, which row is current and whether its
// track plays, the end of a track (by its time, or by a fade-out for the tracks marked for it) and the
// replay or advance two seconds later. Deciding on a row plays it, deciding again pauses, a third decide
// resumes. The music level a track starts at is the player's stored music volume and is put back on close.
// Main thread only.
class MusicTrackList : public eng::MonoBehaviour {
public:
    // Rows a page key moves the cursor by.
    static constexpr std::int32_t kPageRows = 8;

    // Takes the row into the list: its index is its position, it belongs to this list and moves this
    // list's backdrop.
    void AddRow(MusicTrackRow* row);
    // One row per track from the row prefab under the parent, numbered from 1 and laid out downwards.
    void BuildRows(const std::vector<MusicTrackInfo>& tracks, const eng::GameObject* rowPrefab,
                   eng::Transform* parent);
    // The cursor keys: up and down by one row with wrap, the page keys by a page; sound 2 for each.
    void HandleInput();
    // The screen's frame: the keys, then the end of a track and what follows it.
    void FrameUpdate();
    // The scene's caption shows the play mode.
    void ApplyPlayModeCaption();
    // Stops what plays and forgets every row and the current one, so that a second build starts afresh.
    void ClearRows();
    // The level a track starts at and fades down from: the stored music volume on its scale of 0 to 10.
    void SetStartLevel(float storedVolume);
    // Puts the music category back to the start level (the player's close).
    void RestoreMusicLevel() const;

    // Decide on the cursor row: play, pause, resume, or during the wait after a track stop everything.
    void OnDecide();
    // Ends the current track at once; nothing without a current row.
    void StopCurrent();
    // Play the row after (before) the current one, wrapping; nothing without a current row.
    void PlayNext();
    void PlayPrevious();
    // The end of a track and the replay or advance, for a frame of `deltaTime` seconds.
    void Tick(float deltaTime);
    // The fade step alone: answers true once the level has reached 0.
    bool TickFadeOut(float deltaTime);
    // The wait after a track alone: answers true, and zeroes the timer, when the delay is reached.
    bool TickAutoAdvanceTimer(float deltaTime);
    // The replay (repeat one) or advance (play all) once the wait is over.
    void TickAutoAdvance();
    void CancelAutoAdvance();

    // Cursor moves over the rows: by one with wrap, by a page clamped at the ends.
    void MoveCursor(std::int32_t step, bool wrap);
    void PageUp();
    void PageDown();
    // Every row plain, the cursor row (or the current row) selected; tells the play-state callback.
    void RefreshHighlight(bool highlight, bool useCurrent);

    // The row whose track was played last; none before the first play.
    eng::Ref<MusicTrackRow> current;
    bool playing = false;
    // The music category's level a track starts at and fades down from: the player's stored music volume,
    // so that playing here does not lose it.
    float startLevel = 0.5f;

    std::vector<eng::Ref<MusicTrackRow>> rows;
    eng::Ref<ScrollingBackdrop> backdrop;
    eng::Ref<PartyWalkScene> scene;
    float rowHeight = 48.0f;
    std::int32_t cursorIndex = 0;
    // false: repeat one; true: play all.
    bool playAll = false;
    // Between the end of a track and its replay or the advance.
    bool pending = false;
    bool stoppedDuringPending = false;
    std::int32_t previousDecidedIndex = 0;
    float autoAdvanceTimer = 0.0f;
    float autoAdvanceDelay = 2.0f;
    // Told true when the cursor row is the playing row.
    std::function<void(bool)> onPlayState;

    std::string TypeName() const override { return "MusicTrackList"; }

private:
    bool CursorOnCurrent() const;
    void FinishTrack();
    void PlayRow(MusicTrackRow* row);
    void PlayAt(std::int32_t index);
    void SetBackdropPaused(bool paused) const;
};

}  // namespace game::grids
