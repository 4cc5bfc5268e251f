#pragma once

#include <string>

#include "engine/native/sound/VornTypes.h"
#include "game/system/sound/SoundMixInfo.h"

namespace game {

// One of the engine's mixing categories. The volume is the one last set through this object; it is never
// read back from the engine.
class SoundCategory {
public:
    explicit SoundCategory(CategoryInfo info);

    float GetVolume() const { return volume; }
    const std::string& GetName() const { return info.name; }
    std::int32_t GetId() const { return info.id; }

    // Stored first, then handed to the engine (at once, or over `seconds`).
    void SetVolume(float value);
    void SetVolume(float value, float seconds);
    void Stop(float seconds);
    void Suspend(float seconds);
    void Resume(float seconds);

    float volume = 1.0f;
    CategoryInfo info;
    eng::vorn::VornHandle handle = 0;
};

}  // namespace game
