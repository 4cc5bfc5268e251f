/*
 * Builds a list of track rows and runs playback over it as a small state machine. The state lies
 * in current, playing, pending (the gap after a track) and stopRequested, and user actions and the
 * frame step both change it. Step ends a track through FinishTrack, counts the gap with TickGap
 * and hands over to OnGapElapsed, which replays the row or calls Next. TogglePlay, Next and
 * Previous act on the same fields and keep cursor, colours and scenery in step. Setup must run
 * first, since it creates the rows and the cursor.
 */
#include "game/menu/save/TrackPlayer.h"

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/save/MusicParade.h"
#include "game/menu/save/MusicPlayerScreen.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/MusicPlayerSupport.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {

// A track with the fade flag fades over its last seconds.
constexpr std::int32_t kFadeLead = 5;
constexpr std::int32_t kContinuousOnCaption = 495;
constexpr std::int32_t kContinuousOffCaption = 492;

std::string CaptionText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place))
                                       : std::string();
}

// A row without a live anchor is followed by its own object, so the cursor still has a place to
// go.
eng::GameObject* AnchorOf(const TrackRow* row) {
    const eng::Transform* anchor = row->cursorAnchor.get();
    return eng::Alive(anchor) ? anchor->gameObject() : row->gameObject();
}

}  // namespace

eng::GameObject* TrackPlayerView::GetRowPrefab() {
    // loadTried_ limits a failing load to one attempt and one error line; a prefab already set on
    // the view skips the load altogether.
    if (!eng::Alive(rowPrefab.get()) && !loadTried_) {
        loadTried_ = true;
        rowPrefab = AssetNameListTableB::GetDirect<eng::GameObject>(kRowGroup, kRowName);
        if (!eng::Alive(rowPrefab.get()))
            eng::Debug::LogError(fmt::format(
                "Music player: the track row prefab {}/{} is missing; no row is shown", kRowGroup, kRowName));
    }
    eng::GameObject* prefab = rowPrefab.get();
    return eng::Alive(prefab) ? prefab : nullptr;
}

void TrackPlayerView::SetContinuousCaption(bool on) {
    UiExtensions::SetTextSafe(continuousCaption.get(),
                              CaptionText(on ? kContinuousOnCaption : kContinuousOffCaption));
}

void TrackPlayerView::SetFirstVisible(bool visible) {
    UiExtensions::SetObjectActive(first.get(), visible);
}

void TrackPlayerView::SetSecondVisible(bool visible) {
    UiExtensions::SetObjectActive(second.get(), visible);
}

void ContinuousPlayTarget::ShowState(bool on) {
    TrackPlayer* shown = player.get();
    if (!eng::Alive(shown))
        return;
    // The flag is set before the view is looked up, so continuous play works even without a
    // caption to update.
    shown->continuous = on;
    if (TrackPlayerView* parts = shown->view.get(); eng::Alive(parts))
        parts->SetContinuousCaption(on);
}

void TrackPlayer::Setup() {
    BuildRows();
    // The first pass only places the cursor; the second may also scroll the list to it. Both need
    // the rows and cursor from BuildRows.
    RefreshCursor(false, 0, false);
    RefreshRowColors(true, false);
    RefreshCursor(true, 0, false);
    RefreshRowColors(true, false);
    TrackPlayerView* shown = view.get();
    VerticalListScroller* list = eng::Alive(shown) ? shown->scrollList.get() : nullptr;
    // 1 is the top of the list, and RefreshCursor uses 0 for the bottom.
    if (eng::Alive(list) && eng::Alive(list->scrollRect.get()))
        list->scrollRect->set_verticalNormalizedPosition(1.0f);
}

void TrackPlayer::BuildRows() {
    const MusicPlayerScreen* screen = host.get();
    const RecordDictionary<MusicTrackRecord>* tracks = eng::Alive(screen) ? screen->Tracks() : nullptr;
    TrackPlayerView* shown = view.get();
    const eng::GameObject* prefab = eng::Alive(shown) ? shown->GetRowPrefab() : nullptr;
    eng::Transform* parent = eng::Alive(rowParent.get()) ? rowParent.get() : transform();
    if (tracks != nullptr && prefab != nullptr) {
        for (const MusicTrackRecord& record : *tracks) {
            eng::GameObject* made = eng::PrefabCatalog::Instantiate(prefab, parent);
            auto* row = made != nullptr ? made->GetComponent<TrackRow>() : nullptr;
            if (row == nullptr) {
                eng::Debug::LogWarning(fmt::format(
                    "Music player: the row of track {} has no track row component; it is left out",
                    record.GetId()));
                // The copy already hangs under the list's parent, so it has to be destroyed or it
                // would remain there as an unmanaged row.
                if (made != nullptr)
                    eng::Object::Destroy(made);
                continue;
            }
            const std::int32_t seconds = record.GetInt02();
            // The stored flag is inverted: 0 gives true. The last value is the length less
            // kFadeLead, so a track of 180 seconds gets 175.
            const TrackEntry entry{MusicPlayerSupport::TrackTitle(record.GetString0()), record.GetInt01(),
                                   seconds, record.GetInt03() == 0, seconds - kFadeLead};
            row->Setup(record.GetId(), entry);
            AddRow(row);
        }
    }
    // An empty list gets no cursor, and a live cursor is kept rather than made twice.
    if (!rows.empty() && !eng::Alive(cursor.get()))
        cursor = MenuCursor::Create(eng::Alive(shown) ? shown->cursorParent.get() : nullptr, false);
}

void TrackPlayer::AddRow(TrackRow* row) {
    row->owner = this;
    row->pauseTarget = pauseTarget;
    // The row's place in the list: key - 1 for a table keyed 1 to n, and still the place when a record was
    // left out before it.
    row->index = static_cast<std::int32_t>(rows.size());
    rows.emplace_back(row);
    rowCount = static_cast<std::int32_t>(rows.size());
}

// The range is tested while the index is still signed, so callers may pass -1 for "no row" and get
// null.
TrackRow* TrackPlayer::Row(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(rows.size()))
        return nullptr;
    TrackRow* row = rows[static_cast<std::size_t>(index)].get();
    return eng::Alive(row) ? row : nullptr;
}

// Without a cursor this answers 0, so TogglePlay then acts on the first row.
std::int32_t TrackPlayer::CursorIndex() const {
    const MenuCursor* shown = cursor.get();
    return eng::Alive(shown) ? shown->Index() : 0;
}

void TrackPlayer::SetCursorIndex(std::int32_t index) {
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown))
        shown->SetIndex(index);
}

bool TrackPlayer::IsLeaderWalking() const {
    return parade != nullptr && parade->IsLeaderWalking();
}

void TrackPlayer::SetPaused(bool paused) const {
    if (pauseTarget != nullptr)
        pauseTarget->SetPaused(paused);
}

void TrackPlayer::PauseScenery() const {
    if (parade != nullptr)
        parade->PauseScenery();
}

void TrackPlayer::ResumeSceneryIfWalking() const {
    if (parade != nullptr && parade->IsLeaderWalking())
        parade->ResumeSceneryIfLeaderWalking();
}

void TrackPlayer::FrameUpdate() {
    Step(eng::Time::deltaTime());
}

// One frame does two things in order: it checks whether the track has ended, then advances the
// gap. A track that ends here therefore has this frame's time counted into its gap.
void TrackPlayer::Step(float deltaTime) {
    TrackRow* row = current.get();
    if (!eng::Alive(row))
        return;
    if (row->entry.fadeOut && playing) {
        // A fading track is ended by its fade, never by its length.
        if (row->IsFadeStart() &&
            MusicPlayerSupport::FadeStep(row->volume, baseLevel, row->fadeSeconds, deltaTime))
            FinishTrack(row);
    } else if (playing && row->IsPastEnd()) {
        // Reached for tracks without the fade flag, which end by length.
        FinishTrack(row);
    }
    // current is read again because finishing the track may have run in between.
    if (eng::Alive(current.get()) && pending && TickGap(deltaTime))
        OnGapElapsed();
}

// current is not cleared, because OnGapElapsed needs it to replay the row and Next needs its index
// to step on.
void TrackPlayer::FinishTrack(TrackRow* row) {
    row->ResetTimer();
    pending = true;
    row->Stop();
    playing = false;
}

// With a gap of 2 seconds and frames of 0.5, the fourth call returns true. Time beyond the gap
// length is dropped, not carried over.
bool TrackPlayer::TickGap(float deltaTime) {
    gapTimer += deltaTime;
    if (gapTimer < gapSeconds)
        return false;
    gapTimer = 0.0f;
    return true;
}

void TrackPlayer::OnGapElapsed() {
    // Cleared before anything starts, so the next Step does not count a second gap for the same
    // ending.
    pending = false;
    if (continuous) {
        Next();
        return;
    }
    TrackRow* row = current.get();
    if (!eng::Alive(row))
        return;
    row->Play();
    if (pauseTarget != nullptr && pauseTarget->IsPaused())
        pauseTarget->SetPaused(false);
}

// Both fields are reset together; a leftover timer value would shorten the next gap.
void TrackPlayer::ResetPending() {
    pending = false;
    gapTimer = 0.0f;
}

// The order of the branches matters. The gap is tested first because FinishTrack has already
// cleared playing, so on the cursor row the resume branch would otherwise take an ended track for
// a paused one.
void TrackPlayer::TogglePlay() {
    TrackRow* row = current.get();
    if (!eng::Alive(row))
        row = nullptr;
    const bool onCurrent = row != nullptr && row->index == CursorIndex();
    if (pending && row != nullptr) {
        // The gap after a track: everything stops until the next action.
        PauseScenery();
        row->Stop();
        row->StopTimer();
        ResetPending();
        SetPaused(true);
        // Makes the next press skip the resume branch and reach the start code below.
        stopRequested = true;
        return;
    }
    if (playing && onCurrent) {
        PauseScenery();
        row->Pause();
        row->StopTimer();
        SetPaused(true);
        return;
    }
    if (!playing && onCurrent && !hold && !stopRequested) {
        // Read before the scenery is resumed, so the decision to lift the pause rests on the state
        // at the key press.
        const bool walking = IsLeaderWalking();
        ResumeSceneryIfWalking();
        row->StartTimer();
        row->PlayMusicOnly();
        ResetPending();
        if (walking)
            SetPaused(false);
        return;
    }
    // Nothing to start with no rows.
    if (rowCount == 0)
        return;
    if (row != nullptr) {
        // The row being left may have been stopped partway through a fade, so its timer and volume
        // go back to their starting values.
        row->ResetTimer();
        row->volume = baseLevel;
    }
    // After a stop in the gap of row 3, the next press with continuous play on goes through Next
    // and starts row 4, or row 0 if 3 was the last. With it off, the cursor row starts instead.
    if (continuous && (pending || stopRequested)) {
        Next();
        pending = false;
    } else if (TrackRow* chosen = Row(CursorIndex())) {
        chosen->Play();
        ResumeSceneryIfWalking();
        ResetPending();
        RefreshCursor(true, 0, false);
        RefreshRowColors(true, false);
    }
    // Cleared once the start code has run; the earlier returns leave it as it was.
    stopRequested = false;
    if (IsLeaderWalking())
        SetPaused(false);
}

// Next and Previous call this before PlayAt, so it judges by whether music was playing before the
// step.
void TrackPlayer::SettlePauseForStep() const {
    if (playing || pauseTarget == nullptr)
        return;
    pauseTarget->SetPaused(pauseTarget->IsPaused() && !IsLeaderWalking());
}

// The index is not wrapped here; Next and Previous do that, and an index outside the rows changes
// nothing.
void TrackPlayer::PlayAt(std::int32_t index) {
    TrackRow* row = Row(index);
    if (row == nullptr)
        return;
    row->Play();
    SetCursorIndex(index);
    RefreshCursor(true, 0, false);
    RefreshRowColors(true, false);
}

void TrackPlayer::Next() {
    ResetPending();
    if (rowCount == 0)
        return;
    const TrackRow* row = current.get();
    if (!eng::Alive(row)) {
        const std::int32_t from = CursorIndex();
        // With no current row the step counts from the cursor, and the pause is lifted whatever
        // the leader does.
        PlayAt(from + 1 >= rowCount ? 0 : from + 1);
        SetPaused(false);
        return;
    }
    SettlePauseForStep();
    // With 5 rows, index 4 gives 4 + 1 >= 5 and wraps to 0.
    PlayAt(row->index + 1 >= rowCount ? 0 : row->index + 1);
}

void TrackPlayer::Previous() {
    ResetPending();
    if (rowCount == 0)
        return;
    const TrackRow* row = current.get();
    if (!eng::Alive(row)) {
        // Unlike Next, this ignores the cursor when there is no current row and goes straight to
        // the last one.
        PlayAt(rowCount - 1);
        SetPaused(false);
        return;
    }
    SettlePauseForStep();
    // Index 0 gives -1 and wraps to rowCount - 1, which is 4 with 5 rows.
    PlayAt(row->index - 1 < 0 ? rowCount - 1 : row->index - 1);
}

void TrackPlayer::SelectRow(std::int32_t index) {
    // The cursor has to move first, because TogglePlay compares it with the current row: the same
    // row is paused or resumed, another one is started. During a gap either choice stops playback.
    SetCursorIndex(index);
    TogglePlay();
    // Repeated here because the stop, pause and resume paths of TogglePlay return without
    // refreshing.
    RefreshCursor(true, 0, false);
    RefreshRowColors(true, false);
}

// The cursor's index is not changed here; it must already be set, and this brings position, scroll
// and colours into line with it.
void TrackPlayer::MoveCursor(std::int32_t scrollMode, bool allowEnd) {
    RefreshCursor(true, scrollMode, allowEnd);
    RefreshRowColors(true, false);
}

void TrackPlayer::RefreshCursor(bool scroll, std::int32_t scrollMode, bool allowEnd) {
    MenuCursor* shown = cursor.get();
    if (!eng::Alive(shown))
        return;
    const std::int32_t index = shown->Index();
    TrackRow* row = Row(index);
    if (row == nullptr)
        return;
    shown->Follow(AnchorOf(row));
    if (!scroll)
        return;
    TrackPlayerView* parts = view.get();
    VerticalListScroller* list = eng::Alive(parts) ? parts->scrollList.get() : nullptr;
    if (!eng::Alive(list))
        return;
    // Mode 0 is replaced by the side the list reports. If that is neither 1 nor 2, the list stays
    // where it is.
    if (scrollMode == 0)
        scrollMode = list->GetOutOfViewSide(row->gameObject());
    if (scrollMode == 1) {
        list->ScrollToRow(row->gameObject(), false);
        // The first row goes fully to the top, and the last row below goes fully to the bottom, so
        // the list does not rest just short of its end.
        if (index <= 0)
            list->ScrollToTop();
    } else if (scrollMode == 2) {
        list->ScrollToRow(row->gameObject(), !allowEnd);
        if (index >= rowCount - 1 && eng::Alive(list->scrollRect.get()))
            list->scrollRect->set_verticalNormalizedPosition(0.0f);
    }
}

// Clearing the rows first leaves at most one highlighted. A mark of -1, from no highlight or no
// playing index, finds no row and leaves them plain.
void TrackPlayer::RefreshRowColors(bool highlight, bool usePlaying) {
    for (const eng::Ref<TrackRow>& row : rows)
        if (TrackRow* alive = row.get(); eng::Alive(alive))
            alive->SetHighlighted(false);
    std::int32_t marked = -1;
    if (usePlaying)
        marked = playingIndex;
    else if (highlight)
        marked = CursorIndex();
    if (TrackRow* row = Row(marked))
        row->SetHighlighted(highlight);
}

void TrackPlayer::StopCurrent() {
    if (TrackRow* row = current.get(); eng::Alive(row))
        row->Stop();
    // Cleared even without a current row. A running gap is not cancelled here, since pending and
    // gapTimer are left alone.
    playing = false;
}

}  // namespace game
