/*
 * Puts an idle behaviour, bound to one foe in the fixture's roster, through the calls that submit,
 * aim and rebuild battle actions. The tests place units, set conditions or the variant, and then
 * read the target list or the action the behaviour hands back; submitted actions travel through
 * the roster's action handler and gather in `posted`. Variant, random seed and roster are shared
 * state that the behaviour reads at the time of a call, so they are set before the call they
 * should affect.
 */
#include "game/battle/ai/AiBehaviourBase.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/IdleBehaviour.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using ai_test::Units;
using game::IdleBehaviour;

class AiBehaviourBaseTest : public AiTest {
protected:
    // An idle behaviour bound to the unit.
    std::shared_ptr<IdleBehaviour> BoundTo(game::BattleUnit& unit) {
        // Init supplies the owner and the roster; without it SubmitAction throws, as the unbound
        // behaviour in the first test shows.
        auto behaviour = std::make_shared<IdleBehaviour>();
        behaviour->Init(&unit, Roster());
        return behaviour;
    }
};

TEST_F(AiBehaviourBaseTest, SubmittingNotesTheCommandKindOrElevenForAnItemActionAndPostsTheAction) {
    game::EnemyBattleUnit& foe = Foe(1);
    game::PartyBattleUnit& ada = Member(1, 1);
    const auto behaviour = BoundTo(foe);
    EXPECT_EQ(behaviour->GetRecentCommandKind(), 0);

    // The noted kind is sticky and runs 0, 6, 11, 11 through this test: a command overwrites it,
    // an action with neither command nor item does not reset it.
    behaviour->SubmitAction(ActionOf(&foe, 72, {&ada}));
    EXPECT_EQ(behaviour->GetRecentCommandKind(), 6) << "int 4 of the first command";

    const auto useRecord = master_test::MakeRecord<game::ItemRecord>({{0, 5}});
    const auto itemRecord = master_test::MakeRecord<game::ContentRecord>({{0, 5}, {2, 1}});
    auto itemAction = std::make_shared<game::BattleAction>();
    itemAction->usedItems->push_back(std::make_shared<game::OwnedItem>(itemRecord.get(), useRecord.get(), 1));
    behaviour->SubmitAction(itemAction);
    EXPECT_EQ(behaviour->GetRecentCommandKind(), 11) << "an item action without commands";

    // An action with nothing in it is still posted, so the count below is 3: command 72, the item
    // and this one. The null action is dropped without a throw.
    behaviour->SubmitAction(std::make_shared<game::BattleAction>());
    EXPECT_EQ(behaviour->GetRecentCommandKind(), 11) << "neither: the kind stays";
    behaviour->SubmitAction(nullptr);
    EXPECT_EQ(posted.size(), 3u) << "every action but the missing one reached the roster";

    IdleBehaviour unbound;
    EXPECT_THROW(unbound.SubmitAction(std::make_shared<game::BattleAction>()), eng::NullReferenceException);
    // This empties the handler of the shared roster, so it has to follow the submissions that are
    // counted.
    game::BattleManager::Instance().GetRoster().SetActionHandler(nullptr);
    EXPECT_THROW(behaviour->SubmitAction(std::make_shared<game::BattleAction>()), eng::NullReferenceException)
        << "a roster without its handler would lose the action";
}

TEST_F(AiBehaviourBaseTest, AFoesTargetsFollowTheScopeAndAreNoneWhenNoPartyMemberCanBeTargeted) {
    game::EnemyBattleUnit& foe = Foe(1);
    game::EnemyBattleUnit& other = Foe(2);
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    const auto behaviour = BoundTo(foe);

    // The ids are the scope plus 40, so 42 has scope 2 and 56 scope 16. The lists are compared in
    // order: 49 puts the party before the foes.
    EXPECT_EQ(behaviour->TargetsForCommand(Ability(42)), (Units{&foe, &other})) << "scope 2: its own side";
    EXPECT_EQ(behaviour->TargetsForCommand(Ability(44)), (Units{&ada, &brann})) << "scope 4: the party";
    EXPECT_EQ(behaviour->TargetsForCommand(Ability(45)), (Units{&foe})) << "scope 5: itself";
    EXPECT_EQ(behaviour->TargetsForCommand(Ability(49)), (Units{&ada, &brann, &foe, &other}));
    // Either member may be the one picked, so just the size is checked.
    ASSERT_EQ(behaviour->TargetsForCommand(Ability(43)).size(), 1u) << "scope 3: one party member";

    Give(ada, 5);
    Give(brann, 90);
    EXPECT_EQ(behaviour->TargetsForCommand(Ability(43)), Units{}) << "nobody left to pick from";
    EXPECT_EQ(behaviour->TargetsForCommand(Ability(56)), Units{}) << "scope 16 without candidates";
    // A missing command throws even now that nobody can be targeted; the empty list is no answer
    // to null.
    EXPECT_THROW(behaviour->TargetsForCommand(nullptr), eng::NullReferenceException);
}

TEST_F(AiBehaviourBaseTest, InVariant6Command331HasNoTargetForAConfusedFoeAndCommand303AlsoTakesTheFallen) {
    RunAsVariant6();
    game::EnemyBattleUnit& foe = Foe(1);
    Foe(2);
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::PartyBattleUnit& cela = Member(3, 3);
    Give(brann, 5);
    const auto behaviour = BoundTo(foe);

    // The confused path is called directly, without a confusion condition on the foe. Since 303
    // finds a target among the same units, the empty list for 331 comes from the command itself.
    EXPECT_EQ(behaviour->TargetsForCommandConfused(Ability(331)), Units{});
    EXPECT_EQ(behaviour->TargetsForCommandConfused(Ability(303)).size(), 1u) << "another command has one";
    EXPECT_EQ(behaviour->FoeCandidates(Ability(303)), (Units{&ada, &cela, &brann}))
        << "the fallen after the ordinary candidates";
    EXPECT_EQ(behaviour->FoeCandidates(Ability(72)), (Units{&ada, &cela}));
    // The behaviour was bound under variant 6 and still loses Brann from the list here, so the
    // variant is read at each call and not kept from Init.
    RunAsVariant(0);
    EXPECT_EQ(behaviour->FoeCandidates(Ability(303)), (Units{&ada, &cela})) << "only in variant 6";
}

TEST_F(AiBehaviourBaseTest, AConfusedFoeAmongMoreThanFiveAbleFoesDrawsFromTheFirstFive) {
    std::vector<game::EnemyBattleUnit*> foes;
    for (int slot = 1; slot <= 7; ++slot)
        foes.push_back(&Foe(slot));
    Member(1, 1);
    const auto behaviour = BoundTo(*foes[0]);
    for (int seed = 0; seed < 30; ++seed) {
        // Seeding makes a failing draw repeatable. An even draw over seven foes would miss the
        // last two in 30 seeds with a chance of about (5/7)^30, or 0.00004.
        eng::Random::InitState(seed);
        const Units drawn = behaviour->TargetsForCommandConfused(Ability(43));
        ASSERT_EQ(drawn.size(), 1u) << "only five positions have a weight; the draw never fails";
        EXPECT_NE(drawn.front(), foes[5]);
        EXPECT_NE(drawn.front(), foes[6]);
    }
}

TEST_F(AiBehaviourBaseTest, RetargetingKeepsAnActionTheCommandCheckAcceptsAndOtherwiseStrikesTheFallbackFoe) {
    game::EnemyBattleUnit& foe = Foe(1);
    game::PartyBattleUnit& ada = Member(1, 1);
    const auto behaviour = BoundTo(foe);

    const auto kept = ActionOf(&foe, 72, {&ada});
    ada.SetRemoved(true);
    EXPECT_EQ(behaviour->RetargetToLivingFoe(kept), kept) << "kind 6 of a foe: kept, gone target or not";
    // Ada has to be back before the next call, which expects her as the target of the rebuilt
    // attack.
    ada.SetRemoved(false);

    const auto attack = ActionOf(&foe, 1, {&ada});
    const auto rebuilt = behaviour->RetargetToLivingFoe(attack);
    ASSERT_NE(rebuilt, attack) << "a kind-4 command is rebuilt";
    EXPECT_EQ(rebuilt->kind, 0);
    EXPECT_EQ(rebuilt->targets, Units{&ada}) << "its one target stands on the other side";
    EXPECT_EQ(FirstAbilityId(rebuilt), 1);
    EXPECT_EQ(rebuilt->sourceRecord, Command(1)) << "a basic attack";

    // Command 72 was kept for the foe but is rebuilt here, so the actor's side counts as well as
    // the command's kind. The fallback is also chosen by the actor, Ada, although the behaviour
    // belongs to the foe.
    const auto partyAction = ActionOf(&ada, 72, {&ada});
    const auto partyRebuilt = behaviour->RetargetToLivingFoe(partyAction);
    ASSERT_NE(partyRebuilt, nullptr);
    EXPECT_EQ(partyRebuilt->targets, Units{&foe}) << "a party actor's fallback is a living foe";
    EXPECT_THROW(behaviour->RetargetToLivingFoe(nullptr), eng::NullReferenceException);
}

}  // namespace
