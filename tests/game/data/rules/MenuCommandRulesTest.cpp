#include "game/data/rules/MenuCommandRules.h"

#include <gtest/gtest.h>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

class MenuCommandRulesTest : public CopiedDataTest {};

TEST_F(MenuCommandRulesTest, ACommandsCategoryIsTheFirstCategoryRowOfItsKind) {
    WriteTable("table87", "header\n1,4,1\n2,6,3\n3,4,2\n4,-1,7\n");
    ASSERT_TRUE(LoadAll());
    const auto kind = [](int value) {
        return master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {4, value}});
    };
    EXPECT_EQ(game::MenuCommandRules::GetCategory(kind(4).get()), 1) << "the first row of key 4";
    EXPECT_EQ(game::MenuCommandRules::GetCategory(kind(6).get()), 3);
    EXPECT_EQ(game::MenuCommandRules::GetCategory(kind(9).get()), -1) << "no row: -1";
    EXPECT_EQ(game::MenuCommandRules::GetCategory(nullptr), 7) << "a missing record looks for key -1";
}

}  // namespace
