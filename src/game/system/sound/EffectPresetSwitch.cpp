/*
 * Remembers the selected global effect preset and forwards each change to the engine, answering
 * the previous selection so that a caller can put it back later.
 */
#include "game/system/sound/EffectPresetSwitch.h"

#include "engine/native/sound/Vorn.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundEngineInactiveError.h"

namespace game {

EffectPresetSwitch::EffectPresetSwitch() {
    Set(0, 0.0f);
}

std::int32_t EffectPresetSwitch::Set(std::int32_t preset, float seconds) {
    // Read before the overwrite, or the answer would be the new preset.
    const std::int32_t previous = current;
    current = preset;
    if (!SoundEngine::IsActive())
        throw SoundEngineInactiveError("The sound engine is not running: the effect preset cannot be set");
    eng::vorn::vornSetEffectPreset(preset, seconds);
    return previous;
}

}  // namespace game
