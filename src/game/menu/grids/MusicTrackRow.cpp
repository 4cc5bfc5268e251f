#include "game/menu/grids/MusicTrackRow.h"

#include "engine/core/Transform.h"
#include "game/core/UiColorTable.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/MusicTrackRowView.h"
#include "game/menu/grids/PlayTimeDisplay.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/sound/SoundManager.h"

namespace game::grids {

namespace {

constexpr std::int32_t kMusicChannel = 0;

SoundManager* Sound() {
    return SoundManager::HasInstance() ? SoundManager::Instance().get() : nullptr;
}

}  // namespace

void MusicTrackRow::Setup(std::int32_t number, const MusicTrackInfo& track) {
    info = track;
    if (MusicTrackRowView* shown = view.get(); eng::Alive(shown))
        shown->Setup(number, info);
}

std::int32_t MusicTrackRow::Play() {
    MusicTrackList& owner = *list;
    MusicTrackRow* previous = owner.current.get();
    MusicTrackRowView* previousView = eng::Alive(previous) ? previous->view.get() : nullptr;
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
        shown->timeDisplay->running = true;
    }
    return StartTrackMusic(info.musicId, level);
}

std::int32_t MusicTrackRow::StartTrackMusic(std::int32_t musicId, float level) {
    SoundManager* sound = Sound();
    if (sound == nullptr)
        return 0;
    sound->StopMusicChannel(kMusicChannel, 0.0f);
    sound->SetCategoryVolume(kMusicCategory, level, 0.0f);
    return sound->PlayMusic(musicId, kMusicChannel);
}

void MusicTrackRow::HoldTrackMusic() {
    if (SoundManager* sound = Sound())
        sound->AdjustMusicChannel(kMusicChannel, 0.0f);
}

void MusicTrackRow::ResumeTrackMusic(std::int32_t musicId) {
    if (SoundManager* sound = Sound())
        sound->PlayMusic(musicId, kMusicChannel);
}

void MusicTrackRow::StopTrackMusic() {
    if (SoundManager* sound = Sound())
        sound->StopMusicChannel(kMusicChannel, 0.0f);
}

void MusicTrackRow::SetMusicLevel(float level) {
    if (SoundManager* sound = Sound())
        sound->SetCategoryVolume(kMusicCategory, level, 0.0f);
}

void MusicTrackRow::Pause() {
    HoldTrackMusic();
    list->playing = false;
}

void MusicTrackRow::Resume() {
    ResumeTrackMusic(info.musicId);
    list->playing = true;
}

void MusicTrackRow::FadeStop() {
    if (ScrollingBackdrop* scenery = backdrop.get(); eng::Alive(scenery))
        scenery->paused = true;
    level = list->startLevel;
    StopTrackMusic();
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
