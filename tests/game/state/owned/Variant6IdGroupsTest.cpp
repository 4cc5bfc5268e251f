#include "game/state/owned/Variant6IdGroups.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/hooks/EnemyDisplayRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "support/EngineTest.h"

namespace {

using game::Variant6IdGroups;

class Variant6IdGroupsTest : public EngineTest {};

TEST_F(Variant6IdGroupsTest, AnIdTakesTheKeyOfTheFirstGroupListingItOrStaysItself) {
    const Variant6IdGroups groups;
    struct Case {
        std::int32_t id, key;
        bool ungrouped;
    };
    for (const Case c : {Case{353, 295, true}, Case{355, 295, true}, Case{309, 257, false},
                         Case{257, 257, false}, Case{310, 258, false}, Case{329, 287, false},
                         Case{1, 1, true}, Case{315, 315, true}, Case{-257, -257, true}}) {
        EXPECT_EQ(groups.ToGroupKey(c.id), c.key) << c.id;
        EXPECT_EQ(groups.IsUngrouped(c.id), c.ungrouped) << c.id;
    }
    EXPECT_FALSE(Variant6IdGroups::HasMarkedCondition(nullptr));
}

// IsUngrouped asks the provider's own group keys.
class RenamedGroups final : public Variant6IdGroups {
public:
    std::int32_t ToGroupKey(std::int32_t id) const override { return id == 5 ? 287 : id; }
};

TEST_F(Variant6IdGroupsTest, TheDisplayRuleAnswersThroughTheGroupsAndTheBaseGamesWithout) {
    const game::EnemyDisplayRule& rule = game::ServiceHub::Instance().GetSideHook<game::EnemyDisplayRule>();
    EXPECT_EQ(rule.GetGroupId(310), 310);
    EXPECT_TRUE(rule.ShowsGroupCount(258));
    EXPECT_FALSE(rule.UsesFixedName(nullptr));
    game::ServiceHub::Instance().InstallProvider(std::make_shared<Variant6IdGroups>());
    EXPECT_EQ(rule.GetGroupId(310), 258);
    EXPECT_FALSE(rule.ShowsGroupCount(258));
    EXPECT_TRUE(rule.ShowsGroupCount(295));
    EXPECT_FALSE(rule.UsesFixedName(nullptr));
    EXPECT_FALSE(RenamedGroups().IsUngrouped(5));
}

}  // namespace
