#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

class SoundEntry;

// A playback as the registry, the channel groups and the sound manager reach it.
class ISoundPlayback {
public:
    using FinishedCallback = std::function<void(ISoundPlayback&)>;

    virtual ~ISoundPlayback() = default;

    virtual std::int32_t Handle() const = 0;
    virtual const std::shared_ptr<SoundEntry>& Entry() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void Update() = 0;
    virtual void Play(float fadeSeconds, float startValue, float pan) = 0;
    virtual void PlayDeferred(float fadeSeconds, float startValue, float pan) = 0;
    virtual void Stop(float seconds) = 0;
    virtual void SetOnFinished(FinishedCallback callback) = 0;
    virtual void SetPaused(bool paused, float seconds) = 0;
    // Answers the volume before the change.
    virtual float SetVolume(float volume, float seconds) = 0;
    virtual void HalfVolume() = 0;
    virtual void FullVolume() = 0;
    virtual void SetPan(float pan, float seconds) = 0;
    virtual void SetPitch(float pitch, float seconds) = 0;
    // One of the piece's 0-to-1 controls (by index), changed over the seconds.
    virtual void SetZeroOne(std::int32_t index, float value, float seconds) = 0;
};

}  // namespace game
