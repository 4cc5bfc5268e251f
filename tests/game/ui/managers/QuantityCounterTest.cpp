/*
 * Checks that a single step up or down leaves a counter between 1 and its maximum and that the
 * label passed to the step shows the result. Each parameter row gives a start, a maximum, a
 * direction and the expected count, and the test body runs once per row.
 */
#include "game/ui/managers/QuantityCounter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

struct StepCase {
    int count;
    int maximum;
    bool up;
    int expected;
};

class QuantityCounterTest : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(QuantityCounterTest, AStepStaysBetweenOneAndTheMaximum) {
    const StepCase c = GetParam();
    auto* counter = eng::GameObject::CreateUI("Counter")->AddComponent<game::QuantityCounter>();
    auto* label = eng::GameObject::CreateUI("Count")->AddComponent<eng::Text>();
    EXPECT_EQ(counter->step, 1);
    counter->count = c.count;
    counter->maximum = c.maximum;
    if (c.up)
        counter->Increment(label);
    else
        counter->Decrement(label);
    EXPECT_EQ(counter->count, c.expected);
    EXPECT_EQ(label->text(), std::to_string(c.expected));
}

// Starts beyond either end are pulled back inside by one step: 12 with maximum 9 going up gives 9,
// not 13.
INSTANTIATE_TEST_SUITE_P(Steps, QuantityCounterTest,
                         ::testing::Values(StepCase{8, 9, true, 9}, StepCase{9, 9, true, 9},
                                           StepCase{12, 9, true, 9}, StepCase{3, 9, true, 4},
                                           StepCase{2, 9, false, 1}, StepCase{1, 9, false, 1},
                                           StepCase{0, 9, false, 1}, StepCase{5, 9, false, 4}));

}  // namespace
