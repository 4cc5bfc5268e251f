/*
 * Checks the variant's id lists, first by asking the provider for its keyed lists and then through
 * the progress hook with and without that provider. The keyed lists are judged by size, ends and
 * gaps, the short ones by their full contents. A key without a list gives an empty one instead of
 * an error.
 */
#include "game/data/rules/Variant6QueryLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/data/hooks/ProgressListHook.h"
#include "support/EngineTest.h"

namespace {

using QueryIds = std::vector<std::int32_t>;

class Variant6QueryListsTest : public EngineTest {};

bool QueryListHolds(const QueryIds& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST_F(Variant6QueryListsTest, TheKeyedListsHoldTheirRangesWithTheGapsAndOtherKeysNone) {
    const game::Variant6QueryLists lists;
    const QueryIds& twelve = lists.GetKeyedList(12);
    // 800 to 1054 is 255 ids; leaving out 855, 864 and 987 gives 252.
    EXPECT_EQ(twelve.size(), 252u);
    for (const std::int32_t gap : {855, 864, 987})
        EXPECT_FALSE(QueryListHolds(twelve, gap)) << gap;
    // Both ends of the range and the neighbours of each gap, so a gap that is shifted or too wide
    // is caught.
    for (const std::int32_t held : {800, 854, 856, 863, 865, 986, 988, 1054})
        EXPECT_TRUE(QueryListHolds(twelve, held)) << held;
    EXPECT_FALSE(QueryListHolds(twelve, 799));
    EXPECT_FALSE(QueryListHolds(twelve, 1055));
    EXPECT_EQ(lists.GetKeyedList(8).size(), 24u);
    EXPECT_EQ(lists.GetKeyedList(6).front(), 132);
    EXPECT_EQ(lists.GetKeyedList(3).back(), 131);
    // 0, 1 and 13 are keys without a list, and -12 shows that the sign of a key counts.
    for (const std::int32_t absent : {0, 1, 13, -12})
        EXPECT_TRUE(lists.GetKeyedList(absent).empty()) << absent;
}

// Through the hook: five lists and the keyed one answer the variant's lists, the mark list and the two
// known-ability lists stay empty; without the provider every list is empty.
TEST_F(Variant6QueryListsTest, TheHookAnswersTheVariantsListsAndTheRestStayEmpty) {
    game::ProgressListHook hook;
    EXPECT_TRUE(hook.ListH().empty());
    // Key 12 gives 252 ids when the provider is asked directly, so empty here comes from the
    // missing provider.
    EXPECT_TRUE(hook.ListF(12).empty());
    hook.SetProvider(std::make_shared<game::Variant6QueryLists>());
    EXPECT_EQ(hook.ListH(), (QueryIds{312, 335, 339, 356, 365, 370, 375, 391, 392, 393, 398, 408, 410}));
    EXPECT_EQ(hook.ListB(), (QueryIds{204, 205, 376, 377, 554, 555}));
    EXPECT_EQ(hook.ListE(), (QueryIds{31, 32, 33, 34, 35, 36, 37, 38}));
    EXPECT_EQ(hook.ListG(), (QueryIds{972}));
    EXPECT_EQ(hook.ListI(), (QueryIds{216}));
    EXPECT_EQ(hook.ListF(6).size(), 8u);
    EXPECT_TRUE(hook.ListF(5).empty());
    EXPECT_TRUE(hook.ListA().empty());
    EXPECT_TRUE(hook.ListC().empty());
    EXPECT_TRUE(hook.ListD().empty());
}

}  // namespace
