#include "game/data/master/MasterRangeFilter.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"
#include "support/EngineTest.h"

namespace {

// Int columns 0 to 4: id, -, the ranged value (2), -, the matched value (4).
class RangedRecord final : public game::MasterRecordOf<RangedRecord> {
public:
    static constexpr game::RecordLayout kLayout{
        "RangedRecord", static_cast<game::TableId>(902), 5, 0, "int 0-4", ""};
};

using MasterRangeFilterTest = EngineTest;

TEST_F(MasterRangeFilterTest, RowsOfTheValueInTheHalfOpenRangePass) {
    const auto records = game::MasterRecord::Parse<RangedRecord>(
        "id,a,ranged,b,value\n1,0,10,0,7\n2,0,11,0,7\n3,0,20,0,7\n4,0,21,0,7\n5,0,15,0,8\n");
    const game::MasterRangeFilter filter{7, 10, 20};
    struct Case {
        std::int32_t id;
        bool aboveLower, withinUpper, matches;
    };
    // Equal to the lower bound fails, equal to the upper bound passes; row 5 has another value.
    const Case cases[] = {{1, false, true, false},
                          {2, true, true, true},
                          {3, true, true, true},
                          {4, true, false, false},
                          {5, true, true, false}};
    for (const Case& c : cases) {
        const game::MasterRecord* record = records->Find(c.id);
        ASSERT_NE(record, nullptr) << c.id;
        EXPECT_EQ(filter.AboveLower(record), c.aboveLower) << c.id;
        EXPECT_EQ(filter.WithinUpper(record), c.withinUpper) << c.id;
        EXPECT_EQ(filter.Matches(record), c.matches) << c.id;
    }
    // Bounds the wrong way round keep nothing.
    const game::MasterRangeFilter reversed{7, 20, 20};
    for (const Case& c : cases)
        EXPECT_FALSE(reversed.Matches(records->Find(c.id))) << c.id;
    EXPECT_THROW(filter.MatchesValue(nullptr), eng::NullReferenceException);
}

}  // namespace
