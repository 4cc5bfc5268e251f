#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/save/ToggleSwitch.h"
#include "game/menu/save/TrackRow.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game {

class MenuCursor;
class MusicParade;
class MusicPlayerScreen;
class MusicScenery;
class VerticalListScroller;

// The track player's parts: the continuous caption, the cursor's parent, the scroll list and the row prefab
// (loaded once from the viewer parts). Main thread only.
class TrackPlayerView : public eng::MonoBehaviour {
public:
    static constexpr const char* kRowGroup = "viewer_parts";
    static constexpr const char* kRowName = "TrackRow";

    // The row prefab, loaded on the first call; null (one error naming it) when the sample lacks it.
    eng::GameObject* GetRowPrefab();
    // Caption 495 when on, 492 when off.
    void SetContinuousCaption(bool on);
    void SetFirstVisible(bool visible);
    void SetSecondVisible(bool visible);

    // Prefab settings.
    eng::Ref<eng::Text> continuousCaption;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<VerticalListScroller> scrollList;
    eng::Ref<eng::GameObject> rowPrefab;
    eng::Ref<eng::GameObject> first;
    eng::Ref<eng::GameObject> second;

    std::string TypeName() const override { return "TrackPlayerView"; }

private:
    bool loadTried_ = false;
};

// The pointer music player's track list: one row per track record, a menu cursor on the selected row, play,
// pause, resume and stop, previous and next (wrapping), the fade over a track's last five seconds, and after
// a track has ended a two-second gap, then the same track again or (continuous) the next. The scenery moves
// only while music plays. Tracks start at the base level (the player's stored music volume) and fade from it.
// With no rows nothing moves. Main thread only.
class TrackPlayer : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kHighlight = 2;
    static constexpr std::int32_t kPlain = 0;

    // Rows built, the cursor on the first row, colours, the list at its top.
    void Setup();
    // One row per record of the host's track table, in table order, from the view's row prefab under the row
    // parent; records whose copy lacks its TrackRow are skipped. The cursor is made when there is a row.
    void BuildRows();
    // Takes a set-up row as the list's next one: this player's, with its pause target, its index its place.
    void AddRow(TrackRow* row);
    // The end of a track and the gap after it, for this frame; the screen calls it from its own frame (the
    // player has no engine frame of its own).
    void FrameUpdate();
    // The same for a frame of `deltaTime` seconds.
    void Step(float deltaTime);
    // Play/stop: stop during the gap, pause the playing cursor row, resume the paused one, else start the
    // cursor row.
    void TogglePlay();
    void Next();
    void Previous();
    void SelectRow(std::int32_t index);
    void MoveCursor(std::int32_t scrollMode, bool allowEnd);
    // The cursor onto its row's anchor and, with `scroll`, the list scrolled to keep it in sight (mode 0
    // finds the side, 1 above, 2 below). Nothing without a cursor or past the rows.
    void RefreshCursor(bool scroll, std::int32_t scrollMode, bool allowEnd);
    // Every row plain, then the playing row (usePlaying) or the cursor row (with highlight) highlighted.
    void RefreshRowColors(bool highlight, bool usePlaying);
    void StopCurrent();
    // The gap's clock: true, and the clock back at 0, once it reaches the gap length.
    bool TickGap(float deltaTime);
    void OnGapElapsed();
    void ResetPending();

    std::int32_t CursorIndex() const;
    void SetCursorIndex(std::int32_t index);
    std::int32_t RowCount() const { return rowCount; }
    TrackRow* Row(std::int32_t index) const;
    void SetGapSeconds(float seconds) { gapSeconds = seconds; }
    bool IsLeaderWalking() const;

    // Prefab settings.
    eng::Ref<TrackPlayerView> view;
    eng::Ref<eng::Transform> rowParent;

    // Set by the screen.
    eng::Ref<MusicPlayerScreen> host;
    MusicParade* parade = nullptr;
    MusicScenery* pauseTarget = nullptr;
    // The music category's level a track starts at and fades from: the stored music volume.
    float baseLevel = 0.5f;

    std::vector<eng::Ref<TrackRow>> rows;
    eng::Ref<eng::Object> reference;
    eng::Ref<TrackRow> current;
    eng::Ref<MenuCursor> cursor;
    RepeatTimer repeatTimer;
    bool continuous = true;
    bool playing = false;
    std::int32_t playingIndex = -1;
    std::int32_t pausedIndex = -1;
    bool hold = false;
    bool pending = false;
    bool stopRequested = false;
    std::int32_t rowCount = 0;
    float gapTimer = 0.0f;
    float gapSeconds = 2.0f;

    std::string TypeName() const override { return "TrackPlayer"; }

private:
    void SetPaused(bool paused) const;
    void PauseScenery() const;
    void ResumeSceneryIfWalking() const;
    // The row at `index` played, the cursor on it, scrolled and coloured.
    void PlayAt(std::int32_t index);
    // The pause target across a step: left while playing, else kept only when it was set and the leader
    // does not walk.
    void SettlePauseForStep() const;
    void FinishTrack(TrackRow* row);
};

// What the continuous switch writes into: the player's continuous flag and its caption.
class ContinuousPlayTarget : public ToggleSwitchTarget {
public:
    void ShowState(bool on) override;

    eng::Ref<TrackPlayer> player;

    std::string TypeName() const override { return "ContinuousPlayTarget"; }
};

}  // namespace game
