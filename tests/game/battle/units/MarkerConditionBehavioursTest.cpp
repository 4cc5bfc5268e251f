// The marker and chance conditions: 618 marks a party unit's view and blocks half of the category-1 blows,
// and the damage rules and the counter roll reach its chance through what the battle's set-up installs.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/UnitReactionPlayer.h"
#include "game/battle/units/ConditionBehaviour618.h"
#include "game/battle/units/ConditionBehaviourFactory.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/field/map/FieldMoveContext.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/MenuCommandRules.h"

namespace {

// Record 961 is condition 618.
class MarkerConditionBehavioursTest : public condition_test::ConditionBehaviourTest {
protected:
    void SetUp() override {
        SetUpWith({{961, 618}});
        // Command kinds 950 and 951 are of categories 1 and 2.
        auto* categories = const_cast<game::RecordDictionary<game::Table87Record>*>(
            game::RecordLookup::All<game::Table87Record>());
        categories->Put(master_test::MakeRecord<game::Table87Record>({{0, 950}, {1, 950}, {2, 1}}));
        categories->Put(master_test::MakeRecord<game::Table87Record>({{0, 951}, {1, 951}, {2, 2}}));
        ASSERT_EQ(game::MenuCommandRules::GetCategory(blow.get()), 1);
        ASSERT_EQ(game::MenuCommandRules::GetCategory(spell.get()), 2);
        game::FieldMoveContext::Instance().SetMapId(1);
    }
    void TearDown() override {
        game::FieldMoveContext::Instance().SetMapId(0);
        ConditionBehaviourTest::TearDown();
    }

    std::shared_ptr<game::AbilityRecord> blow = master_test::MakeRecord<game::AbilityRecord>({{0, 801}, {4, 950}});
    std::shared_ptr<game::AbilityRecord> spell =
        master_test::MakeRecord<game::AbilityRecord>({{0, 802}, {4, 951}});
};

TEST_F(MarkerConditionBehavioursTest, TheFactoryMakesTheChanceClassFor618) {
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour618*>(game::ConditionBehaviourFactory().Create(618).get()),
              nullptr);
}

TEST_F(MarkerConditionBehavioursTest, TheChanceMarksAPartyViewWhileItHolds) {
    game::PartyUnitView& view = ViewOn(Ada());
    auto* player = view.gameObject()->AddComponent<game::UnitReactionPlayer>();
    Put(Ada(), 961);
    EXPECT_FALSE(player->FirstMarksDiffer({86}));
    Take(Ada(), 961);
    EXPECT_FALSE(player->FirstMarksDiffer({}));
}

TEST_F(MarkerConditionBehavioursTest, TheChanceBlocksAboutHalfOfTheCategoryOneBlowsOnly) {
    Put(Ada(), 961);
    game::ConditionBehaviour618* block = game::ConditionBehaviour618::Of(Ada());
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->IsChanceActive()) << "a fresh condition has no active chance";
    int blocked = 0;
    for (int roll = 0; roll < 400; ++roll) {
        const bool hit = block->RollChance(blow.get());
        EXPECT_EQ(hit, block->IsChanceActive());
        blocked += hit ? 1 : 0;
    }
    EXPECT_GT(blocked, 120);
    EXPECT_LT(blocked, 280);
    block->ClearChance();
    EXPECT_FALSE(block->IsChanceActive());
    for (int roll = 0; roll < 100; ++roll)
        ASSERT_FALSE(block->RollChance(spell.get())) << "a command of another category is never blocked";
    EXPECT_FALSE(block->IsChanceActive());
}

TEST_F(MarkerConditionBehavioursTest, OnAnExcludedMapTheChanceNeverApplies) {
    Put(Ada(), 961);
    game::ConditionBehaviour618* block = game::ConditionBehaviour618::Of(Ada());
    ASSERT_NE(block, nullptr);
    game::FieldMoveContext::Instance().SetMapId(game::ConditionBehaviour618::kExcludedMaps.front());
    for (int roll = 0; roll < 100; ++roll)
        ASSERT_FALSE(block->RollChance(blow.get()));
}

// The battle's set-up installs the damage rules' roll and the counter roll's flag; they reach the unit's
// condition 618, and a unit without it neither blocks nor has a counter flag.
TEST_F(MarkerConditionBehavioursTest, TheBattleSetUpReachesTheUnitsChance) {
    game::BattleImplementations::InitAtBattleStart();
    ASSERT_TRUE(game::BattleSeams::Current().rollBlockChance);
    EXPECT_FALSE(game::BattleSeams::Current().rollBlockChance(Ada(), blow.get()));
    EXPECT_EQ(game::BehaviourSeams::CounterArmedFlag(Ada()), nullptr);

    Put(Ada(), 961);
    game::ConditionBehaviour618* block = game::ConditionBehaviour618::Of(Ada());
    ASSERT_NE(block, nullptr);
    bool blocked = false;
    for (int roll = 0; roll < 200 && !blocked; ++roll)
        blocked = game::BattleSeams::Current().rollBlockChance(Ada(), blow.get());
    ASSERT_TRUE(blocked);
    bool* armed = game::BehaviourSeams::CounterArmedFlag(Ada());
    ASSERT_NE(armed, nullptr);
    EXPECT_TRUE(*armed);
    *armed = false;
    EXPECT_FALSE(block->IsChanceActive()) << "the counter roll clears the unit's own chance";
}

}  // namespace
