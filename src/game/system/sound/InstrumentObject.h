#pragma once

#include <cstdint>
#include <memory>

#include "game/system/sound/MusicObject.h"
#include "game/system/sound/SoundObject.h"

namespace game {

// A sound object that plays an instrument phrase, in step with a piece of music when it follows one.
class InstrumentObject : public SoundObject {
public:
    // Plays following followMusic (or nothing), with the two play arguments.
    void Play(float fadeSeconds, float startValue) override;
    void PlayWith(const MusicObject* music, std::int32_t a, std::int32_t b, float fadeSeconds);
    float GetPlaySec() const;
    float GetQuantizedPlaySec() const;
    TimingRecord GetQuantizedTiming() const;

    std::shared_ptr<MusicObject> followMusic;
    std::int32_t playArgument1 = 2;
    std::int32_t playArgument2 = 0;

protected:
    void CreateItem() override;
};

}  // namespace game
