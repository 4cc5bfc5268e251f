#pragma once

#include <cstdint>
#include <string>

#include "game/system/sound/MusicTiming.h"
#include "game/system/sound/SoundObject.h"

namespace game {

// A sound object that plays a piece of music, with section, mode and timing control.
class MusicObject : public SoundObject {
public:
    void Play(float fadeSeconds, float startValue) override;
    void PlayFrom(std::int32_t section, std::int32_t a, float fadeSeconds, std::int32_t b);
    // InvalidOperationException for a positioned object, before the engine is touched.
    void PlayFromTiming(std::int32_t a, const MusicTiming& timing, float fadeSeconds, std::int32_t b);

    void SetNextSection(std::int32_t section);
    void SetNextSectionByName(const std::string& section);
    void SetNextSectionAndTiming(std::int32_t section, std::int32_t a, std::int32_t b, std::int32_t c,
                                 std::int32_t d, std::int32_t e, bool flag);
    void SetNextSectionAndTimingByName(const std::string& section, std::int32_t a, std::int32_t b,
                                       std::int32_t c, std::int32_t d, std::int32_t e, bool flag);
    void JumpTo(std::int32_t section, std::int32_t a, std::int32_t b, std::int32_t c);
    void SyncTo(std::int32_t a, float b);
    void SyncToByName(const std::string& name, float b);
    // NullReferenceException without a next piece.
    void SetNextMusic(const MusicObject* next, std::int32_t a, std::int32_t b);
    void SetMode(std::int32_t mode);
    void SetModeByName(const std::string& mode);
    void BlendMode(std::int32_t mode, float a, float b);
    void BlendModeByName(const std::string& mode, float a, float b);
    void SetLayerVolume(std::int32_t layer, float volume, float seconds);

    // The play position also answers the elapsed-time query.
    float GetElapsedTime() const override { return GetPlaySec(); }
    float GetPlaySec() const;
    float GetTransitionPlaySec() const;
    std::int32_t GetTransitionState() const;
    std::int32_t GetModeState() const;
    std::int32_t GetMusicalTime() const;
    float GetTempo() const;
    std::int32_t GetSectionIndex() const;
    std::int32_t GetNextSectionIndex() const;
    std::int32_t GetModeIndex() const;
    std::int32_t GetUnitPerBar() const;
    std::int32_t GetUnitPerBeat() const;
    std::int32_t GetNumSections() const;
    std::int32_t GetNumModes() const;
    std::int32_t GetNumLayers() const;
    TimingRecord CalcCurrentTiming() const;
    TimingRecord GetJust() const;
    TimingRecord GetNear() const;
    // The empty text when the index has no name.
    std::string GetSectionName(std::int32_t index) const;
    std::string GetModeName(std::int32_t index) const;

    // Kinds 1 and 2: information lines; 3: a line with the integer at `data`; 4: a line with the timing
    // record at `data`.
    static void ReportNotification(std::int32_t kind, const void* data);

protected:
    void CreateItem() override;
};

}  // namespace game
