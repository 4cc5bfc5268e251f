#include "game/menu/grids/MusicTrackList.h"

#include <algorithm>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/menu/grids/MusicTrackInfo.h"
#include "game/menu/grids/MusicTrackRow.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"

namespace game::grids {

void MusicTrackList::AddRow(MusicTrackRow* row) {
    row->list = this;
    row->backdrop = backdrop;
    row->index = static_cast<std::int32_t>(rows.size());
    rows.emplace_back(row);
}

namespace {

constexpr std::int32_t kListMoveSound = 2;

bool ListSlotPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

void PlayListMoveSound() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(kListMoveSound);
}

}  // namespace

void MusicTrackList::BuildRows(const std::vector<MusicTrackInfo>& tracks, const eng::GameObject* rowPrefab,
                               eng::Transform* parent) {
    if (!eng::Alive(rowPrefab))
        return;
    for (const MusicTrackInfo& track : tracks) {
        eng::GameObject* made = eng::PrefabCatalog::Instantiate(rowPrefab, parent);
        auto* row = made->GetComponent<MusicTrackRow>();
        if (row == nullptr) {
            eng::Object::Destroy(made);
            continue;
        }
        made->transform()->set_localPosition({0.0f, -rowHeight * static_cast<float>(rows.size()), 0.0f});
        AddRow(row);
        row->Setup(static_cast<std::int32_t>(rows.size()), track);
    }
}

void MusicTrackList::HandleInput() {
    if (ListSlotPressed(5)) {
        MoveCursor(-1, true);
        PlayListMoveSound();
    } else if (ListSlotPressed(6)) {
        MoveCursor(1, true);
        PlayListMoveSound();
    } else if (ListSlotPressed(13)) {
        PageUp();
        PlayListMoveSound();
    } else if (ListSlotPressed(14)) {
        PageDown();
        PlayListMoveSound();
    }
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
    if (MusicTrackRow* row = current.get(); eng::Alive(row) && (playing || pending))
        row->FadeStop();
    for (const eng::Ref<MusicTrackRow>& row : rows)
        if (MusicTrackRow* alive = row.get(); eng::Alive(alive))
            eng::Object::Destroy(alive->gameObject());
    rows.clear();
    current = nullptr;
    playing = false;
    pending = false;
    stoppedDuringPending = false;
    previousDecidedIndex = 0;
    autoAdvanceTimer = 0.0f;
    cursorIndex = 0;
}

void MusicTrackList::SetStartLevel(float storedVolume) {
    startLevel = std::clamp(storedVolume / 10.0f, 0.0f, 1.0f);
}

void MusicTrackList::RestoreMusicLevel() const {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->SetCategoryVolume(MusicTrackRow::kMusicCategory, startLevel, 0.0f);
}

bool MusicTrackList::CursorOnCurrent() const {
    const MusicTrackRow* row = current.get();
    return eng::Alive(row) && row->index == cursorIndex;
}

void MusicTrackList::SetBackdropPaused(bool paused) const {
    if (ScrollingBackdrop* scenery = backdrop.get(); eng::Alive(scenery))
        scenery->paused = paused;
}

void MusicTrackList::OnDecide() {
    MusicTrackRow* playingRow = current.get();
    if (!eng::Alive(playingRow))
        playingRow = nullptr;
    if (pending && CursorOnCurrent()) {
        // The wait after a track: a decide on it stops everything; the next decide moves on.
        SetBackdropPaused(true);
        playingRow->FadeStop();
        playingRow->StopTimer();
        CancelAutoAdvance();
        stoppedDuringPending = true;
        return;
    }
    if (playing && CursorOnCurrent()) {
        SetBackdropPaused(true);
        playingRow->Pause();
        playingRow->StopTimer();
        return;
    }
    if (!playing && CursorOnCurrent() && !stoppedDuringPending) {
        SetBackdropPaused(false);
        playingRow->StartTimer();
        playingRow->Resume();
        CancelAutoAdvance();
        return;
    }
    if (cursorIndex < 0 || cursorIndex >= static_cast<std::int32_t>(rows.size()))
        return;
    if (playingRow != nullptr) {
        playingRow->ResetTimer();
        playingRow->level = startLevel;
    }
    const std::int32_t behind = previousDecidedIndex - cursorIndex;
    if (playAll && (pending || stoppedDuringPending) && (behind == 0 || behind == 1)) {
        // Deciding on the track that just ended, or the one before it, goes on where play-all would.
        PlayNext();
        pending = false;
    } else {
        PlayAt(cursorIndex);
    }
    previousDecidedIndex = cursorIndex;
    stoppedDuringPending = false;
}

void MusicTrackList::StopCurrent() {
    MusicTrackRow* row = current.get();
    if (!eng::Alive(row))
        return;
    row->FadeStop();
    playing = false;
}

void MusicTrackList::PlayRow(MusicTrackRow* row) {
    row->Play();
    current = row;
    // Nothing but the music holds the backdrop: a starting track lets it move.
    SetBackdropPaused(false);
    CancelAutoAdvance();
}

void MusicTrackList::PlayAt(std::int32_t index) {
    MusicTrackRow* row = rows[static_cast<std::size_t>(index)].get();
    if (!eng::Alive(row))
        return;
    PlayRow(row);
    cursorIndex = index;
    RefreshHighlight(true, false);
}

void MusicTrackList::PlayNext() {
    const MusicTrackRow* row = current.get();
    if (!eng::Alive(row) || rows.empty())
        return;
    const auto count = static_cast<std::int32_t>(rows.size());
    PlayAt(row->index + 1 >= count ? 0 : row->index + 1);
}

void MusicTrackList::PlayPrevious() {
    const MusicTrackRow* row = current.get();
    if (!eng::Alive(row) || rows.empty())
        return;
    const auto count = static_cast<std::int32_t>(rows.size());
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
    if (eng::Alive(current.get()) && pending && !playing && TickAutoAdvanceTimer(deltaTime))
        TickAutoAdvance();
}

bool MusicTrackList::TickFadeOut(float deltaTime) {
    MusicTrackRow* row = current.get();
    if (!eng::Alive(row))
        return false;
    // No fade time left to spread the fade over: the track ends now.
    row->level = row->fadeTime > 0.0f ? row->level - startLevel / row->fadeTime * deltaTime : 0.0f;
    if (SoundManager::HasInstance())
        SoundManager::Instance()->SetCategoryVolume(MusicTrackRow::kMusicCategory, std::max(row->level, 0.0f),
                                                    0.0f);
    return row->level <= 0.0f;
}

void MusicTrackList::FinishTrack() {
    MusicTrackRow* row = current.get();
    row->ResetTimer();
    pending = true;
    row->FadeStop();
    playing = false;
}

bool MusicTrackList::TickAutoAdvanceTimer(float deltaTime) {
    autoAdvanceTimer += deltaTime;
    if (autoAdvanceTimer < autoAdvanceDelay)
        return false;
    autoAdvanceTimer = 0.0f;
    return true;
}

void MusicTrackList::TickAutoAdvance() {
    pending = false;
    if (playAll) {
        PlayNext();
        return;
    }
    if (MusicTrackRow* row = current.get(); eng::Alive(row))
        PlayRow(row);
}

void MusicTrackList::CancelAutoAdvance() {
    pending = false;
    autoAdvanceTimer = 0.0f;
}

void MusicTrackList::MoveCursor(std::int32_t step, bool wrap) {
    const auto count = static_cast<std::int32_t>(rows.size());
    if (count == 0)
        return;
    std::int32_t next = cursorIndex + step;
    if (next < 0 || next >= count)
        next = wrap ? (next < 0 ? count - 1 : 0) : std::clamp(next, 0, count - 1);
    cursorIndex = next;
    RefreshHighlight(true, false);
}

void MusicTrackList::PageUp() {
    if (rows.empty())
        return;
    cursorIndex = std::max(cursorIndex - kPageRows, 0);
    RefreshHighlight(true, false);
}

void MusicTrackList::PageDown() {
    if (rows.empty())
        return;
    cursorIndex = std::min(cursorIndex + kPageRows, static_cast<std::int32_t>(rows.size()) - 1);
    RefreshHighlight(true, false);
}

void MusicTrackList::RefreshHighlight(bool highlight, bool useCurrent) {
    for (const eng::Ref<MusicTrackRow>& row : rows)
        if (MusicTrackRow* alive = row.get(); eng::Alive(alive))
            alive->SetSelected(false);
    const MusicTrackRow* playingRow = current.get();
    const bool hasCurrent = eng::Alive(playingRow);
    if (hasCurrent && onPlayState)
        onPlayState(cursorIndex == playingRow->index && playing);
    std::int32_t marked = -1;
    if (useCurrent && hasCurrent)
        marked = playingRow->index;
    else if (highlight)
        marked = cursorIndex;
    if (marked >= 0 && marked < static_cast<std::int32_t>(rows.size()))
        if (MusicTrackRow* row = rows[static_cast<std::size_t>(marked)].get(); eng::Alive(row))
            row->SetSelected(highlight);
}

}  // namespace game::grids
