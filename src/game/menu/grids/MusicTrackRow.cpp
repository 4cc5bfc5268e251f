/*
 * Runs one track's playback for the list: it starts, suspends and ends the music, while the row's
 * view carries the icon, the text colour and the clock. Play, Pause and Resume write the list's
 * shared state, and the start level is read from there. The elapsed time lives only in the view's
 * time display, so the tests for the fade and the end depend on that clock running.
 */
#include "game/menu/grids/MusicTrackRow.h"

#include "engine/core/Transform.h"
#include "game/core/UiColorTable.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/ui/widgets/MusicPlayerSupport.h"
#include "game/ui/widgets/MusicTrackRowView.h"
#include "game/ui/widgets/PlayTimeDisplay.h"

namespace game::grids {

void MusicTrackRow::Setup(std::int32_t number, const MusicTrackInfo& track) {
    info = track;
    if (MusicTrackRowView* shown = view.get(); eng::Alive(shown))
        shown->Setup(number, info);
}

std::int32_t MusicTrackRow::Play() {
    MusicTrackList& owner = *list;
    MusicTrackRow* previous = owner.current.get();
    MusicTrackRowView* previousView = eng::Alive(previous) ? previous->view.get() : nullptr;
    // The former row is put back before `current` moves on. When the same row is played again,
    // `previous` is this row: its icon goes off here and on again below.
    if (eng::Alive(previousView))
        previousView->SetPlaying(false);
    owner.playing = true;
    if (eng::Alive(previousView))
        previous->ResetViewTimer();
    owner.current = this;
    level = owner.startLevel;
    if (MusicTrackRowView* shown = view.get(); eng::Alive(shown)) {
        shown->SetPlaying(true);
        ResetViewTimer();
        // Set after the reset, which leaves the display stopped.
        shown->timeDisplay->running = true;
    }
    return MusicPlayerSupport::StartTrackMusic(info.musicId, level);
}

// Leaves the view's clock alone; StopTimer and StartTimer switch that separately.
void MusicTrackRow::Pause() {
    MusicPlayerSupport::HoldTrackMusic();
    list->playing = false;
}

void MusicTrackRow::Resume() {
    MusicPlayerSupport::ResumeTrackMusic(info.musicId);
    list->playing = true;
}

void MusicTrackRow::FadeStop() {
    if (ScrollingBackdrop* scenery = backdrop.get(); eng::Alive(scenery))
        scenery->paused = true;
    // A fade may have lowered the level, so it is restored here. The list's `current` and
    // `playing` stay as they are.
    level = list->startLevel;
    MusicPlayerSupport::StopTrackMusic();
}

void MusicTrackRow::StartTimer() {
    if (MusicTrackRowView* shown = view.get(); eng::Alive(shown))
        shown->timeDisplay->running = true;
}

void MusicTrackRow::StopTimer() {
    if (MusicTrackRowView* shown = view.get(); eng::Alive(shown))
        shown->timeDisplay->running = false;
}

void MusicTrackRow::ResetTimer() {
    ResetViewTimer();
}

void MusicTrackRow::ResetViewTimer() const {
    if (MusicTrackRowView* shown = view.get(); eng::Alive(shown))
        shown->timeDisplay->Reset();
}

// Without a view the answer is 0, so a track with a positive duration does not finish.
float MusicTrackRow::GetElapsed() const {
    const MusicTrackRowView* shown = view.get();
    return eng::Alive(shown) ? shown->timeDisplay->elapsed : 0.0f;
}

bool MusicTrackRow::IsFadeDue() const {
    return info.fadeOut && GetElapsed() >= static_cast<float>(info.fadeStart);
}

bool MusicTrackRow::IsFinished() const {
    return GetElapsed() > static_cast<float>(info.duration);
}

void MusicTrackRow::SetSelected(bool value) {
    selected = value;
    if (MusicTrackRowView* shown = view.get(); eng::Alive(shown))
        shown->SetTextColor(UiColorTable::Get(value ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void MusicTrackRow::SetPlayingIcon(bool playing) {
    if (MusicTrackRowView* shown = view.get(); eng::Alive(shown))
        shown->SetPlaying(playing);
}

}  // namespace game::grids
