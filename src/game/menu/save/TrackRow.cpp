/*
 * Turns clicks on a track row into calls on the owning player, and starts, stops, holds and
 * resumes the row's music. Play, Pause and PlayMusicOnly also write the player's shared playback
 * fields, which tell which row is current, playing or paused. Play needs a live owner; the other
 * steps skip the player's part without one. Face and timer are reached through the view on each
 * call, so a row without a view still makes its sound.
 */
#include "game/menu/save/TrackRow.h"

#include "game/core/UiColorTable.h"
#include "game/menu/save/MusicParade.h"
#include "game/menu/save/TrackPlayer.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MusicPlayerSupport.h"

namespace game {

namespace {

constexpr float kDefaultRowLevel = 0.5f;

}  // namespace

void TrackRow::Setup(std::int32_t number, const TrackEntry& track) {
    entry = track;
    if (TrackRowView* shown = view.get(); eng::Alive(shown))
        shown->Show(number, entry);
}

void TrackRow::OnClick() {
    if (TrackPlayer* player = owner.get(); eng::Alive(player)) {
        // The cursor index is set before the toggle, so the toggle runs with this row already
        // under the cursor.
        player->SetCursorIndex(index);
        player->TogglePlay();
        player->RefreshCursor(true, 0, false);
        player->RefreshRowColors(true, false);
    }
    PlaySe(kClickSound);
}

void TrackRow::Play() {
    TrackPlayer& player = *owner;
    // Read before current is overwritten below. It can be this same row on a replay: its face goes
    // idle here and turns to playing again further down.
    TrackRow* former = player.current.get();
    if (!eng::Alive(former))
        former = nullptr;
    if (former != nullptr)
        former->SetPlayingFace(false);
    player.hold = false;
    player.playingIndex = index;
    player.playing = true;
    player.pausedIndex = -1;
    if (former != nullptr)
        former->ResetTimer();
    player.current = this;
    // The level is taken afresh, so a volume changed during an earlier play does not carry over
    // into this start.
    volume = BaseLevel();
    SetPlayingFace(true);
    ResetTimer();
    StartTimer();
    MusicPlayerSupport::StartTrackMusic(entry.musicId, volume);
}

void TrackRow::Stop() {
    if (pauseTarget != nullptr)
        pauseTarget->SetPaused(true);
    volume = BaseLevel();
    MusicPlayerSupport::StopTrackMusic();
}

void TrackRow::Pause() {
    MusicPlayerSupport::HoldTrackMusic();
    if (TrackPlayer* player = owner.get(); eng::Alive(player)) {
        player->playing = false;
        // Play and PlayMusicOnly set this back to -1, the value for no paused row.
        player->pausedIndex = index;
    }
}

void TrackRow::PlayMusicOnly() {
    MusicPlayerSupport::ResumeTrackMusic(entry.musicId);
    if (TrackPlayer* player = owner.get(); eng::Alive(player)) {
        player->playing = true;
        player->pausedIndex = -1;
    }
}

PlayTimeDisplay* TrackRow::Timer() const {
    TrackRowView* shown = view.get();
    PlayTimeDisplay* timer = eng::Alive(shown) ? shown->timeDisplay.get() : nullptr;
    return eng::Alive(timer) ? timer : nullptr;
}

void TrackRow::ResetTimer() {
    if (PlayTimeDisplay* timer = Timer())
        timer->Reset();
}

void TrackRow::StartTimer() {
    if (PlayTimeDisplay* timer = Timer())
        timer->running = true;
}

void TrackRow::StopTimer() {
    if (PlayTimeDisplay* timer = Timer())
        timer->running = false;
}

void TrackRow::SetPlayingFace(bool on) {
    if (TrackRowView* shown = view.get(); eng::Alive(shown))
        shown->SetPlayingFace(on);
}

void TrackRow::SetHighlighted(bool on) {
    if (TrackRowView* shown = view.get(); eng::Alive(shown))
        shown->SetColor(UiColorTable::Get(on ? TrackPlayer::kHighlight : TrackPlayer::kPlain));
}

float TrackRow::GetElapsed() const {
    const PlayTimeDisplay* timer = Timer();
    // A row without a timer counts as being at 0 seconds, so it does not run past a positive
    // duration.
    return timer != nullptr ? timer->elapsed : 0.0f;
}

bool TrackRow::IsPastEnd() const {
    // Strictly greater: with a duration of 90, 90.0 is not past the end and 90.1 is.
    return GetElapsed() > static_cast<float>(entry.duration);
}

bool TrackRow::IsFadeStart() const {
    // Inclusive, unlike the end test: with a fade start of 85, exactly 85.0 already counts.
    return entry.fadeOut && GetElapsed() >= static_cast<float>(entry.fadeStart);
}

float TrackRow::BaseLevel() const {
    const TrackPlayer* player = owner.get();
    return eng::Alive(player) ? player->baseLevel : kDefaultRowLevel;
}

void TrackRow::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
