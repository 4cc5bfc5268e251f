/*
 * Checks each kind test of KindRules against a written set of members, over a range wide enough to
 * show both missing and extra kinds. The tests are plain functions held as pointers in a table, so
 * a new one needs only a new row.
 */
#include "game/data/rules/KindRules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using game::KindRules;

struct KindTest {
    const char* name;
    bool (*test)(std::int32_t);
    std::set<std::int32_t> members;
};

TEST(KindRulesTest, EachTestHoldsExactlyItsKinds) {
    const std::vector<KindTest> tests{
        {"5", KindRules::IsKind5, {5}},
        {"3 4 13 14 16 21", KindRules::IsKind_3_4_13_14_16_21, {3, 4, 13, 14, 16, 21}},
        {"1 2 5 12", KindRules::IsKind_1_2_5_12, {1, 2, 5, 12}},
        {"2 6 8 20", KindRules::IsKind_2_6_8_20, {2, 6, 8, 20}},
        {"1 5 6 7 12 20", KindRules::IsKind_1_5_6_7_12_20, {1, 5, 6, 7, 12, 20}},
        {"4 6 8 13 14 16 20 21", KindRules::IsKind_4_6_8_13_14_16_20_21, {4, 6, 8, 13, 14, 16, 20, 21}},
        {"3 6 7 14 20 21", KindRules::IsKind_3_6_7_14_20_21, {3, 6, 7, 14, 20, 21}},
        {"6 20", KindRules::IsKind_6_20, {6, 20}},
        {"6 14 16 20 21", KindRules::IsKind_6_14_16_20_21, {6, 14, 16, 20, 21}},
        {"20 21", KindRules::IsKind_20_21, {20, 21}},
        {"2 4 8 9 16", KindRules::IsKind_2_4_8_9_16, {2, 4, 8, 9, 16}},
    };
    for (const KindTest& t : tests)
        for (std::int32_t kind = -40; kind <= 40; ++kind)
            EXPECT_EQ(t.test(kind), t.members.contains(kind)) << t.name << " with kind " << kind;
    // The ends of the 32-bit range are tried apart, where a range check done by subtraction would
    // overflow. The smallest value is written as a difference because 2147483648 does not fit an
    // int.
    EXPECT_FALSE(KindRules::IsKind_20_21(-2147483647 - 1));
    EXPECT_FALSE(KindRules::IsKind_20_21(2147483647));
}

}  // namespace
