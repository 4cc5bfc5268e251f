/*
 * Starts, pauses and ends one playback, either at once or after its bank has loaded. PlayDeferred
 * stores the play values in pending, and while that is set Stop and SetPaused only change its
 * action; Update carries the action out once the entry reports that it is loaded. From then on
 * Update takes over the engine's state and calls Finish when the sound has ended. For an entry
 * that is not resident, the handle is registered when playing or waiting begins and removed in
 * Finish.
 */
#include "game/system/sound/SoundPlayback.h"

#include <cstdint>

#include "engine/native/sound/VornTypes.h"
#include "game/system/sound/PlaybackHandleCounter.h"
#include "game/system/sound/SoundEntry.h"

namespace game {

SoundPlayback::SoundPlayback(std::shared_ptr<SoundEntry> soundEntry, std::shared_ptr<SoundObject> soundObject)
    : handle(PlaybackHandleCounter::Next()),
      sound(soundObject ? std::move(soundObject) : std::make_shared<SoundObject>()),
      entry(std::move(soundEntry)) {}

void SoundPlayback::Play(float fadeSeconds, float startValue, float pan) {
    if (!sound)
        return;
    entry->CreateBank();
    sound->nameFromText = 0;
    sound->Bind(entry->Asset(),
                static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(entry->MemoryBlock())),
                entry->BankHandle());
    // The sound object keeps one item handle, so an item still sounding must be stopped before
    // Play puts a new item in its place; otherwise nothing here could reach it any more.
    if (sound->IsPlaying())
        sound->Stop(0.0f);
    sound->Play(fadeSeconds, startValue);
    state = PlaybackState::Started;
    SetPan(pan, 0.0f);
    // When Update starts a waiting playback, pending is still set here and PlayDeferred has
    // already added the handle, so it is not added twice.
    if (!entry->IsResident() && !pending)
        entry->AddHandle(handle);
}

void SoundPlayback::PlayDeferred(float fadeSeconds, float startValue, float pan) {
    pending.emplace(fadeSeconds, startValue, pan);
    state = PlaybackState::WaitingForBank;
    if (!entry->IsResident())
        entry->AddHandle(handle);
}

void SoundPlayback::Finish() {
    state = PlaybackState::Finished;
    if (!entry->IsResident())
        entry->RemoveHandle(handle);
    if (onFinished) {
        // The callback is moved out and cleared before it runs, so it fires once and may set a new
        // one; nothing in this object is read after the call.
        FinishedCallback callback = std::move(onFinished);
        onFinished = nullptr;
        callback(*this);
    }
}

void SoundPlayback::Update() {
    if (state == PlaybackState::WaitingForBank) {
        if (!entry->IsLoaded() || !pending)
            return;
        const PendingPlay waiting = *pending;
        if (waiting.action == PendingPlay::kDrop) {
            pending.reset();
            Finish();
            return;
        }
        Play(waiting.fadeSeconds, waiting.startValue, waiting.pan);
        // SetPaused would only edit pending, which is still set, so the sound is suspended
        // directly; the state turns to Paused once a later Update sees the engine's suspended
        // state.
        if (waiting.action == PendingPlay::kPlayPaused)
            Suspend(0.0f);
        pending.reset();
        return;
    }
    if (!sound)
        return;
    switch (sound->GetState()) {
        case eng::vorn::kVornStateEnded:
            Finish();
            break;
        case eng::vorn::kVornStatePlaying:
            state = PlaybackState::Playing;
            break;
        case eng::vorn::kVornStateSuspended:
            state = PlaybackState::Paused;
            break;
        default:
            break;
    }
}

void SoundPlayback::Stop(float seconds) {
    if (pending) {
        pending->action = PendingPlay::kDrop;
        return;
    }
    if (sound)
        sound->Stop(seconds);
}

void SoundPlayback::SetPaused(bool paused, float seconds) {
    if (pending) {
        pending->action = paused ? PendingPlay::kPlayPaused : PendingPlay::kPlay;
        return;
    }
    if (paused)
        Suspend(seconds);
    else
        Resume(seconds);
    if (seconds == 0.0f)
        state = paused ? PlaybackState::Paused : PlaybackState::Playing;
}

void SoundPlayback::Suspend(float seconds) {
    if (sound)
        sound->Suspend(seconds);
}

void SoundPlayback::Resume(float seconds) {
    if (sound)
        sound->Resume(seconds);
}

float SoundPlayback::SetVolume(float volume, float seconds) {
    if (!sound)
        return 0.0f;
    const float before = sound->GetVolume();
    sound->SetVolume(volume, seconds);
    return before;
}

void SoundPlayback::HalfVolume() {
    SetVolume(0.5f, 0.0f);
}

void SoundPlayback::FullVolume() {
    SetVolume(1.0f, 0.0f);
}

void SoundPlayback::SetPan(float pan, float seconds) {
    // A pan of 1 reaches the engine as about 0.354, and -1 as about -0.354.
    if (sound)
        sound->SetPanning(pan * 0.5f * kPanScale, seconds);
}

void SoundPlayback::SetPitch(float pitch, float seconds) {
    if (sound)
        sound->SetPitch(pitch, seconds);
}

void SoundPlayback::SetZeroOne(std::int32_t index, float value, float seconds) {
    if (sound)
        sound->SetZeroOne(index, value, seconds);
}

}  // namespace game
