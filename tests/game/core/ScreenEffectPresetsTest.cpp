/*
 * Compares the four screen effect presets with a table of expected tweens and settings, then
 * changes one of them. Presets() gives a mutable reference to one shared list, and
 * SetPreset2Values writes into the element at index 2 of it. The order of the presets is therefore
 * part of what is checked, and removing elements affects later calls.
 */
#include "game/core/ScreenEffectPresets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace {

using game::ScreenEffectPresets;

class ScreenEffectPresetsTest : public EngineTest {};

TEST_F(ScreenEffectPresetsTest, TheFourPresetsTweenTheirPropertiesAndCarryTheirSettings) {
    struct Tween {
        std::string property;
        float from;
        float to;
    };
    struct Case {
        std::vector<Tween> tweens;
        float number1, number2, number3;
        bool flag1, flag4;
    };
    // Rows are matched to presets by index, so their order matters. The last row is the one with
    // two tweens, which also have to come in this order.
    const std::vector<Case> cases{
        {{{ScreenEffectPresets::kPropertyA, 0.0f, 0.5f}}, 3.0f, 0.5f, 10.0f, true, false},
        {{{ScreenEffectPresets::kPropertyB, 0.0f, 1.0f}}, 0.0f, 1.0f, 1.0f, false, false},
        {{{ScreenEffectPresets::kPropertyC, 4.2f, 0.0f}}, 0.0f, 1.0f, 1.0f, false, true},
        {{{ScreenEffectPresets::kPropertyA, 0.0f, 5.0f}, {ScreenEffectPresets::kPropertyD, 0.0f, 1.0f}},
         0.0f,
         2.0f,
         10.0f,
         true,
         false},
    };
    const std::vector<game::EffectPreset>& presets = ScreenEffectPresets::Presets();
    // The sizes are asserted, here and for the tweens below, because the loops index both lists
    // with the same counter.
    ASSERT_EQ(presets.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const game::EffectPreset& preset = presets[i];
        ASSERT_EQ(preset.tweens.size(), cases[i].tweens.size());
        for (std::size_t t = 0; t < preset.tweens.size(); ++t) {
            EXPECT_EQ(preset.tweens[t].propertyName, cases[i].tweens[t].property);
            EXPECT_EQ(preset.tweens[t].from, cases[i].tweens[t].from);
            EXPECT_EQ(preset.tweens[t].to, cases[i].tweens[t].to);
            // An empty easing has to stop the test here, since the next line calls it.
            ASSERT_TRUE(preset.tweens[t].easing);
            EXPECT_EQ(preset.tweens[t].easing(1.0f), 1.0f) << "an easing ends at 1";
        }
        EXPECT_EQ(preset.settings.number1, cases[i].number1);
        EXPECT_EQ(preset.settings.number2, cases[i].number2);
        EXPECT_EQ(preset.settings.number3, cases[i].number3);
        EXPECT_EQ(preset.settings.flag1, cases[i].flag1);
        EXPECT_EQ(preset.settings.flag4, cases[i].flag4);
    }
    // The preset at index 2 sets further fields that the table does not hold, so they are checked
    // separately.
    const game::EffectSettings& blur = presets[2].settings;
    EXPECT_EQ(blur.text1, ScreenEffectPresets::kPreset2Text);
    EXPECT_EQ(blur.number4, 5.0f);
    EXPECT_EQ(blur.number5, 10.0f);
    EXPECT_EQ(blur.number7, 1.05f);
    // Both easings end at 1, so they can be told apart only on the way there; the midpoint is used
    // for that.
    EXPECT_NE(presets[2].tweens[0].easing(0.5f), presets[0].tweens[0].easing(0.5f)) << "two easings";
}

TEST_F(ScreenEffectPresetsTest, Preset2TakesItsValuesAsGivenAndOnlyPreset2Changes) {
    // The second call must replace all three values. False and 0 are stored like any others and do
    // not mean that the old value is kept.
    ScreenEffectPresets::SetPreset2Values(true, 3, 4);
    ScreenEffectPresets::SetPreset2Values(false, 0, 5);
    const game::EffectSettings& settings = ScreenEffectPresets::Presets()[2].settings;
    EXPECT_FALSE(settings.enabled);
    EXPECT_EQ(settings.valueA, 0);
    EXPECT_EQ(settings.valueB, 5);
    for (const std::size_t other : {0u, 1u, 3u})
        EXPECT_EQ(ScreenEffectPresets::Presets()[other].settings.valueB, 0) << other;

    std::vector<game::EffectPreset>& presets = ScreenEffectPresets::Presets();
    // Cuts the shared list down to indices 0 and 1. SetPreset2Values sees the shorter list and
    // throws instead of writing past its end.
    presets.erase(presets.begin() + 2, presets.end());
    EXPECT_THROW(ScreenEffectPresets::SetPreset2Values(true, 1, 1), eng::IndexOutOfRangeException);
}

}  // namespace
