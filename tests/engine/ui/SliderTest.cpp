/*
 * Checks how a slider clamps and rounds its value, when it raises its change event and what a
 * moved bound does to the value. The tests get their sliders from one helper, which sets the
 * rounding and both bounds before a test sets a value or adds a listener, so no listener sees the
 * set-up.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class SliderTest : public EngineTest {};

eng::Slider* MakeSlider(float minimum, float maximum, bool whole) {
    auto* slider = eng::GameObject::CreateUI("Slider")->AddComponent<eng::Slider>();
    slider->set_wholeNumbers(whole);
    slider->set_maxValue(maximum);
    slider->set_minValue(minimum);
    return slider;
}

TEST_F(SliderTest, TheValueStaysInsideItsRangeAndWholeNumbersRound) {
    struct Case {
        float minimum, maximum;
        bool whole;
        float set, expected;
    };
    // -1 and 11 land on the nearer bound; 4.6 rounds to 5, while 55.5 without whole numbers keeps
    // its fraction.
    for (const Case& c : {Case{0, 10, true, -1, 0}, Case{0, 10, true, 11, 10}, Case{0, 10, true, 4.6f, 5},
                          Case{0, 100, false, 55.5f, 55.5f}, Case{0, 100, true, 55, 55}}) {
        eng::Slider* slider = MakeSlider(c.minimum, c.maximum, c.whole);
        slider->set_value(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set << " in " << c.minimum << "-" << c.maximum;
    }
}

TEST_F(SliderTest, OnlyASetValueThatChangesTheValueRaisesTheEvent) {
    eng::Slider* slider = MakeSlider(0, 10, false);
    std::vector<float> raised;
    slider->onValueChanged.AddListener([&raised](float value) { raised.push_back(value); });
    slider->set_value(4);
    slider->set_value(4);
    slider->set_value(12);  // clamped to 10: a change
    slider->set_value(11);  // clamped to 10 again: none
    // The bounds are now 20 and 10, and the value 10 still lies between them.
    slider->set_minValue(20);
    EXPECT_EQ(raised, (std::vector<float>{4, 10})) << "a moved bound raises nothing";
}

TEST_F(SliderTest, NarrowingTheRangeMovesTheValueBackInside) {
    eng::Slider* slider = MakeSlider(0, 100, true);
    slider->set_value(80);
    // 80 is above the new maximum, so the value drops to 10 without another set_value.
    slider->set_maxValue(10);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->set_minValue(20);
    // A minimum above the maximum: the range between the two.
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // With the bounds crossed, the larger one caps the value: 30 becomes 20.
    slider->set_value(30);
    EXPECT_FLOAT_EQ(slider->value(), 20);
}

}  // namespace
