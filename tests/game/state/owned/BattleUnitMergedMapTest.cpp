/*
 * Sets up the tables of one status and checks that the merged map takes the group table and lets
 * the keyed values overwrite it, key by key: with 99 in the group and -3 in the keyed values, key
 * 5 reads -3. The affinity getter must give the same result.
 */
#include <gtest/gtest.h>

#include "game/state/owned/BattleUnitStatus.h"

namespace {

using Table = game::CharacterParameter::IdTable;

TEST(BattleUnitMergedMap, KeyedValuesStandOverTheGroupTable) {
    struct Case {
        const char* label;
        Table keyed, group, merged;
    };
    const Case cases[]{
        {"a new status", {}, {}, {}},
        {"group entries only", {}, {{1, 10}, {9, 4}}, {{1, 10}, {9, 4}}},
        {"keyed values only", {{5, -3}}, {}, {{5, -3}}},
        {"a shared key keeps the keyed value",
         {{5, -3}, {7, 1}},
         {{1, 10}, {5, 99}, {9, 4}},
         {{1, 10}, {5, -3}, {7, 1}, {9, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game::BattleUnitStatus status;
        status.KeyedValues() = c.keyed;
        status.BaseTableB() = c.group;
        // The element tables take no part; the keyed values are the status affinities' battle table.
        status.BaseTableA() = {{2, 2}};
        status.ModifierTableA() = {{3, 3}};
        // The addresses are compared, not the contents: both getters must hand out one and the
        // same table.
        EXPECT_EQ(&status.KeyedValues(), &status.ModifierTableB());
        EXPECT_EQ(status.BuildMergedMap(), c.merged);
        EXPECT_EQ(status.GetStatusAffinities(), c.merged) << "a foe's status affinities";
    }
}

}  // namespace
