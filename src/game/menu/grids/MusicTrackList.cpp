/*
 * Builds a row for each usable track, moves the cursor over the rows and runs playback with its
 * fades and the wait between tracks. FrameUpdate reads the keys and then calls Tick, which ends
 * the current track, counts the wait and starts the same or the next one. OnDecide chooses between
 * stopping, pausing, resuming and starting from the shared state in current, playing, pending and
 * stoppedDuringPending. Cursor, clicks and playback all rely on a row's index being its position
 * in rows, so ClearRows must run before the list is initialised again.
 */
#include "game/menu/grids/MusicTrackList.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiExtensions.h"
#include "game/menu/grids/MusicTrackRow.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/MusicPlayerSupport.h"
#include "game/ui/widgets/MusicTrackRowView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::grids {

namespace {

// A track fades out over its last seconds.
constexpr std::int32_t kTrackFadeLead = 5;

bool ListSlotPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

bool ListSlotHeld(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(InputAction::FromSlot(slot));
}

void PlayListMoveSound() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(MusicTrackList::kMoveSound);
}

// Scrolling and removal work on the slot around a row; a row without a slot stands in for itself.
eng::GameObject* TrackRowPlace(MusicTrackRow* row) {
    eng::GameObject* place = row->place.get();
    return eng::Alive(place) ? place : row->gameObject();
}

// The cursor sits on the row's anchor, or on the row object when it has none.
eng::GameObject* TrackRowAnchor(const MusicTrackRow* row) {
    const eng::Transform* anchor = row->cursorAnchor.get();
    return eng::Alive(anchor) ? anchor->gameObject() : row->gameObject();
}

}  // namespace

void MusicTrackList::AddRow(MusicTrackRow* row) {
    row->list = this;
    row->backdrop = backdrop;
    // Taken before the row is appended, so the index equals the position: the first row gets 0,
    // the second 1.
    row->index = static_cast<std::int32_t>(rows.size());
    rows.emplace_back(row);
    HookRowClick(row);
}

void MusicTrackList::HookRowClick(MusicTrackRow* row) {
    const MusicTrackRowView* shown = row->view.get();
    eng::Button* button = eng::Alive(shown) ? shown->button.get() : nullptr;
    // A row without a button is still kept and can be reached with the keys.
    if (!eng::Alive(button))
        return;
    // The listener holds references that it checks at the click, because ClearRows may have
    // destroyed the row by then.
    const eng::Ref<MusicTrackList> self(this);
    const eng::Ref<MusicTrackRow> bound(row);
    button->onClick.AddListener([self, bound] {
        if (self && bound)
            self->OnRowClicked(bound.get());
    });
}

// Turns a record into the values a row needs, or gives nothing when the title is empty or the
// length is zero or less.
std::optional<MusicTrackInfo> MusicTrackList::ReadTrack(const MusicTrackRecord& record) {
    const std::string& key = record.GetString0();
    const std::int32_t seconds = record.GetInt02();
    const std::string title = MusicPlayerSupport::TrackTitle(key);
    if (title.empty() || seconds <= 0) {
        eng::Debug::LogWarning(
            fmt::format("Music player: the track {} ('{}', music {}) has no title or length; it is left out",
                        record.GetId(), key, record.GetInt01()));
        return std::nullopt;
    }
    // A stored 0 means the track fades, hence the comparison. The last value is the second at
    // which the fade is due: a track of 180 seconds gives 175, one of 5 seconds gives 0.
    return MusicTrackInfo{title, record.GetInt01(), seconds, record.GetInt03() == 0,
                          seconds - kTrackFadeLead};
}

void MusicTrackList::BuildRows(const RecordDictionary<MusicTrackRecord>* trackTable,
                               const eng::GameObject* rowPrefab, eng::Transform* parent) {
    // Without a table or a prefab no row is made, and the parent keeps its size.
    if (trackTable == nullptr || !eng::Alive(rowPrefab))
        return;
    for (const MusicTrackRecord& record : *trackTable) {
        const std::optional<MusicTrackInfo> track = ReadTrack(record);
        // A track left out takes neither an index nor a slot, so the rows stay without gaps.
        if (!track)
            continue;
        // Each row sits in an interface slot of the row height, which the scroll view measures.
        eng::GameObject* place = eng::GameObject::CreateUI("Track" + std::to_string(rows.size() + 1));
        place->transform()->SetParent(parent, false);
        eng::GameObject* made = eng::PrefabCatalog::Instantiate(rowPrefab, place->transform());
        auto* row = made->GetComponent<MusicTrackRow>();
        if (row == nullptr) {
            // Destroying the slot also removes the instance made under it, so a prefab without the
            // row component leaves nothing behind.
            eng::Object::Destroy(place);
            continue;
        }
        // The count does not include this row yet, so it is the row's own offset: with a height of
        // 40 the third row lies at -80. This has to stay ahead of AddRow, which raises the count.
        place->transform()->set_localPosition({0.0f, -rowHeight * static_cast<float>(rows.size()), 0.0f});
        if (auto* rect = dynamic_cast<eng::RectTransform*>(place->transform()))
            rect->set_sizeDelta({rect->sizeDelta().x, rowHeight});
        row->place = place;
        AddRow(row);
        // Setup follows AddRow, so the row already has its list, backdrop and index.
        row->Setup(record.GetId(), *track);
    }
    // The rows hang in the parent (the scroll view's content), which is as tall as they are together.
    if (auto* content = dynamic_cast<eng::RectTransform*>(parent); eng::Alive(content))
        content->set_sizeDelta({content->sizeDelta().x, rowHeight * static_cast<float>(rows.size())});
    // The cursor is made once and used again by later builds, because ClearRows destroys only the
    // rows. An empty list makes none.
    if (!rows.empty() && !eng::Alive(cursor.get()))
        cursor = MenuCursor::Create(frame.cursorParent.get(), false);
}

void MusicTrackList::Initialize(const RecordDictionary<MusicTrackRecord>* trackTable,
                                const eng::GameObject* rowPrefab, eng::Transform* parent,
                                std::function<void(bool)> playStateCallback) {
    BuildRows(trackTable, rowPrefab, parent);
    if (MenuCursor* shown = cursor.get();
        eng::Alive(shown) && shown->Index() < static_cast<std::int32_t>(rows.size())) {
        shown->Follow(TrackRowAnchor(rows[static_cast<std::size_t>(shown->Index())].get()));
        UpdateScrollArrows();
    }
    RefreshHighlight(true, false);
    FollowCursor(true, 0, false);
    RefreshHighlight(true, false);
    // Position 1 is the top, so the list opens on its first rows. The arrows are worked out again
    // afterwards because they depend on this position.
    if (const VerticalListScroller* view = frame.scrollView.get(); eng::Alive(view) && view->scrollRect)
        view->scrollRect->set_verticalNormalizedPosition(1.0f);
    UpdateScrollArrows();
    ApplyPlayModeCaption();
    onPlayState = std::move(playStateCallback);
    // The watcher is bound to the cursor's object, so this can only happen after BuildRows has
    // made the cursor.
    if (UiComponentRef* watcher = cursorWatcher.get(); eng::Alive(watcher) && eng::Alive(cursor.get())) {
        watcher->Bind(cursor->gameObject());
        const eng::Ref<MusicTrackList> self(this);
        watcher->visibilityAction = [self](bool shown) {
            if (self)
                self->SetCursorVisible(shown);
        };
    }
}

void MusicTrackList::HandleInput() {
    // The timer learns only that slot 5 or 6 was pressed; OnRepeatTick finds the direction from
    // the key that is held.
    repeatTimer.TickMenu(ListSlotPressed(5) || ListSlotPressed(6), [this] { OnRepeatTick(); });
    MenuCursor* shown = cursor.get();
    if (eng::Alive(shown) && (ListSlotPressed(13) || ListSlotPressed(14))) {
        const eng::Ref<MusicTrackList> self(this);
        const MenuCursor::OnMoved moved = [self](std::int32_t) {
            if (self)
                self->OnCursorMoved();
        };
        // When both page keys are pressed in one frame, slot 13 wins.
        if (ListSlotPressed(13))
            shown->PageUp(moved, ActiveRowCount(), kPageRows, true, false);
        else
            shown->PageDown(moved, ActiveRowCount(), kPageRows, true, false);
        PlayListMoveSound();
    }
    if (const VerticalListScroller* view = frame.scrollView.get(); eng::Alive(view))
        WheelScroller::ScrollByWheelVertical(view->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

void MusicTrackList::OnRepeatTick() {
    MenuCursor* shown = cursor.get();
    if (!eng::Alive(shown))
        return;
    // Only the first step of a press goes round an end; a held key stops there.
    const bool wrap = repeatTimer.shrink() == 0.0f;
    const eng::Ref<MusicTrackList> self(this);
    if (ListSlotHeld(5)) {
        shown->Prev(
            [self](std::int32_t) {
                if (self)
                    self->OnCursorMoved();
            },
            ActiveRowCount(), wrap);
        PlayListMoveSound();
        // FollowCursor scrolls only for a row that is out of view, so reaching the first row also
        // sends the view to its very top.
        if (shown->Index() <= 0)
            if (VerticalListScroller* view = frame.scrollView.get(); eng::Alive(view))
                view->ScrollToTop();
    } else if (ListSlotHeld(6)) {
        shown->Next(
            [self](std::int32_t) {
                if (self)
                    self->OnCursorMovedDown();
            },
            ActiveRowCount(), wrap);
        PlayListMoveSound();
    }
}

void MusicTrackList::OnCursorMoved() {
    FollowCursorAndHighlight(0, false);
}

void MusicTrackList::OnCursorMovedDown() {
    // The force flag makes the step down pass false to ScrollToRow for a row on side 2, where the
    // other moves pass true.
    FollowCursorAndHighlight(0, true);
}

void MusicTrackList::OnRowClicked(const MusicTrackRow* row) {
    // A click on another row only moves the cursor there; a second click on that row then acts as
    // a decide.
    if (row->index == CursorIndex()) {
        OnDecide();
        // The pause, resume and stop branches of OnDecide return without refreshing the highlight,
        // so the play state has to be reported here.
        if (onPlayState)
            onPlayState(playing);
    } else {
        SetCursorIndex(row->index);
        FollowCursorAndHighlight(0, false);
    }
    PlayListMoveSound();
}

std::int32_t MusicTrackList::CursorIndex() const {
    const MenuCursor* shown = cursor.get();
    // Without a cursor the index is 0, so a decide then works on the first row.
    return eng::Alive(shown) ? shown->Index() : 0;
}

void MusicTrackList::SetCursorIndex(std::int32_t index) {
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown))
        shown->SetIndex(index);
}

// Counts only live rows that are active and enabled. The cursor's steps are bounded by this
// number, not by the size of rows.
std::int32_t MusicTrackList::ActiveRowCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<MusicTrackRow>& row : rows)
        if (const MusicTrackRow* alive = row.get();
            eng::Alive(alive) && alive->gameObject()->activeInHierarchy() && alive->enabled())
            ++count;
    return count;
}

void MusicTrackList::FollowCursorAndHighlight(std::int32_t side, bool force) {
    FollowCursor(true, side, force);
    RefreshHighlight(true, false);
}

void MusicTrackList::FollowCursor(bool follow, std::int32_t side, bool force) {
    MenuCursor* shown = cursor.get();
    if (!eng::Alive(shown))
        return;
    const std::int32_t index = shown->Index();
    const auto count = static_cast<std::int32_t>(rows.size());
    if (index >= count && !force)
        return;
    if (index < 0 || index >= count || !eng::Alive(rows[static_cast<std::size_t>(index)].get()))
        return;
    MusicTrackRow* row = rows[static_cast<std::size_t>(index)].get();
    shown->Follow(TrackRowAnchor(row));
    VerticalListScroller* view = frame.scrollView.get();
    // Side 0 asks the view where the row lies; a caller's 1 or 2 is used as it is. If the view
    // answers 0 as well, nothing scrolls.
    if (follow && side == 0)
        side = eng::Alive(view) ? view->GetOutOfViewSide(TrackRowPlace(row)) : 0;
    if (eng::Alive(view)) {
        if (side == 1)
            view->ScrollToRow(TrackRowPlace(row), false);
        else if (side == 2)
            view->ScrollToRow(TrackRowPlace(row), !force);
    }
    // This comes after the scrolling, since the arrows are chosen from the new scroll position.
    UpdateScrollArrows();
}

void MusicTrackList::UpdateScrollArrows() {
    // Both animators are needed; with either one gone the indicators are left as they are.
    if (!eng::Alive(upperArrowAnimator.get()) || !eng::Alive(lowerArrowAnimator.get()))
        return;
    const VerticalListScroller* view = frame.scrollView.get();
    const eng::ScrollRect* rect = eng::Alive(view) ? view->scrollRect.get() : nullptr;
    if (!eng::Alive(rect) || !view->IsContentLargerThanViewport()) {
        // When everything fits, both flags are cleared so that the arrows animate again if the
        // content later outgrows the view.
        ResetArrowAnimations();
        UiExtensions::SetObjectActive(frame.moreAbove.get(), false);
        UiExtensions::SetObjectActive(frame.moreBelow.get(), false);
        return;
    }
    const float position = rect->verticalNormalizedPosition();
    // The position falls from 1 at the top to 0 at the bottom, and the last row's share already
    // counts as the bottom: with 20 rows, 0.05 or less shows only the upper arrow.
    if (position <= 1.0f / static_cast<float>(rows.size())) {
        UiExtensions::SetObjectActive(frame.moreAbove.get(), true);
        UiExtensions::SetObjectActive(frame.moreBelow.get(), false);
        PlayUpArrowAnimation();
        // The hidden arrow's flag is cleared so that its trigger fires when it next appears.
        lowerArrowAnimated = false;
    } else if (position >= 1.0f) {
        ShowLowerArrowOnly();
    } else {
        UiExtensions::SetObjectActive(frame.moreAbove.get(), true);
        UiExtensions::SetObjectActive(frame.moreBelow.get(), true);
        PlayUpArrowAnimation();
        PlayDownArrowAnimation();
    }
}

void MusicTrackList::PlayUpArrowAnimation() {
    // The trigger fires once per appearance. The arrows are updated on each cursor move, and
    // without the flag the animation would be triggered again each time.
    if (!upperArrowAnimated)
        if (eng::Animator* animator = upperArrowAnimator.get(); eng::Alive(animator))
            animator->SetTrigger(kUpperArrowTrigger);
    upperArrowAnimated = true;
}

void MusicTrackList::PlayDownArrowAnimation() {
    if (!lowerArrowAnimated)
        if (eng::Animator* animator = lowerArrowAnimator.get(); eng::Alive(animator))
            animator->SetTrigger(kLowerArrowTrigger);
    lowerArrowAnimated = true;
}

void MusicTrackList::ResetArrowAnimations() {
    upperArrowAnimated = false;
    lowerArrowAnimated = false;
}

void MusicTrackList::ShowLowerArrowOnly() {
    UiExtensions::SetObjectActive(frame.moreAbove.get(), false);
    UiExtensions::SetObjectActive(frame.moreBelow.get(), true);
    PlayDownArrowAnimation();
    upperArrowAnimated = false;
}

void MusicTrackList::SetCursorVisible(bool visible) {
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown))
        shown->SetGraphicActive(visible);
}

void MusicTrackList::FrameUpdate() {
    HandleInput();
    Tick(eng::Time::deltaTime());
}

void MusicTrackList::ApplyPlayModeCaption() {
    if (PartyWalkScene* picture = scene.get(); eng::Alive(picture))
        picture->SetCaption(playAll);
}

void MusicTrackList::ClearRows() {
    // The sound is stopped through the row while the row still exists, also during the wait after
    // a track.
    if (MusicTrackRow* row = current.get(); eng::Alive(row) && (playing || pending))
        row->FadeStop();
    for (const eng::Ref<MusicTrackRow>& row : rows)
        if (MusicTrackRow* alive = row.get(); eng::Alive(alive))
            eng::Object::Destroy(TrackRowPlace(alive));
    rows.clear();
    current = nullptr;
    playing = false;
    pending = false;
    stoppedDuringPending = false;
    previousDecidedIndex = 0;
    autoAdvanceTimer = 0.0f;
    // The cursor outlives the rows, so it goes back to 0 and cannot point past the end of a
    // shorter new list.
    SetCursorIndex(0);
}

void MusicTrackList::SetStartLevel(float storedVolume) {
    // The stored volume counts in tenths: 7 gives 0.7, and 12 is held at 1.
    startLevel = std::clamp(storedVolume / 10.0f, 0.0f, 1.0f);
}

void MusicTrackList::RestoreMusicLevel() const {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->SetCategoryVolume(MusicTrackRow::kMusicCategory, startLevel, 0.0f);
}

bool MusicTrackList::CursorOnCurrent() const {
    // False when nothing has been played yet, which sends the first decide on to starting a track.
    const MusicTrackRow* row = current.get();
    return eng::Alive(row) && row->index == CursorIndex();
}

void MusicTrackList::SetBackdropPaused(bool paused) const {
    if (ScrollingBackdrop* scenery = backdrop.get(); eng::Alive(scenery))
        scenery->paused = paused;
}

void MusicTrackList::OnDecide() {
    // The three checks below apply only with the cursor on the current row, and the first match
    // returns. With the cursor elsewhere, a decide goes on to start a track.
    MusicTrackRow* playingRow = current.get();
    if (!eng::Alive(playingRow))
        playingRow = nullptr;
    if (pending && CursorOnCurrent()) {
        // The wait after a track: a decide on it stops everything; the next decide moves on.
        SetBackdropPaused(true);
        playingRow->FadeStop();
        playingRow->StopTimer();
        CancelAutoAdvance();
        // This flag keeps the next decide out of the resume branch. pending is false by then, so
        // without the flag the ended track would be resumed as if it were paused.
        stoppedDuringPending = true;
        return;
    }
    if (playing && CursorOnCurrent()) {
        SetBackdropPaused(true);
        playingRow->Pause();
        playingRow->StopTimer();
        return;
    }
    // A paused row stays current, which is how a second decide on it arrives here and resumes it.
    if (!playing && CursorOnCurrent() && !stoppedDuringPending) {
        SetBackdropPaused(false);
        playingRow->StartTimer();
        playingRow->Resume();
        CancelAutoAdvance();
        return;
    }
    const std::int32_t cursorIndex = CursorIndex();
    if (cursorIndex < 0 || cursorIndex >= static_cast<std::int32_t>(rows.size()))
        return;
    // The row being left gets its timer and level back, so a track interrupted in mid-fade does
    // not keep the lowered level.
    if (playingRow != nullptr) {
        playingRow->ResetTimer();
        playingRow->level = startLevel;
    }
    // With row 4 decided last, a cursor on 4 or 3 gives 0 or 1, and play-all goes on with the row
    // after the current one. A cursor on 5 gives -1 and plays row 5 itself.
    const std::int32_t behind = previousDecidedIndex - cursorIndex;
    if (playAll && (pending || stoppedDuringPending) && (behind == 0 || behind == 1)) {
        // Deciding on the track that just ended, or the one before it, goes on where play-all would.
        PlayNext();
        pending = false;
    } else {
        PlayAt(cursorIndex);
    }
    // Read again after the start, because PlayNext may have moved the cursor away from
    // cursorIndex.
    previousDecidedIndex = CursorIndex();
    stoppedDuringPending = false;
}

void MusicTrackList::StopCurrent() {
    MusicTrackRow* row = current.get();
    if (!eng::Alive(row))
        return;
    // The row stays current, so PlayNext and PlayPrevious still count from it.
    row->FadeStop();
    playing = false;
}

void MusicTrackList::PlayRow(MusicTrackRow* row) {
    row->Play();
    current = row;
    // Nothing but the music holds the backdrop: a starting track lets it move.
    SetBackdropPaused(false);
    // Clears the wait and its timer, so time already counted does not shorten the wait after this
    // track.
    CancelAutoAdvance();
}

// The index must lie within rows. OnDecide checks it and the next and previous steps wrap it, so
// only a destroyed row is handled here.
void MusicTrackList::PlayAt(std::int32_t index) {
    MusicTrackRow* row = rows[static_cast<std::size_t>(index)].get();
    if (!eng::Alive(row))
        return;
    // The row becomes current before the highlight is refreshed, since that refresh reports the
    // play state by comparing the cursor with current.
    PlayRow(row);
    SetCursorIndex(index);
    FollowCursorAndHighlight(0, false);
}

void MusicTrackList::PlayNext() {
    const MusicTrackRow* row = current.get();
    if (!eng::Alive(row) || rows.empty())
        return;
    const auto count = static_cast<std::int32_t>(rows.size());
    // Wraps at the end: with 10 rows, index 9 is followed by 0.
    PlayAt(row->index + 1 >= count ? 0 : row->index + 1);
}

void MusicTrackList::PlayPrevious() {
    const MusicTrackRow* row = current.get();
    if (!eng::Alive(row) || rows.empty())
        return;
    const auto count = static_cast<std::int32_t>(rows.size());
    // Wraps at the start: with 10 rows, index 0 is preceded by 9.
    PlayAt(row->index - 1 < 0 ? count - 1 : row->index - 1);
}

void MusicTrackList::Tick(float deltaTime) {
    MusicTrackRow* row = current.get();
    if (eng::Alive(row) && playing) {
        if (row->info.fadeOut) {
            // A fading track is ended by its fade, never by its duration.
            if (row->IsFadeDue() && TickFadeOut(deltaTime))
                FinishTrack();
        } else if (row->IsFinished()) {
            FinishTrack();
        }
    }
    // FinishTrack sets pending and clears playing, so the frame that ends a track already counts
    // towards the wait.
    if (eng::Alive(current.get()) && pending && !playing && TickAutoAdvanceTimer(deltaTime))
        TickAutoAdvance();
}

bool MusicTrackList::TickFadeOut(float deltaTime) {
    MusicTrackRow* row = current.get();
    if (!eng::Alive(row))
        return false;
    // The fade works on the row's own level, with startLevel as its reference; a true result lets
    // Tick finish the track.
    return MusicPlayerSupport::FadeStep(row->level, startLevel, row->fadeTime, deltaTime);
}

void MusicTrackList::FinishTrack() {
    // Tick has already checked that the current row is alive. The row stays current through the
    // wait, because the automatic start needs it to repeat the track or find the next.
    MusicTrackRow* row = current.get();
    row->ResetTimer();
    pending = true;
    row->FadeStop();
    playing = false;
}

bool MusicTrackList::TickAutoAdvanceTimer(float deltaTime) {
    // Adds up frame times and reports true once the delay is reached, then starts again from 0.
    // With a delay of 2 seconds and frames of 0.5, the fourth call returns true.
    autoAdvanceTimer += deltaTime;
    if (autoAdvanceTimer < autoAdvanceDelay)
        return false;
    autoAdvanceTimer = 0.0f;
    return true;
}

void MusicTrackList::TickAutoAdvance() {
    pending = false;
    // Play-all moves the cursor along with the music through PlayAt, while repeating a track
    // leaves the cursor where the player put it.
    if (playAll) {
        PlayNext();
        return;
    }
    if (MusicTrackRow* row = current.get(); eng::Alive(row))
        PlayRow(row);
}

void MusicTrackList::CancelAutoAdvance() {
    // Both are cleared together; a timer left running over would make the next wait too short.
    pending = false;
    autoAdvanceTimer = 0.0f;
}

void MusicTrackList::RefreshHighlight(bool highlight, bool useCurrent) {
    // All rows are deselected first, so at most one is marked afterwards.
    for (const eng::Ref<MusicTrackRow>& row : rows)
        if (MusicTrackRow* alive = row.get(); eng::Alive(alive))
            alive->SetSelected(false);
    const MusicTrackRow* playingRow = current.get();
    const bool hasCurrent = eng::Alive(playingRow);
    // Playing is reported only while the cursor is on the current row. On another row a decide
    // would start that row, so the report is false.
    if (hasCurrent && onPlayState)
        onPlayState(CursorIndex() == playingRow->index && playing);
    // -1 stands for no row. The current row is taken when useCurrent asks for it and there is one,
    // otherwise the cursor's row if highlight is set.
    std::int32_t marked = -1;
    if (useCurrent && hasCurrent)
        marked = playingRow->index;
    else if (highlight)
        marked = CursorIndex();
    if (marked >= 0 && marked < static_cast<std::int32_t>(rows.size()))
        if (MusicTrackRow* row = rows[static_cast<std::size_t>(marked)].get(); eng::Alive(row))
            row->SetSelected(highlight);
}

}  // namespace game::grids
