#pragma once

#include <memory>
#include <optional>

#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/PendingPlay.h"
#include "game/system/sound/PlaybackState.h"
#include "game/system/sound/SoundObject.h"

namespace game {

class SoundEntry;

// One request to play one sound entry: the handle callers keep, the sound object that plays and the entry
// whose bank it plays. Made before the bank has loaded, it waits with its play values and starts on the
// first update after the bank is there; afterwards its state follows the engine's state of the sound.
// Main thread only.
class SoundPlayback : public ISoundPlayback {
public:
    // Takes the next handle; without a sound object a plain one is made.
    SoundPlayback(std::shared_ptr<SoundEntry> soundEntry, std::shared_ptr<SoundObject> soundObject);

    std::int32_t Handle() const override { return handle; }
    const std::shared_ptr<SoundEntry>& Entry() const override { return entry; }
    bool IsFinished() const override { return state == PlaybackState::Finished; }
    bool IsPaused() const override { return state == PlaybackState::Paused; }
    void SetOnFinished(FinishedCallback callback) override { onFinished = std::move(callback); }

    // Once per frame: starts a waiting playback whose bank has arrived, else follows the engine's state.
    void Update() override;
    // Creates the entry's bank when needed (SoundBankError while the engine is not running), binds the sound
    // object to it and plays; the pan is set at once.
    void Play(float fadeSeconds, float startValue, float pan) override;
    // Waits for the bank with these play values.
    void PlayDeferred(float fadeSeconds, float startValue, float pan) override;
    // A waiting playback is dropped instead (it finishes once the bank is there).
    void Stop(float seconds) override;
    // A waiting playback changes what happens once the bank is there. With 0 seconds the state changes at
    // once, otherwise it follows the engine on later updates.
    void SetPaused(bool paused, float seconds) override;
    float SetVolume(float volume, float seconds) override;
    void HalfVolume() override;
    void FullVolume() override;
    // The engine takes the pan scaled by 0.5 × 0.7071010.
    void SetPan(float pan, float seconds) override;
    void SetPitch(float pitch, float seconds) override;
    void SetZeroOne(std::int32_t index, float value, float seconds) override;
    virtual void Suspend(float seconds);
    virtual void Resume(float seconds);
    void PauseNow(float seconds) { Suspend(seconds); }
    void ResumeNow(float seconds) { Resume(seconds); }

    static constexpr float kPanScale = 0.7071010f;

    std::int32_t handle;
    std::shared_ptr<SoundObject> sound;
    std::shared_ptr<SoundEntry> entry;
    PlaybackState state = PlaybackState::Created;
    std::optional<PendingPlay> pending;
    FinishedCallback onFinished;

private:
    void Finish();
};

}  // namespace game
