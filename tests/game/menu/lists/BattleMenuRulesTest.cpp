/*
 * Checks the default rules the battle menu asks for a character's kind, a unit's readiness, the
 * battle's grid and whether a command may be used. The first test changes the source of each
 * answer, among them a grid provider and a started encounter, and asks again. The second builds
 * small master tables in which a condition forbids an ability, then runs an action with an item
 * that lifts the ban. Both put state into the shared BattleManager and take the encounter or
 * running action out again at the end.
 */
#include "game/menu/lists/BattleMenuSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/hooks/BattleGridRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"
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
    // One saved value feeds both answers, so kindId and specialSetKey have to agree on 6.
    member.SetSavedIntB(6);
    EXPECT_EQ(rules.kindId(member), 6);
    EXPECT_EQ(rules.specialSetKey(member), 6) << "save value 148 names the set owner";

    battle_menu_test::TestUnit unit(0, 0, &member);
    EXPECT_TRUE(rules.unitReady(unit)) << "a unit is made ready";
    unit.SetReady(false);
    EXPECT_FALSE(rules.unitReady(unit));

    // The pair is the stride and the value kept beside it. Without a provider the stride is 3,
    // which the target selector's grid tests also step by.
    EXPECT_EQ(rules.gridValues(), (std::pair<std::int32_t, std::int32_t>{3, 0})) << "no battle, no provider";
    game::ServiceHub::Instance().InstallProvider(std::make_shared<WideGrid>());
    // Column 0 of the formation is the battle number the provider is asked about: 12 gives (4, 9).
    // The record goes into the spawner before the encounter starts, and gridValues reads it from
    // there.
    auto formation = master_test::MakeRecord<game::FormationRecord>({{0, 12}});
    game::BattleObjectSpawner spawner;
    spawner.SetFormationRecord(formation.get());
    game::BattleManager::Instance().StartEncounter(&spawner, false);
    EXPECT_EQ(rules.gridValues(), (std::pair<std::int32_t, std::int32_t>{4, 9}));
    // The spawner and the formation are locals, so the encounter is ended before they are
    // destroyed.
    game::BattleManager::Instance().StartEncounter(nullptr, false);
}

// Condition row 21 (condition id 7) is in condition group 40, which ability 5 names in its int 17.
class BattleMenuCommandTest : public PartyDataTest {
protected:
    void SetUp() override {
        using party_test::Line;
        // All three tables are written before Load reads them. The ban runs through them: ability
        // 5 names group 40, table46 puts condition row 21 in that group, and the member carries
        // row 21.
        WriteTable("condition", "header\n" + Line<game::ConditionRecord>({{0, 21}, {1, 7}}) + "\n");
        WriteTable("table46", "header\n1,40,21,0\n");
        WriteTable("ability", "header\n" + Line<game::AbilityRecord>({{0, 5}, {4, 4}, {17, 40}}) + "\n");
        Load();
    }
};

TEST_F(BattleMenuCommandTest, AForbiddenCommandIsOfferedWhileTheBattlesRunningActionUsesItem19) {
    game::BattleManager::Instance().Setup(eng::Ref<eng::Object>(eng::GameObject::Create("battle")), nullptr);
    game::OwnedCharacter member;
    game::PartyMemberStatus status(nullptr, game::PartyMemberStatus::BaseValues{});
    // The condition is in the status before the member receives it.
    status.Conditions().push_back(data->Get<game::ConditionRecord>(21));
    member.SetParameters(status);
    const game::MasterRecord* ability = data->Get<game::AbilityRecord>(5);
    const BattleMenuRules& menu = BattleMenuRules::Current();
    EXPECT_FALSE(menu.commandUsable(member, ability, {}, {})) << "the member's condition forbids it";

    // Both records carry 19 in column 0, and the item is built on raw pointers to them, so they
    // have to outlive it.
    const auto use = master_test::MakeRecord<game::ItemRecord>({{0, 19}});
    const auto item = master_test::MakeRecord<game::ContentRecord>({{0, 19}, {2, 1}});
    auto running = std::make_shared<game::BattleAction>();
    // A new BattleAction already has an item list, so it can be filled without making one.
    running->usedItems->push_back(std::make_shared<game::OwnedItem>(item.get(), use.get(), 1));
    game::BattleActionQueue& queue = game::BattleManager::Instance().GetActionQueue();
    queue.SetCurrentAction(running);
    EXPECT_TRUE(menu.commandUsable(member, ability, {}, {})) << "item 19 lifts the command's group";
    // Taking the action away brings the ban back, so the rule looks at the running action on each
    // call and remembers nothing.
    queue.SetCurrentAction(nullptr);
    EXPECT_FALSE(menu.commandUsable(member, ability, {}, {}));
}

}  // namespace
