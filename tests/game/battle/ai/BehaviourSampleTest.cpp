/*
 * Plays single turns of a complete sample battle, from Act on a unit's controller to the action
 * that arrives in `posted`. A party member's turn goes either to the menu host's window or, when
 * the host is open, to an automatic choice; a rat's turn is decided by its own behaviour. SetUp
 * puts variant, registration, host and roster in place before it creates the controllers, and the
 * tests only adjust the host or a unit's conditions before they call Act.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviour.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/ai/PartyUnitController.h"
#include "game/data/master/FormationRecord.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using ai_test::Actions;
using ai_test::Units;

// "The Lantern Road" as it ships, build variant 6: Ada, Brann, Cela and Dorn against formation 1, two Mire
// Rats, each unit with its controller, a recording menu host and a recording roster.
class BehaviourSampleTest : public battle_test::SampleBattleTest {
protected:
    // The order matters. The variant is installed after the base set-up and before the roster is
    // filled, and the input behaviour is registered before any controller exists, because the
    // party controllers are given no behaviour by hand.
    void SetUp() override {
        SampleBattleTest::SetUp();
        game::BuildVariantHolder::Instance().Install(std::make_unique<party_test::FixedVariant>(6));
        game::PartyInputBehaviour::Register();
        menu.Install();
        game::BattleUnitRoster& roster = game::BattleManager::Instance().GetRoster();
        roster.SetActionHandler([this](ai_test::ActionPtr action) { posted.push_back(std::move(action)); });

        FillRoster(roster, 1);
        // Controllers once every unit stands in the roster, as the battle's unit manager creates them.
        for (auto& unit : party) {
            // Init runs while the local pointer still owns the controller; SetController then
            // hands it to the unit, which keeps it for the rest of the test.
            auto controller = std::make_unique<game::PartyUnitController>();
            controller->Init(unit.get(), &roster);
            unit->SetController(std::move(controller));
        }
        for (auto& unit : foes) {
            auto controller = std::make_unique<game::EnemyAiController>();
            controller->Init(unit.get(), &roster);
            unit->SetController(std::move(controller));
        }
    }
    // Expects a unit that already has a controller of this family, which SetUp gives to each unit
    // of both sides.
    static game::AiController& ControllerOf(game::BattleUnit& unit) {
        return *dynamic_cast<game::AiController*>(unit.GetController());
    }

    ai_test::RecordingHost menu;
    Actions posted;
};

TEST_F(BehaviourSampleTest, EachPartyMemberAsksTheCommandWindowOnItsTurnAndPostsWhatThePlayerChose) {
    ASSERT_EQ(party.size(), 4u);
    ASSERT_EQ(foes.size(), 2u) << "formation 1: two Mire Rats";
    EXPECT_EQ(foes[0]->GetUnitRecord()->GetId(), 1);
    // The player answers each window with a basic attack on the first rat.
    menu.reply = [this](game::BattleUnit& unit) {
        // Built when the window asks and for the unit that asks, so each of the four actions gets
        // its own actor.
        return Actions{game::BattleUtility::CreateAttackAction(&unit, foes[0].get(), 0)};
    };
    for (auto& unit : party) {
        EXPECT_TRUE(ControllerOf(*unit).IsPlayerInputBehaviour());
        ControllerOf(*unit).Act();
    }
    // The requests follow the order of the turns, and the loop below relies on that to match
    // action i with member i.
    EXPECT_EQ(menu.requests, (Units{party[0].get(), party[1].get(), party[2].get(), party[3].get()}));
    ASSERT_EQ(posted.size(), 4u);
    for (std::size_t i = 0; i < posted.size(); ++i) {
        EXPECT_EQ(posted[i]->actor, party[i].get());
        EXPECT_EQ(posted[i]->targets, Units{foes[0].get()});
        EXPECT_EQ(posted[i]->kind, 12) << "one chosen action";
        EXPECT_TRUE(posted[i]->regularCommand);
    }
}

TEST_F(BehaviourSampleTest, WithTheHideSwitchOnAdaAttacksALivingMireRatByHerself) {
    game::PartyBattleUnit& ada = *party[0];
    // The first rat is down: knocked out, which keeps it from acting and from being picked.
    const game::ConditionRecord* knockedOut = data->Get<game::ConditionRecord>(1);
    // The record's id is 1 but the condition it stands for is 5. This guards the test data: with
    // another condition the first rat would remain a possible target.
    ASSERT_EQ(knockedOut->GetConditionId(), 5);
    foes[0]->GetParameters()->Conditions().push_back(knockedOut);
    // The host is open before Ada's turn, so her input behaviour switches to the automatic choice
    // and asks for no window. With the first rat out, the second is the only target.
    menu.open = true;
    ControllerOf(ada).Act();
    EXPECT_TRUE(menu.requests.empty()) << "no command window";
    ASSERT_EQ(posted.size(), 1u) << "one basic attack";
    EXPECT_EQ(posted[0]->actor, &ada);
    EXPECT_EQ(posted[0]->sourceRecord, data->Get<game::CommandRecord>(1))
        << "menu command 1, the basic attack";
    EXPECT_EQ(posted[0]->targets, Units{foes[1].get()}) << "the living Mire Rat";
    EXPECT_EQ(posted[0]->kind, 12);
}

TEST_F(BehaviourSampleTest,
       AMireRatsControllerHoldsTheDefaultEnemyBehaviourBitesOnItsTurnAndPostsTheAttackItsHookIsGiven) {
    game::EnemyBattleUnit& rat = *foes[0];
    auto& controller = dynamic_cast<game::EnemyAiController&>(ControllerOf(rat));
    ASSERT_NE(dynamic_cast<game::EnemyBehaviour*>(controller.GetBehaviour()), nullptr);
    // The turn picks its own target, so the test can only require one party member. UseAbility
    // below is told its target and must keep to it.
    controller.Act();
    ASSERT_EQ(posted.size(), 1u) << "its turn rolls its pattern group: the Bite";
    EXPECT_EQ(posted[0]->GetFirstCommand()->GetId(), 10);
    ASSERT_EQ(posted[0]->targets.size(), 1u);
    EXPECT_TRUE(posted[0]->targets.front()->IsPartyUnit());
    const Units target{party[1].get()};
    // The target is Brann, passed as an explicit list. The action goes straight to the roster with
    // kind 0, outside the unit's own turn.
    controller.UseAbility(10, &target);  // the rat's Bite, as a battle script would ask
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1]->actor, &rat);
    EXPECT_EQ(posted[1]->GetFirstCommand()->GetId(), 10);
    EXPECT_EQ(posted[1]->targets, target);
    EXPECT_EQ(posted[1]->kind, 0);
}

}  // namespace
