// The sample's data in build variant 6, with the providers the hub installs from the build's table: a
// condition that takes Brann's will (a fixture condition 410 added to a copy of the condition table) gives
// him random attacks when his controller builds his behaviour, and once it has left him the rebuilt
// behaviour is his command input again.

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/app/GameBuildVariant.h"
#include "game/battle/ai/ConditionAiSelector.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/ai/PartyUnitController.h"
#include "game/battle/ai/RandomAttackBehaviour.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/hooks/BattleUnitRuleHook.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"

namespace {

// Checks which behaviour a party unit's controller builds while a fixture condition is on the
// unit, and which it builds once the condition is cleared. The fixture prepares the data, the
// build variant, the hub's providers and the player input behaviour; the test then places one
// party unit and one enemy on the battle manager's roster and drives the controller directly, with
// no battle running. The variant holder, the hub and the battle manager are shared instances, so
// the test reaches through them what the fixture installed.
class Variant6ConditionVariant final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return game::GameBuildVariant::kVariantId; }
};

// Row 90 is the key the record is fetched by, while 410 is the value in its second column, the one
// the choice of behaviour turns on.
constexpr int kChoiceFixtureRow = 90;
constexpr int kChoiceRandomAttack = 410;
constexpr int kChoiceBrann = 2;
constexpr int kChoiceMireRat = 1;

class Variant6ConditionChoiceTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // The row has to be in the copied table before LoadAll reads it. Its first cell is 90 and
        // its second 410, which the test reads back through GetInt(1).
        Append("condition",
               std::to_string(kChoiceFixtureRow) + "," + std::to_string(kChoiceRandomAttack) +
                   ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,condition.stone,condition.stone.panel,"
                   "0,0,0,0,0,0\n");
        ASSERT_TRUE(LoadAll());
        // The variant source goes in ahead of InstallProviders, so that the hub finds variant 6
        // when it sets its providers up.
        game::BuildVariantHolder::Instance().Install(std::make_unique<Variant6ConditionVariant>());
        game::ServiceHub::Instance().InstallProviders();
        game::PartyInputBehaviour::Register();
    }
};

TEST_F(Variant6ConditionChoiceTest, ACondition410OnBrannGivesHimRandomAttacksAndItsEndHisCommandInput) {
    // The pointer cast gives null both for a hook without a provider and for a provider of another
    // type, so one check covers both cases.
    ASSERT_NE(dynamic_cast<const game::ConditionAiSelector*>(
                  game::ServiceHub::Instance().GetSideHook<game::BattleUnitRuleHook>().GetProvider().get()),
              nullptr)
        << "the hub installs the selector in variant 6";
    const game::ConditionRecord* condition = data->Get<game::ConditionRecord>(kChoiceFixtureRow);
    ASSERT_NE(condition, nullptr);
    ASSERT_EQ(condition->GetInt(1), kChoiceRandomAttack);

    game::OwnedCharacter brann;
    const game::CharacterRecord* record = data->Get<game::CharacterRecord>(kChoiceBrann);
    ASSERT_NE(record, nullptr);
    brann.SetCharacterRecord(record, true);
    brann.SetId(kChoiceBrann);
    brann.SetProgressId(record->GetProgressId());
    game::PartyBattleUnit member(&brann);
    member.SetSlotIndex(1);
    auto status = std::make_unique<game::BattleUnitStatus>();
    status->SetBaseValue(game::ParameterKind::MaxHp, 100);
    status->SetCurrentHp(100);
    game::EnemyBattleUnit rat(data->Get<game::EnemyRecord>(kChoiceMireRat), std::move(status));
    game::BattleUnitRoster& roster = game::BattleManager::Instance().GetRoster();
    roster.AddPartyUnit(&member);
    roster.AddEnemyUnit(&rat);
    std::vector<std::shared_ptr<game::BattleAction>> posted;
    // The handler keeps shared ownership of each action it receives, so the actions can still be
    // read after Init returns.
    roster.SetActionHandler(
        [&posted](std::shared_ptr<game::BattleAction> action) { posted.push_back(std::move(action)); });

    game::PartyUnitController controller;
    // The condition goes on before Init, because Init already builds the behaviour that the next
    // check reads.
    member.GetParameters()->Conditions().push_back(condition);
    controller.Init(&member, &roster);
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::RandomAttackBehaviour)));
    EXPECT_FALSE(controller.IsPlayerInputBehaviour());
    // The loop also holds for an empty list: it limits who may act and does not ask that an attack
    // was posted.
    for (const auto& action : posted)
        EXPECT_EQ(action->actor, &member) << "only Brann's own random attacks are asked for";

    member.GetParameters()->Conditions().clear();
    // The present behaviour was chosen while 410 was in the list, so the emptied list is followed
    // by an explicit rebuild before the type is read again.
    controller.RebuildBehaviour();
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::PartyInputBehaviour)));
    EXPECT_TRUE(controller.IsPlayerInputBehaviour());
}

}  // namespace
