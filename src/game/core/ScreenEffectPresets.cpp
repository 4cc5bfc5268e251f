/*
 * Builds a table of four effect presets, each a list of property tweens with a settings record,
 * and lends it out by mutable reference. SetPreset2Values edits the shared entry in place, so its
 * values last until the next call or a static reset.
 */
#include "game/core/ScreenEffectPresets.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/core/common/Easing.h"

namespace game {

ScreenEffectPresets& ScreenEffectPresets::Instance() {
    static ScreenEffectPresets instance;
    return instance;
}

float ScreenEffectPresets::EasingOne(float t) {
    return Easing::OutQuad(t);
}

float ScreenEffectPresets::EasingTwo(float t) {
    return Easing::InCubic(t);
}

// The order of insertion is the index scripts use, so a new preset belongs at the end; putting one
// earlier would also make SetPreset2Values write to the wrong entry.
std::vector<EffectPreset> ScreenEffectPresets::BuildTable() {
    std::vector<EffectPreset> table;
    EffectSettings wave;
    wave.number1 = 3.0f;
    wave.flag1 = true;
    wave.number3 = 10.0f;
    wave.number2 = 0.5f;
    table.emplace_back(std::vector<EffectTween>{{kPropertyA, 0.0f, 0.5f, &EasingOne}}, wave);

    table.emplace_back(std::vector<EffectTween>{{kPropertyB, 0.0f, 1.0f, &EasingOne}});

    EffectSettings blur;
    blur.text1 = kPreset2Text;
    blur.flag4 = true;
    blur.number4 = 5.0f;
    blur.number5 = 10.0f;
    blur.number6 = 0.0f;
    blur.number7 = 1.05f;
    // This tween runs downwards, from 4.2 to 0.
    table.emplace_back(std::vector<EffectTween>{{kPropertyC, 4.2f, 0.0f, &EasingTwo}}, blur);

    EffectSettings storm;
    storm.flag1 = true;
    storm.number3 = 10.0f;
    storm.number2 = 2.0f;
    table.emplace_back(
        std::vector<EffectTween>{{kPropertyA, 0.0f, 5.0f, &EasingOne}, {kPropertyD, 0.0f, 1.0f, &EasingOne}},
        storm);
    return table;
}

std::vector<EffectPreset>& ScreenEffectPresets::Presets() {
    // Built once for the whole run, as a static initialiser would; an engine's end builds it afresh, so
    // preset 2's values do not pass from one test's world to the next.
    static std::vector<EffectPreset> presets = BuildTable();
    // Assigning into the same vector keeps references to the table valid, but not pointers to
    // single presets.
    ENG_REGISTER_STATIC_RESET([] { Presets() = BuildTable(); });
    return presets;
}

void ScreenEffectPresets::SetPreset2Values(bool enabled, std::int32_t valueA, std::int32_t valueB) {
    std::vector<EffectPreset>& presets = Presets();
    // Presets hands out the table for writing, so its size is checked before index 2 is used.
    if (presets.size() < 3)
        throw eng::IndexOutOfRangeException(
            fmt::format("ScreenEffectPresets: preset 2 asked of a table of {} presets", presets.size()));
    EffectSettings& settings = presets[2].settings;
    settings.enabled = enabled;
    settings.valueA = valueA;
    settings.valueB = valueB;
}

}  // namespace game
