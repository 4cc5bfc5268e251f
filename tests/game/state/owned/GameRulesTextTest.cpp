/*
 * Checks GameRules::TextForId against a list of ids and flags, using rule texts added to a copy of
 * the sample data.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/GameRules.h"

namespace {

// The sample's rule texts with those of conditions 601, 665 and 666 added.
class GameRulesTextTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The rows must be added before LoadAll, which reads the table.
        Append("table02", "601,stone\n665,frog\n666,mini\n");
        ASSERT_TRUE(LoadAll());
    }
};

TEST_F(GameRulesTextTest, TheConditionNameRuleKeepsTheGivenTextButForItsThreeIds) {
    using game::GameRules;
    struct Case {
        std::int32_t id;
        bool flag;
        std::string expected;
    };
    // With the flag set, 601 gains "_detail" while 665 falls back to the given text; id 5 keeps
    // the given text either way.
    for (const Case& c : {Case{601, false, "stone"}, Case{601, true, "stone_detail"},
                          Case{665, false, "frog"}, Case{665, true, "look_c665"}, Case{666, false, "mini"},
                          Case{5, false, "look_c5"}, Case{5, true, "look_c5"}}) {
        const std::string given = "look_c" + std::to_string(c.id);
        EXPECT_EQ(GameRules::TextForId(given, c.id, c.flag), c.expected) << c.id << " " << c.flag;
    }
}

}  // namespace
