#include "game/state/owned/BattleUnitStatus.h"

#include <gtest/gtest.h>

#include <map>

#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/UnitStatusSelectors.h"

namespace {

TEST(BattleUnitStatus, TheMasterFlagIsSetByAnyNonZeroInt37) {
    game::BattleUnitStatus status;
    EXPECT_FALSE(status.HasMasterFlag37());
    status.InitFromMaster(*master_test::MakeRecord<game::EnemyRecord>({{37, -1}}));
    EXPECT_TRUE(status.HasMasterFlag37());
    status.InitFromMaster(*master_test::MakeRecord<game::EnemyRecord>({{37, 0}}));
    EXPECT_FALSE(status.HasMasterFlag37());
}

TEST(BattleUnitStatus, KeyedValuesStartEmptyAndTheSelectorsSplitAnEntry) {
    game::BattleUnitStatus status;
    EXPECT_TRUE(status.LacksKey(0));
    EXPECT_TRUE(status.LacksKey(5));
    status.KeyedValues()[5] = -3;
    EXPECT_FALSE(status.LacksKey(5));

    const auto& entry = *status.KeyedValues().begin();
    EXPECT_EQ(game::UnitStatusSelectors::KeyOf(entry), 5);
    EXPECT_EQ(game::UnitStatusSelectors::ValueOf(entry), -3);
}

}  // namespace
