// Which behaviour a unit's conditions force, as the variant's unit rules choose it, and how a party member's
// controller takes the choice when its behaviour is rebuilt.

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/Condition506AiBehaviour.h"
#include "game/battle/ai/ConditionAiSelector.h"
#include "game/battle/ai/ConditionTakeOverInstaller.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviour.h"
#include "game/battle/ai/FixedActionBehaviour.h"
#include "game/battle/ai/ForcedAttackBehaviour.h"
#include "game/battle/ai/PartyAutoBehaviour.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/ai/PartyUnitController.h"
#include "game/battle/ai/RandomAttackBehaviour.h"
#include "game/battle/ai/RandomCommandBehaviour.h"
#include "game/battle/ai/RandomPoolBehaviour.h"
#include "game/battle/ai/SidePatternBehaviour.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"

namespace {

// Adds condition records to the base tables and lets a test swap a unit's whole set of conditions,
// so that an expectation depends only on the ids named beside it.
class ConditionBehaviourChoiceTest : public AiTest {
protected:
    void WriteTables() override {
        for (const int id : {410, 616, 622, 676})
            tables["condition"] += party_test::Line<ConditionRecord>({{0, id}, {1, id}}) + "\n";
    }
    // The unit's conditions replaced by the ids.
    void Hold(game::BattleUnit& unit, const std::vector<int>& ids) {
        // Give adds to what is there, so without the clearing a stronger condition from an earlier
        // step would go on deciding the choice. The unit's list of condition behaviours is a
        // separate one and is not cleared here.
        unit.GetParameters()->Conditions().clear();
        for (const int id : ids)
            Give(unit, id);
    }
    // Gives the dynamic type of a behaviour. Null maps to typeid(void), which no behaviour can
    // have, so "nothing chosen" can stand in a table of expected types like any other result.
    static std::type_index TypeOf(const std::shared_ptr<game::AiBehaviourBase>& behaviour) {
        if (behaviour == nullptr)
            return typeid(void);
        // typeid needs the object itself to report the derived class; applied to the pointer it
        // would name the shared_ptr type.
        const game::AiBehaviourBase& held = *behaviour;
        return typeid(held);
    }

    game::ConditionAiSelector selector;
};

TEST_F(ConditionBehaviourChoiceTest, TheFirstForcingConditionInTheSelectorsOrderChoosesTheBehaviour) {
    game::PartyBattleUnit& ada = Member(1, 1);
    // The foe is needed by the cases on the party member too, because with one side empty the
    // selector chooses nothing.
    game::EnemyBattleUnit& rat = Foe(1);
    struct Case {
        std::vector<int> conditions;
        std::type_index chosen;
    };
    const std::type_index none(typeid(void));
    // The first five rows name the weaker condition first, so the choice cannot come from the
    // order in which the unit received them. 616 forces something only through a transformation
    // that holds a behaviour; there is none here, so {616, 676} falls through to 676 and 616 alone
    // gives nothing.
    const std::vector<Case> cases{
        {{410, 34}, typeid(game::ForcedAttackBehaviour)},
        {{410, 12}, typeid(game::RandomCommandBehaviour)},
        {{676, 630}, typeid(game::RandomCommandBehaviour)},
        {{676, 410}, typeid(game::RandomAttackBehaviour)},
        {{622, 676}, typeid(game::RandomPoolBehaviour)},
        {{616, 676}, typeid(game::RandomPoolBehaviour)},
        {{622}, typeid(game::ForcedAttackBehaviour)},
        {{616}, none},
        {{2, 601}, none},
        {{}, none},
    };
    for (const Case& c : cases) {
        Hold(ada, c.conditions);
        EXPECT_EQ(TypeOf(selector.SelectForConditions(ada)), c.chosen)
            << "conditions " << testing::PrintToString(c.conditions);
    }

    Hold(rat, {622});
    const auto foes =
        std::dynamic_pointer_cast<game::ForcedAttackBehaviour>(selector.SelectForConditions(rat));
    // The cast gives null for any other behaviour class, so the test has to stop here before it
    // reads the side mode.
    ASSERT_NE(foes, nullptr);
    EXPECT_EQ(foes->GetSideMode(), 1) << "a foe's forced attacker takes the foes' side";
    Hold(ada, {34});
    const auto own =
        std::dynamic_pointer_cast<game::ForcedAttackBehaviour>(selector.SelectForConditions(ada));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetSideMode(), 0);
    // The selector sets no owner. Whoever takes the behaviour has to bind it, as the controller
    // does in the rebuild test, where the owner is the member.
    EXPECT_EQ(own->GetOwner(), nullptr) << "handed over unbound";
}

TEST_F(ConditionBehaviourChoiceTest,
       ALookChangeHandsBackTheBehaviourItHoldsAndAOneSidedBattleChoosesNothing) {
    game::PartyBattleUnit& ada = Member(1, 1);
    Hold(ada, {410});
    // 410 would force a random attack, but the foe is added only after this check.
    EXPECT_EQ(selector.SelectForConditions(ada), nullptr) << "no foe in the battle";

    Foe(1);
    auto look = std::make_shared<game::ConditionBehaviour616>();
    look->SetAiBehaviour(std::make_shared<game::RandomPoolBehaviour>());
    // The selector finds a transformation through this list, while the id 616 stands among the
    // unit's conditions; the check below needs both.
    ada.ConditionBehaviours().push_back(look);
    Hold(ada, {676, 616});
    // Compared by pointer because 676 would also give a RandomPoolBehaviour: the type alone could
    // not tell which condition had won. It also shows that the held object itself is handed back,
    // not a new one.
    EXPECT_EQ(selector.SelectForConditions(ada), look->GetAiBehaviour()) << "616 comes before 676";
    Hold(ada, {616, 410});
    EXPECT_EQ(TypeOf(selector.SelectForConditions(ada)), std::type_index(typeid(game::RandomAttackBehaviour)))
        << "410 comes before 616";
}

TEST_F(ConditionBehaviourChoiceTest, APartyMembersDefaultIsTheCommandInputUnlessTheVariantsBattleIsFlagged) {
    game::PartyInputBehaviour::Register();
    EXPECT_EQ(TypeOf(selector.SelectPartyAutoBehaviour(0)),
              std::type_index(typeid(game::PartyInputBehaviour)));
    RunAsVariant6();
    // In variant 6 the cost record id decides: 1 gives the automatic behaviour, and 0 brings the
    // command input back, so the variant alone does not change the default.
    game::BattleManager::Instance().SetCostRecordId(1);
    EXPECT_EQ(TypeOf(selector.SelectPartyAutoBehaviour(0)),
              std::type_index(typeid(game::PartyAutoBehaviour)));
    game::BattleManager::Instance().SetCostRecordId(0);
    EXPECT_EQ(TypeOf(selector.SelectPartyAutoBehaviour(0)),
              std::type_index(typeid(game::PartyInputBehaviour)));
}

TEST_F(ConditionBehaviourChoiceTest, ARebuiltPartyMemberTakesWhatItsRemainingConditionsForceThenItsInput) {
    game::PartyInputBehaviour::Register();
    // The controller asks through the hub and not through the fixture's selector, so the provider
    // has to be installed before Init makes the first choice.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<game::ConditionAiSelector>());
    game::PartyBattleUnit& brann = Member(2, 1);
    Foe(1);
    game::PartyUnitController controller;
    // Both conditions force something and 410 ranks higher. Taking them away one at a time leads
    // from 410's random attack to 676's random pool and then to the default input.
    Hold(brann, {410, 676});
    controller.Init(&brann, Roster());
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::RandomAttackBehaviour)));
    EXPECT_EQ(controller.GetBehaviour()->GetOwner(), &brann);
    Hold(brann, {676});
    // Changing the conditions is not enough by itself; the rebuild is the step in which the
    // controller asks again.
    controller.RebuildBehaviour();
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::RandomPoolBehaviour)));
    Hold(brann, {});
    controller.RebuildBehaviour();
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::PartyInputBehaviour)));
}

// The take-over conditions install through the registered installer; a take-over's end gives the unit what
// its remaining conditions force (622's forced attacker after 676 ends), then, with none left, its own
// behaviour. A transformed unit's mode request changes its held behaviour's side flag and installs nothing.
TEST_F(ConditionBehaviourChoiceTest, ATakeOversEndInstallsWhatTheRemainingConditionsForce) {
    // Two registrations with separate work: the provider tells what the remaining conditions
    // force, and the installer carries out the take-over requests.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<game::ConditionAiSelector>());
    game::ConditionTakeOverInstaller::Register();
    // Never used by name, but without a party member the battle would be one-sided and 622 would
    // force nothing when the take-over ends.
    Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    auto owned = std::make_unique<game::EnemyAiController>();
    // The unit becomes the owner in the next step and leaves the unique_ptr empty, so this
    // reference is the test's way to the controller.
    game::EnemyAiController& controller = *owned;
    rat.SetController(std::move(owned));
    controller.Init(&rat, Roster());
    ASSERT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::EnemyBehaviour)));

    Hold(rat, {622, 676});
    game::ConditionControlTakeOver::Install(rat, {game::TakeOverKind::kRandomPool});
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::RandomPoolBehaviour)));
    // 676 has to be gone before RestoreNormal runs. It ranks above 622, so if it were still held
    // the random pool would be chosen again.
    Hold(rat, {622});
    game::ConditionControlTakeOver::RestoreNormal(rat);
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::ForcedAttackBehaviour)))
        << "622 still holds";
    Hold(rat, {});
    game::ConditionControlTakeOver::RestoreNormal(rat);
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::EnemyBehaviour)));

    // The number in the request is the id of the ability to use, here 2.
    game::ConditionControlTakeOver::Install(rat, {game::TakeOverKind::kOwnCommand, 2});
    const auto* fixed = dynamic_cast<const game::FixedActionBehaviour*>(controller.GetBehaviour());
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->GetAbility(), Ability(2));
    EXPECT_EQ(fixed->GetTargets(), Units{&rat}) << "the command on the unit itself";

    auto look = std::make_shared<game::ConditionBehaviour616>();
    // Starts with the side flag clear, so the flag found set after the mode request must come from
    // that request.
    auto held = std::make_shared<game::SidePatternBehaviour>(0, false);
    held->Init(&rat, Roster());
    look->SetAiBehaviour(held);
    rat.ConditionBehaviours().push_back(look);
    // Taken before the request, so that the pointers can show that the controller still runs the
    // same object.
    const game::AiBehaviourBase* before = controller.GetBehaviour();
    game::ConditionControlTakeOver::Install(rat, {game::TakeOverKind::kTransformMode, 1});
    EXPECT_TRUE(held->GetSideFlag());
    EXPECT_EQ(controller.GetBehaviour(), before) << "nothing installed";

    // A transformation's form: the side pattern of the form's monster record, held by the transformation.
    game::TakeOverRequest transform{game::TakeOverKind::kTransform, 2};
    // This flag is expected to come out as the side flag of the installed form.
    transform.flag = true;
    game::ConditionControlTakeOver::Install(rat, transform);
    const auto* form = dynamic_cast<const game::SidePatternBehaviour*>(controller.GetBehaviour());
    ASSERT_NE(form, nullptr);
    // The controller and the transformation share one object. A later mode change made through the
    // transformation therefore reaches the behaviour that is really acting.
    EXPECT_EQ(look->GetAiBehaviour().get(), form);
    EXPECT_TRUE(form->GetSideFlag());

    // A transformation asks from its start, before it stands in the unit's behaviour list: the form goes
    // back to the one that asked (the one listed keeps its own), so that 12 and 630 can switch its mode.
    rat.ConditionBehaviours().clear();
    auto starting = std::make_shared<game::ConditionBehaviour616>();
    // Init already asks for the take-over, while the unit's list is empty. The form can reach this
    // transformation only because the request knows who asked.
    starting->Init(&rat, game::RecordLookup::Find<game::ConditionRecord>(616));
    ASSERT_NE(starting->GetTransformRecord(), nullptr) << "the form, monster 1";
    const auto* started = dynamic_cast<const game::SidePatternBehaviour*>(controller.GetBehaviour());
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(starting->GetAiBehaviour().get(), started);
    EXPECT_EQ(look->GetAiBehaviour().get(), form);
    rat.ConditionBehaviours().push_back(starting);  // where the condition manager puts it once started
    // Showing the transformation also sets its form's side flag. It has to be in the unit's list
    // by now, since that is where a mode request looks for the form to switch.
    starting->SetDisplayVisible(true);
    EXPECT_TRUE(started->GetSideFlag()) << "its mode switched through the form it holds";
}

// Condition 506's out-of-turn turns: the take-over installs them over the kept behaviour; each turn is one
// basic attack on a unit able to act of the other side (the foe's on the member, the member's on the foe
// still standing), and nothing is posted once nobody is left to strike.
TEST_F(ConditionBehaviourChoiceTest, TheOutOfTurnAttacksStrikeAUnitAbleToActOfTheOtherSide) {
    game::ConditionTakeOverInstaller::Register();
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& gone = Foe(2);
    // The removed foe stays in the battle as a possible wrong target, next to the one still
    // standing.
    gone.SetRemoved(true);
    auto owned = std::make_unique<game::EnemyAiController>();
    game::EnemyAiController& controller = *owned;
    rat.SetController(std::move(owned));
    controller.Init(&rat, Roster());
    game::ConditionControlTakeOver::Install(rat, {game::TakeOverKind::kOutOfTurn, 0, true});
    ASSERT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::Condition506AiBehaviour)));

    // Drops whatever was posted while the controllers were set up, so that the count of 1 belongs
    // to the single Act call.
    posted.clear();
    controller.GetBehaviour()->Act();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted.front()->actor, &rat);
    EXPECT_EQ(posted.front()->targets, Units{&ada});

    // Bound by hand and given to no controller, since BuildAction needs only an owner and the
    // roster.
    const auto member = std::make_shared<game::Condition506AiBehaviour>();
    member->Init(&ada, Roster());
    // Repeated because one turn could miss the removed foe by luck: with an even pick between two
    // foes, eight turns in a row would all hit the standing one only once in 256 times.
    for (int turn = 0; turn < 8; ++turn) {
        const auto action = member->BuildAction();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->actor, &ada);
        EXPECT_EQ(action->targets, Units{&rat}) << "never the foe that is gone";
    }
    // Now both foes are removed. BuildAction answers null, and Act has to take that as "no turn"
    // instead of posting an empty action.
    rat.SetRemoved(true);
    EXPECT_EQ(member->BuildAction(), nullptr);
    posted.clear();
    member->Act();
    EXPECT_TRUE(posted.empty());
}

}  // namespace
