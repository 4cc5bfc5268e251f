#include "game/menu/lists/BattleMenuSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/hooks/BattleGridRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "support/EngineTest.h"

namespace {

using game::lists::BattleMenuRules;

class BattleMenuRulesTest : public EngineTest {};

// Battle 12 steps its grid by 4 and keeps 9 beside it; every other battle keeps the defaults.
class WideGrid final : public game::BattleGridRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetGridStride(std::int32_t battle) const override {
        return battle == 12 ? 4 : kDefaultStride;
    }
    std::int32_t GetGridValue2(std::int32_t battle) const override { return battle == 12 ? 9 : 0; }
};

TEST_F(BattleMenuRulesTest, TheDefaultsReadTheCharactersKindTheUnitsReadyFlagAndTheBattlesGrid) {
    BattleMenuRules& rules = BattleMenuRules::Current();
    game::OwnedCharacter member;
    member.SetSavedIntB(6);
    EXPECT_EQ(rules.kindId(member), 6);
    EXPECT_EQ(rules.specialSetKey(member), 6) << "save value 148 names the set owner";

    battle_menu_test::TestUnit unit(0, 0, &member);
    EXPECT_TRUE(rules.unitReady(unit)) << "a unit is made ready";
    unit.SetReady(false);
    EXPECT_FALSE(rules.unitReady(unit));

    EXPECT_EQ(rules.gridValues(), (std::pair<std::int32_t, std::int32_t>{3, 0})) << "no battle, no provider";
    game::ServiceHub::Instance().InstallProvider(std::make_shared<WideGrid>());
    auto formation = master_test::MakeRecord<game::FormationRecord>({{0, 12}});
    game::BattleObjectSpawner spawner;
    spawner.SetFormationRecord(formation.get());
    game::BattleManager::Instance().StartEncounter(&spawner, false);
    EXPECT_EQ(rules.gridValues(), (std::pair<std::int32_t, std::int32_t>{4, 9}));
    game::BattleManager::Instance().StartEncounter(nullptr, false);
}

}  // namespace
