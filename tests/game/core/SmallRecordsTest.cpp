/*
 * Checks two small value types: an option that refuses an empty first object, and a record whose
 * vector, given three numbers, has zero as its fourth.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/core/NineFieldRecord.h"
#include "game/core/TimedOption.h"

namespace {

TEST(SmallRecordsTest, ATimedOptionNeedsItsFirstObjectAndEachSetterAnswersACopy) {
    game::TimedOption option;
    EXPECT_THROW(option.WithFirst(std::any()), eng::ArgumentNullException);
    EXPECT_FALSE(option.hasFirst);
    // WithFirst writes to option itself and answers a copy, so WithTimeout lands on that copy.
    const game::TimedOption copy = option.WithFirst(3).WithTimeout(1.5);
    EXPECT_TRUE(option.hasFirst);
    EXPECT_FALSE(option.timeout.has_value()) << "the second setter changed the copy";
    EXPECT_EQ(copy.timeout, 1.5);

    const game::NineFieldRecord record(1, 2.0f, 3, {}, {1.0f, 2.0f, 3.0f}, true, false, 4, {});
    EXPECT_EQ(record.vector.w, 0.0f);
}

}  // namespace
