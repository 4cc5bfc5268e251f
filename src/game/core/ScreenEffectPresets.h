#pragma once

#include <cstdint>
#include <vector>

#include "game/core/EffectPreset.h"

namespace game {

// The four fixed screen effects scripts play by index: each tweens one or two shader float properties and
// carries the settings record of the effect service. The table is built once and lives for the run; only
// preset 2's enable flag and two values change. Main thread only.
class ScreenEffectPresets {
public:
    // The shader float properties the presets tween.
    static constexpr const char* kPropertyA = "_WaveAmount";
    static constexpr const char* kPropertyB = "_FadeAmount";
    static constexpr const char* kPropertyC = "_BlurAmount";
    static constexpr const char* kPropertyD = "_NoiseAmount";
    // Preset 2's fixed text.
    static constexpr const char* kPreset2Text = "ripple";
    static constexpr std::size_t kPresetCount = 4;

    static ScreenEffectPresets& Instance();
    static std::vector<EffectPreset>& Presets();

    // Preset 2's settings take the three values; IndexOutOfRangeException when the table holds fewer than
    // three presets.
    static void SetPreset2Values(bool enabled, std::int32_t valueA, std::int32_t valueB);

    // The two easings of the presets.
    static float EasingOne(float t);
    static float EasingTwo(float t);
    // The table as the static initialiser builds it.
    static std::vector<EffectPreset> BuildTable();
};

}  // namespace game
