#pragma once

#include <cstdint>

namespace game {

// The global effect preset currently selected.
class EffectPresetSwitch {
public:
    // Tag of the constructor that selects preset 0 without telling the engine.
    struct NotApplied {};

    // Selects preset 0 at once; SoundEngineInactiveError while the engine is not running.
    EffectPresetSwitch();
    explicit EffectPresetSwitch(NotApplied) {}

    // Stores the preset, then hands it to the engine; SoundEngineInactiveError while the engine is not
    // running, after the preset was stored. Answers the preset selected before.
    std::int32_t Set(std::int32_t preset, float seconds);

    std::int32_t current = 0;
};

}  // namespace game
