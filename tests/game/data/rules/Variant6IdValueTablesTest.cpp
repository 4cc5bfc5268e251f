/*
 * Checks two id-keyed value tables through the reward hook, which answers 0 until the provider is
 * set and 0 afterwards for ids the tables lack.
 */
#include "game/data/rules/Variant6IdValueTables.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/hooks/RewardValueHook.h"
#include "support/EngineTest.h"

namespace {

class Variant6IdValueTablesTest : public EngineTest {};

TEST_F(Variant6IdValueTablesTest, EachIdAnswersItsTwoValuesAndOthersZeroThroughTheHook) {
    game::RewardValueHook hook;
    EXPECT_EQ(hook.ValueA(207), 0);
    hook.SetProvider(std::make_shared<game::Variant6IdValueTables>());
    struct Case {
        std::int32_t id, first, second;
    };
    // 206 and 213 lie next to listed ids and -207 mirrors one, so a range test or a dropped sign
    // would give a wrong nonzero value.
    for (const Case c :
         {Case{207, 5, 45}, Case{208, 5, 46}, Case{209, 5, 47}, Case{212, 1, 75}, Case{214, 1, 60},
          Case{215, 5, 77}, Case{242, 1, 75}, Case{267, 1, 75}, Case{293, 5, 58}, Case{0, 0, 0},
          Case{206, 0, 0}, Case{213, 0, 0}, Case{-207, 0, 0}}) {
        EXPECT_EQ(hook.ValueA(c.id), c.first) << c.id;
        EXPECT_EQ(hook.ValueB(c.id), c.second) << c.id;
    }
}

}  // namespace
