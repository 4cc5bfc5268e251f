// Variant 6's status view tables and its id list and range, and its two id tests, each through its hook with
// and without the provider.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/IdTestHookA.h"
#include "game/data/hooks/IdTestHookC.h"
#include "game/data/hooks/StatusViewHook.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/Variant6IdSetA.h"
#include "game/data/rules/Variant6IdSetB.h"
#include "game/data/rules/Variant6PanelOptions.h"
#include "support/EngineTest.h"

namespace variant6_panel_options {

using game::VisibilityTable;
using PanelParts = std::vector<std::int32_t>;

class Variant6PanelOptionsTest : public EngineTest {
protected:
    // The hook with the variant's provider installed.
    game::StatusViewHook& Installed() {
        // Sets a fresh provider and returns the fixture's own hook, so the result is the same
        // object as the member and not a copy.
        hook.SetProvider(std::make_shared<game::Variant6PanelOptions>());
        return hook;
    }
    game::StatusViewHook hook;
};

// The parts a table shows.
std::vector<std::int32_t> ShownParts(const VisibilityTable& table) {
    // Keeps the table's iteration order without sorting, so the expected lists compared with this
    // result depend on that order as well.
    std::vector<std::int32_t> parts;
    for (const auto& [part, shown] : table)
        if (shown)
            parts.push_back(part);
    return parts;
}

// The parts a table lists, shown or not, sorted.
std::vector<std::int32_t> ListedParts(const VisibilityTable& table) {
    std::vector<std::int32_t> parts;
    // The flag is ignored here: a part listed as hidden still counts as a key the table answers
    // for.
    for (const auto& [part, shown] : table)
        parts.push_back(part);
    // Sorting makes the comparison with the default's table independent of the order in which
    // either was filled.
    std::sort(parts.begin(), parts.end());
    return parts;
}

TEST_F(Variant6PanelOptionsTest, TheFiveTablesShowTheVariantsPartsOverTheDefaultsKeys) {
    const game::StatusViewHook& variant = Installed();
    EXPECT_EQ(ShownParts(variant.GetVisibilityA()), (PanelParts{0, 2}));
    EXPECT_EQ(ShownParts(variant.GetVisibilityB()), (PanelParts{0, 1, 2, 3, 10, 11, 12, 13}));
    EXPECT_EQ(ShownParts(variant.GetVisibilityC()), (PanelParts{0, 1}));
    EXPECT_EQ(ShownParts(variant.GetVisibilityD()), (PanelParts{0, 1}));
    EXPECT_EQ(ShownParts(variant.GetVisibilityE()), (PanelParts{0, 1, 2, 3, 4, 5}));
    // Each table answers for the keys the default gives, so no part the panel lays out is left unset.
    EXPECT_EQ(ListedParts(variant.GetVisibilityA()), ListedParts(game::StatusViewHook::DefaultA()));
    EXPECT_EQ(ListedParts(variant.GetVisibilityB()), ListedParts(game::StatusViewHook::DefaultB()));
    EXPECT_EQ(ListedParts(variant.GetVisibilityE()), ListedParts(game::StatusViewHook::DefaultE()));

    // A hook without a provider falls back to the defaults: table A shows part 0 alone, table B
    // shows none and the item limit is 0. That makes the variant's answers above distinguishable
    // from the fallback.
    const game::StatusViewHook none;
    EXPECT_EQ(ShownParts(none.GetVisibilityA()), (PanelParts{0}));
    EXPECT_TRUE(ShownParts(none.GetVisibilityB()).empty());
    EXPECT_EQ(none.GetItemLimit(0), 0);
    EXPECT_EQ(variant.GetItemLimit(0), 2);
    EXPECT_EQ(variant.GetItemLimit(1), 2);
}

TEST_F(Variant6PanelOptionsTest, TheIdListAndTheRangeAnswerIsListedWithBothEndsIncluded) {
    const game::StatusViewHook& variant = Installed();
    // 602 and 680 are the two ends of the range and 640 lies inside it, while 601 and 681 fall
    // just outside. 4, 409 and 515 are held singly, and 410 shows that the entry 409 does not open
    // a range of its own.
    const std::map<std::int32_t, bool> cases{{602, true},  {680, true}, {640, true},  {409, true},
                                             {4, true},    {515, true}, {601, false}, {681, false},
                                             {410, false}, {0, false}};
    for (const auto& [id, listed] : cases)
        EXPECT_EQ(variant.IsListed(id), listed) << id;
    // 602 is true with the provider, so false here comes from its absence.
    const game::StatusViewHook none;
    EXPECT_FALSE(none.IsListed(602));
}

TEST_F(Variant6PanelOptionsTest, RowTwelveOfARecordShowsItsColumn25AndEveryOtherValueStays) {
    const game::StatusViewHook& variant = Installed();
    // Column 24 holds 5 as a decoy: reading the neighbouring column would give "5" instead of
    // "37".
    const auto foe = master_test::MakeRecord<game::EnemyRecord>({{25, 37}, {24, 5}});
    EXPECT_EQ(variant.AdjustValueB(12, foe.get(), "?"), "37");
    // The record has a value in column 25 here too, so it is the row number that decides whether
    // the fallback is replaced.
    EXPECT_EQ(variant.AdjustValueB(11, foe.get(), "?"), "?");
    EXPECT_EQ(variant.AdjustValueB(12, nullptr, "?"), "?") << "no record: the fallback";
    const game::StatusViewHook none;
    // Row 12 with a valid record still gives the fallback, since the replacement belongs to the
    // provider and not to the hook.
    EXPECT_EQ(none.AdjustValueB(12, foe.get(), "?"), "?");
}

TEST_F(Variant6PanelOptionsTest, TheTwoIdTestsHoldTheirSetsAndAnswerFalseWithoutAProvider) {
    game::IdTestHookA hookA;
    game::IdTestHookC hookC;
    // These ids all belong to set A, as the map below shows, so false is the hook's own answer and
    // not a lookup that missed.
    for (const std::int32_t id : {94, 121, 123, 144, 154})
        EXPECT_FALSE(hookA.Test(id)) << "no provider: " << id;
    EXPECT_FALSE(hookC.Test(game::Variant6IdSetB::kIds[0]));
    hookA.SetProvider(std::make_shared<game::Variant6IdSetA>());
    hookC.SetProvider(std::make_shared<game::Variant6IdSetB>());
    // The pairs sit on the edges of the set: 121 and 123 are held with a gap at 122, 144 is held
    // and 145 is not, and 154 stands alone between 153 and 155.
    const std::map<std::int32_t, bool> setA{{93, false}, {94, true},  {121, true},  {122, false},
                                            {123, true}, {144, true}, {145, false}, {153, false},
                                            {154, true}, {155, false}};
    for (const auto& [id, held] : setA)
        EXPECT_EQ(hookA.Test(id), held) << id;
    std::int32_t countA = 0;
    for (std::int32_t id = 0; id < 300; ++id)
        countA += hookA.Test(id) ? 1 : 0;
    // The total catches ids the map does not name. It agrees with the edges above: 94 to 121 is 28
    // ids, 123 to 144 is 22 and 154 is one, 28 + 22 + 1 = 51.
    EXPECT_EQ(countA, 51);
    for (const std::int32_t id : game::Variant6IdSetB::kIds)
        EXPECT_TRUE(hookC.Test(id)) << id;
    EXPECT_FALSE(hookC.Test(0));
    // One past the third id must be outside the set, so an id added there would break this check.
    EXPECT_FALSE(hookC.Test(game::Variant6IdSetB::kIds[2] + 1));
}

}  // namespace variant6_panel_options
