#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/native/sound/VornTypes.h"

namespace game {

// Where a positioned sound plays.
struct SoundPosition {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The game's handle on one playing item of a loaded bank. Every play call creates a new native item: the
// previous one is left as it is, so callers stop a playing item before they play again. Times are the
// engine's transition times in seconds, 0 for at once. Main thread only.
class SoundObject {
public:
    static constexpr const char* kNoName = "(unnamed sound)";

    SoundObject();
    virtual ~SoundObject();
    SoundObject(const SoundObject&) = delete;
    SoundObject& operator=(const SoundObject&) = delete;

    void Bind(eng::Object* ownerObject, std::int64_t value, eng::vorn::VornHandle bank);

    // Creates the item and plays it; both floats go unchanged to the engine's play call.
    virtual void Play(float fadeSeconds, float startValue);
    void Stop(float seconds);
    void Suspend(float seconds);
    void Resume(float seconds);
    // 0 ended or stopped, 2 playing, 3 suspended.
    std::int32_t GetState() const;
    // A fresh object answers false without asking the engine.
    bool IsPlaying() const;

    void SetVolume(float volume, float seconds = 0.0f);
    void SetPitch(float pitch, float seconds = 0.0f);
    void SetPanning(float pan, float seconds);
    void SetZeroOne(std::int32_t index, float value, float seconds);
    void SetSwitchValue(float value);
    void SetPanSmoothing(bool enable);
    void SetVolumeSmoothing(bool enable);
    void SetEnableLowpass(bool enable);
    void SetLowpassValue(float value, float seconds);

    // Each answers 0 when the engine writes nothing.
    float GetVolume() const;
    float GetPitch() const;
    float GetSwitchValue() const;
    float GetNowSourceVolume() const;
    virtual float GetElapsedTime() const;
    float GetPlayLength() const;

    // Only for a positioned object with an item: hands the position to the engine.
    void UpdatePosition();
    std::string GetName() const;

    // Kinds 1 and 2 write an information line.
    static void ReportNotification(std::int32_t kind);

    eng::Ref<eng::Object> owner;
    std::string displayName;
    std::int32_t itemIndex = 0;
    bool positioned = false;
    std::int32_t nameFromText = 0;
    bool useDetailParameters = false;
    float detailValue1 = 30.0f;
    float detailValue2 = 10.0f;
    float detailValue3 = 0.0f;
    float detailValue4 = 0.0f;
    float detailValue5 = 0.0f;
    bool detailFlag = false;
    std::unique_ptr<SoundPosition> position;
    std::int64_t userValue = 0;
    eng::vorn::VornHandle bankHandle = 0;
    eng::vorn::VornHandle handle = 0;

protected:
    // Creates the native item the object plays into `handle`.
    virtual void CreateItem();
    // The position the engine needs for a positioned item (null-reference error without one).
    const SoundPosition& RequirePosition() const;
};

}  // namespace game
