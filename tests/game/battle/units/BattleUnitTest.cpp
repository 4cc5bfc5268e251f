#include "game/state/owned/BattleUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUtility.h"
#include "support/EngineTest.h"

namespace {

class BattleUnitTest : public EngineTest {
protected:
    BattleUnitTest() {
        for (int id : {12, 630})
            records.push_back(master_test::MakeRecord<game::ConditionRecord>({{0, id}, {1, id}}));
        game::BattleSeams::Current().partyUnitBusy = [this](game::BattleUnit& unit) {
            told.push_back(&unit);
        };
    }
    game::EnemyBattleUnit Foe() {
        return game::EnemyBattleUnit(nullptr, std::make_unique<game::BattleUnitStatus>());
    }
    std::vector<std::unique_ptr<game::ConditionRecord>> records;
    std::vector<game::BattleUnit*> told;
};

TEST_F(BattleUnitTest, TheBusyCounterNeverGoesNegativeAndAPartyIncrementTellsTheTimeSystem) {
    game::PartyBattleUnit member(nullptr);
    member.ChangeBusyCount(false);
    EXPECT_EQ(member.GetBusyCount(), 0);
    EXPECT_TRUE(told.empty()) << "a decrement tells nobody";
    member.ChangeBusyCount(true);
    EXPECT_EQ(member.GetBusyCount(), 1);
    EXPECT_EQ(told, std::vector<game::BattleUnit*>{&member});
    auto foe = Foe();
    foe.ChangeBusyCount(true);
    EXPECT_TRUE(foe.IsBusy());
    EXPECT_EQ(told.size(), 1u) << "a foe's increment only counts";
}

TEST_F(BattleUnitTest, TheThreeSideSwapTestsOverConditions12And630) {
    auto foe = Foe();
    struct Case {
        std::vector<int> held;
        bool any, both, has630;
    };
    for (const Case& c :
         std::vector<Case>{{{0, 1}, true, true, true}, {{1}, true, false, true}, {{}, false, false, false}}) {
        foe.GetParameters()->Conditions().clear();
        for (int index : c.held)
            foe.GetParameters()->Conditions().push_back(records[static_cast<std::size_t>(index)].get());
        EXPECT_EQ(game::BattleUtility::UnitHasAnyTableCondition(&foe), c.any);
        EXPECT_EQ(game::BattleUtility::UnitHasConditions12And630(&foe), c.both);
        EXPECT_EQ(foe.HasCondition630(), c.has630);
    }
}

TEST_F(BattleUnitTest, AFreshUnitFaces2AndPendingConditionIdsAreHeldOnce) {
    auto foe = Foe();
    EXPECT_EQ(foe.GetFacing(), game::BattleUnit::kNoFacing);
    EXPECT_EQ(foe.GetFacing(), 2);
    foe.AddPendingConditionIds({5, 7, 5});
    foe.AddPendingConditionIds({7, 9});
    EXPECT_EQ(foe.GetPendingConditionIds(), (std::vector<std::int32_t>{5, 7, 9}));
    EXPECT_THROW(foe.SetMotion(1), eng::NullReferenceException) << "no motion controller";
}

TEST_F(BattleUnitTest, AFoesTakenMoneyStaysWithinItsRecordsMoney) {
    auto record = master_test::MakeRecord<game::EnemyRecord>({{0, 1}, {13, 30}});
    game::EnemyBattleUnit foe(record.get(), std::make_unique<game::BattleUnitStatus>());
    foe.TakeMoney(20);
    EXPECT_EQ(foe.GetRemainingMoney(), 10);
    foe.TakeMoney(2147483647);
    EXPECT_EQ(foe.GetTakenMoney(), 30);
    EXPECT_EQ(foe.GetRemainingMoney(), 0);
    EXPECT_EQ(Foe().GetRemainingMoney(), 0) << "no record, no money";
}

}  // namespace
