#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/grids/ScrollFrameParts.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/widgets/MusicTrackInfo.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
}  // namespace eng

namespace game {
class MenuCursor;
class UiComponentRef;
}  // namespace game

namespace game::grids {

class MusicTrackRow;
class PartyWalkScene;
class ScrollingBackdrop;

// The music player's list of tracks: the rows, the cursor over them, which row is current and whether its
// track plays, the end of a track (by its time, or by a fade-out for the tracks marked for it) and the
// replay or advance two seconds later. Deciding on a row plays it, deciding again pauses, a third decide
// resumes. The music level a track starts at is the player's stored music volume and is put back on close.
// The cursor is a menu cursor under the frame's cursor parent: up and down step with key repeat (a fresh
// press wraps at the ends, a held key stops there), the page keys move by eight rows clamped at the ends, the
// wheel scrolls, and a click on a row moves the cursor there (on the cursor row it decides). The view
// scrolls to keep the cursor row in sight and the arrows above and below say more rows lie there. Main
// thread only.
class MusicTrackList : public eng::MonoBehaviour {
public:
    // Rows a page key moves the cursor by.
    static constexpr std::int32_t kPageRows = 8;
    static constexpr std::int32_t kMoveSound = 2;
    // The arrows' animation triggers.
    static constexpr const char* kLowerArrowTrigger = "MoreBelow";
    static constexpr const char* kUpperArrowTrigger = "MoreAbove";

    // Takes the row into the list: its index is its position, it belongs to this list and moves this
    // list's backdrop.
    void AddRow(MusicTrackRow* row);
    // What a row shows and plays of a track record: its title message (the alias of the key when the
    // message is empty), music, length and whether it fades out over its last five seconds. None, with a
    // warning, for a track without a title or a length.
    static std::optional<MusicTrackInfo> ReadTrack(const MusicTrackRecord& record);
    // One row per record of the track table, in table order, from the row prefab under the parent: numbered
    // by its record id and laid out downwards (the parent grows to hold them); then the cursor, when there
    // are rows and none yet. No table builds nothing.
    void BuildRows(const RecordDictionary<MusicTrackRecord>* trackTable, const eng::GameObject* rowPrefab,
                   eng::Transform* parent);
    // The rows built, the cursor on its row with the view at the top, the arrows and the caption shown; the
    // callback kept; the cursor's switch bound.
    void Initialize(const RecordDictionary<MusicTrackRecord>* trackTable, const eng::GameObject* rowPrefab,
                    eng::Transform* parent, std::function<void(bool)> playStateCallback);
    // The cursor keys with key repeat, the page keys and the wheel; sound 2 for each move.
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

    // The cursor's index: the cursor row's position in the rows (0 without a cursor).
    std::int32_t CursorIndex() const;
    void SetCursorIndex(std::int32_t index);
    // Rows whose component is active and enabled: the range of the cursor keys.
    std::int32_t ActiveRowCount() const;
    // The repeat timer's step: one row up or down for the held key (wrapping on a press's first step).
    void OnRepeatTick();
    // A click on a row: on the cursor row it decides, elsewhere it moves the cursor there; sound 2.
    void OnRowClicked(const MusicTrackRow* row);
    // The cursor onto the cursor row's anchor; with `follow` the view scrolls to a row out of sight (side 0
    // finds the side; 1 above: to the top edge; 2 below: to the bottom edge, or the top with `force`).
    // Nothing past the rows unless forced.
    void FollowCursor(bool follow, std::int32_t side, bool force);
    void FollowCursorAndHighlight(std::int32_t side, bool force);
    // Every row plain, the cursor row (or the current row) selected; tells the play-state callback.
    void RefreshHighlight(bool highlight, bool useCurrent);
    // The arrows by the view's position p (1 top) over n rows: none when the rows fit; at p <= 1/n only the
    // upper one, at p >= 1 only the lower one, else both. A shown arrow's trigger fires once per showing.
    void UpdateScrollArrows();
    void PlayUpArrowAnimation();
    void PlayDownArrowAnimation();
    void ResetArrowAnimations();
    void ShowLowerArrowOnly();
    // Shows or hides the cursor's picture (the cursor switch's action).
    void SetCursorVisible(bool visible);

    // Prefab settings: the scroll view, the cursor's parent and the two arrows, the arrows' animators and
    // the switch that hides the cursor with the list.
    ScrollFrameParts frame;
    eng::Ref<eng::Animator> upperArrowAnimator;
    eng::Ref<eng::Animator> lowerArrowAnimator;
    eng::Ref<UiComponentRef> cursorWatcher;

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
    eng::Ref<MenuCursor> cursor;
    RepeatTimer repeatTimer;
    bool upperArrowAnimated = false;
    bool lowerArrowAnimated = false;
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
    void OnCursorMoved();
    void OnCursorMovedDown();
    void HookRowClick(MusicTrackRow* row);
};

}  // namespace game::grids
