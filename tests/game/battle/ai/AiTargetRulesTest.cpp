/*
 * Checks how an AI user's targets and counter actions are chosen, by calling the static functions
 * of AiTargetRules on a small roster and comparing unit pointers. Each test puts units on the
 * shared BattleManager roster through Member and Foe, then sets the conditions, formation kind or
 * random seed that the rule reads. The rules take their state from there as well as from their
 * arguments, so the setup has to come before the call. Random rules are pinned by seeding: either
 * one exact roll is forced, or a run of seeds must all agree.
 */
#include "game/battle/ai/AiTargetRules.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using ai_test::Units;
using game::AiTargetRules;

class AiTargetRulesTest : public AiTest {};

// The side is relative to the user: for Ada side 0 means the foes and side 1 the party, while for
// the rat side 0 is the party. Scopes 2 and 4 disregard it, as their rows show by passing the
// opposite side.
TEST_F(AiTargetRulesTest, ResolvingFollowsTheScopeFromTheUsersSide) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& other = Foe(2);
    // `current` is the target already held and `afresh` asks for a new choice instead. Without
    // `afresh`, a current target on the wrong side is replaced by the first unit of the right one.
    struct Case {
        int side, scope;
        bool afresh, random;
        Units current;
        Units expected;
        const char* what;
    };
    const std::vector<Case> cases{
        {0, 1, true, false, {&rat}, {&ada}, "scope 1 afresh: the user"},
        {0, 1, false, false, {&brann}, {&brann}, "scope 1: the current target of the user's side"},
        {0, 1, false, false, {&rat}, {&ada}, "scope 1: a foe as current target gives the first ally"},
        {0, 2, false, false, {}, {&ada, &brann}, "scope 2: the allies"},
        {1, 4, false, false, {}, {&rat, &other}, "scope 4: the foes, whatever the side"},
        {0, 9, false, false, {}, {&ada, &brann, &rat, &other}, "scope 9: allies then foes"},
        {0, 5, false, false, {&rat}, {&ada}, "scope 5: the user"},
        {0, 3, false, false, {&other}, {&other}, "single foe: the current one"},
        {0, 3, false, false, {&brann}, {&rat}, "single foe: an ally as current gives the first foe"},
        {1, 3, false, false, {&rat}, {&ada}, "single ally: a foe as current gives the first ally"},
        {1, 3, true, false, {}, {&ada}, "afresh among party allies: the user itself"},
        {0, 12, true, false, {}, {&rat}, "scope 12 afresh: the first of the primary side"},
        {0, 12, false, false, {&other}, {&other}, "scope 12: the current target"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AiTargetRules::ResolveTargets(c.side, c.scope, &ada, c.current, c.afresh, c.random, false),
                  c.expected)
            << c.what;
    // The same side and scope as the single foe rows, but with the rat as user the primary side is
    // the party, hence Ada.
    EXPECT_EQ(AiTargetRules::ResolveTargets(0, 3, &rat, {}, true, false, false), Units{&ada})
        << "afresh for a foe among foes: the first of the primary side";
    EXPECT_EQ(AiTargetRules::ResolveTargets(1, 3, &rat, {}, true, false, false), Units{&rat})
        << "afresh for a foe among its allies: itself";
    // The user decides which side is which, so a null user throws instead of giving an empty list.
    EXPECT_THROW(AiTargetRules::ResolveTargets(0, 3, nullptr, {}, true, false, false),
                 eng::NullReferenceException);
}

TEST_F(AiTargetRulesTest, AUsableItemIsAimedByTheSideAndScopeOfItsUseRecord) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 1}, {2, 1}});
    // Side 1 (the party's) in int 3 and scope 2 (every ally) in int 9; int 7 and int 18 say otherwise,
    // and are not the item's target columns.
    const auto wholeParty =
        master_test::MakeRecord<game::ItemRecord>({{0, 1}, {3, 1}, {7, 3}, {9, 2}, {18, 4}});
    const auto oneAlly = master_test::MakeRecord<game::ItemRecord>({{0, 1}, {3, 1}});
    // Int 3 is 3 here, and any unit of the party's side would be wrong. Brann is passed as the
    // current target below to show that he is dropped for the first foe.
    const auto oneFoe = master_test::MakeRecord<game::ItemRecord>({{0, 1}, {3, 3}});
    EXPECT_EQ(AiTargetRules::TargetsForItemSource(game::OwnedItem(content.get(), wholeParty.get(), 1), &ada,
                                                  {}, false, false),
              (Units{&ada, &brann}));
    EXPECT_EQ(AiTargetRules::TargetsForItemSource(game::OwnedItem(content.get(), oneAlly.get(), 1), &ada,
                                                  {&brann}, false, false),
              Units{&brann})
        << "one ally: the current target of the party's side";
    EXPECT_EQ(AiTargetRules::TargetsForItemSource(game::OwnedItem(content.get(), oneFoe.get(), 1), &ada,
                                                  {&brann}, false, false),
              Units{&rat})
        << "another side: a foe";
}

TEST_F(AiTargetRulesTest, WithEveryFoeUnableScope4GivesTheFirstFoeOrTheUserForAKind16Command) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& other = Foe(2);
    // The two foes are unable in different ways: condition 5 has mark 1 and condition 90 has mark
    // 3. Both must count as unable for the fallback below to be reached.
    Give(rat, 5);
    Give(other, 90);
    EXPECT_EQ(AiTargetRules::ResolveTargets(0, 4, &ada, {}, false, false, false), Units{&rat});
    EXPECT_EQ(AiTargetRules::ResolveTargets(0, 4, &ada, {}, false, false, true), Units{&ada});
    // The roster holds plain pointers and the fixture owns the units, so clearing the list leaves
    // `rat` and `other` alive.
    game::BattleManager::Instance().GetRoster().EnemyUnits().clear();
    EXPECT_EQ(AiTargetRules::ResolveTargets(0, 4, &ada, {}, false, false, false), Units{})
        << "no foe at all: none, never an index into an empty list";
}

TEST_F(AiTargetRulesTest, Scope12DrawsFromThePrimarySideWithoutTheUserAndGivesNoneWhenOnlyTheUserIsThere) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    // This foe is never expected; it is there so that a draw from the wrong side would show.
    Foe(1);
    // With Ada wrongly in the pool, a fair draw between two would pick her in about half of the
    // seeds, so twenty agreeing results rule that out in practice.
    for (int seed = 0; seed < 20; ++seed) {
        eng::Random::InitState(seed);
        EXPECT_EQ(AiTargetRules::ResolveTargets(1, 12, &ada, {}, true, true, false), Units{&brann});
    }
    // A removed unit leaves the pool, so only Ada is left, and she is not used as a fallback.
    brann.SetRemoved(true);
    EXPECT_EQ(AiTargetRules::ResolveTargets(1, 12, &ada, {}, true, true, false), Units{});
}

TEST_F(AiTargetRulesTest, TheSplitFormationsKeepTheCandidatesOfTheReferenceUnitsGroup) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& foe = Foe(1);
    game::EnemyBattleUnit& a = Foe(2);
    game::EnemyBattleUnit& b = Foe(3);
    game::PartyBattleUnit& brann = Member(2, 2);
    a.SetFormationGroup(1);
    b.SetFormationGroup(2);
    brann.SetFormationGroup(2);
    game::BattleManager& battle = game::BattleManager::Instance();

    battle.SetFormationKind(5);
    // With no preferred unit the group of the first candidate is kept: {a, b} gives a here, and
    // {b, a} gives b in kind 4 below. A preferred unit overrides that order.
    EXPECT_EQ(AiTargetRules::FilterByFormationRow(&foe, {}, {&a, &b}), Units{&a}) << "kind 5, a foe user";
    EXPECT_EQ(AiTargetRules::FilterByFormationRow(&foe, {&b}, {&a, &b}), Units{&b})
        << "the preferred unit's group";
    EXPECT_EQ(AiTargetRules::FilterByFormationRow(&ada, {}, {&a, &b}), (Units{&a, &b}))
        << "a party user in kind 5";
    // Kind 4 swaps the roles of kind 5: the party user's candidates are now narrowed and the foe's
    // are not, until the foe holds 515.
    battle.SetFormationKind(4);
    EXPECT_EQ(AiTargetRules::FilterByFormationRow(&ada, {}, {&b, &a}), Units{&b}) << "kind 4, a party user";
    EXPECT_EQ(AiTargetRules::FilterByFormationRow(&foe, {}, {&a, &b}), (Units{&a, &b})) << "a foe in kind 4";
    Give(foe, 515);
    EXPECT_EQ(AiTargetRules::FilterByFormationRow(&foe, {}, {&a, &b}), Units{&a})
        << "a foe holding 515 in kind 4";
    EXPECT_EQ(AiTargetRules::FilterByFormationRow(&foe, {}, {}), Units{});
    // The queue's scope-16 retargeting asks this routine once it is registered.
    battle.SetFormationKind(5);
    // Kind 5 has to be back in force before the seam is asked, since in kind 4 Ada's list would be
    // cut to one group.
    AiTargetRules::Register();
    EXPECT_EQ(game::BattleLoopSeams::Scope16Targets(ada, {&a, &b}), (Units{&a, &b}))
        << "both, where the battle's own draw would give one";
}

TEST_F(AiTargetRulesTest, TheBasicCounterNeverComesAsNoUnitMayCounter) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    for (int seed = 0; seed < 20; ++seed) {
        eng::Random::InitState(seed);
        EXPECT_EQ(AiTargetRules::TryCounterAttack(&ada, &rat), nullptr);
    }
}

TEST_F(AiTargetRulesTest, ADefenderHolding613CountersAnAttackerOfTheOtherSideOnRolls0To74) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    // The attacker comes first and the defender second; the defender becomes the actor of the
    // counter.
    EXPECT_EQ(AiTargetRules::TryCondition613Counter(&rat, &ada), nullptr) << "without 613";
    Give(ada, 613);
    // The rolls sit on both sides of the limit: 74 still counters and 75 does not, which makes 75
    // chances in 100.
    for (const auto& [roll, counters] :
         std::vector<std::pair<int, bool>>{{0, true}, {74, true}, {75, false}, {99, false}}) {
        // Seeds anew for each roll, directly before the call, because the forced value holds only
        // for the next draw.
        ai_test::NextRange(100, roll);
        const auto counter = AiTargetRules::TryCondition613Counter(&rat, &ada);
        // An ASSERT, so that a wrong null ends the test before the counter is dereferenced below.
        ASSERT_EQ(counter != nullptr, counters) << "roll " << roll;
        if (counter == nullptr)
            continue;
        EXPECT_EQ(counter->kind, 1);
        EXPECT_TRUE(counter->counter);
        EXPECT_EQ(counter->actor, &ada);
        EXPECT_EQ(counter->targets, Units{&rat});
        EXPECT_EQ(FirstAbilityId(counter), 1) << "a basic attack";
    }
    // Roll 0 would counter a foe, so the null below can only come from the attacker being on Ada's
    // side.
    ai_test::NextRange(100, 0);
    EXPECT_EQ(AiTargetRules::TryCondition613Counter(&brann, &ada), nullptr) << "the same side never";
}

TEST_F(AiTargetRulesTest, InVariant6AUnitHolding626AnswersACounteredCommandOnceWithCommand261) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    Give(ada, 626);
    // The category is looked up by the ability's kind in table87, which has rows for kinds 4 and 6
    // only; ability 2 is of kind 2 and so gets no reaction.
    const game::MasterRecord* bite = Ability(1);  // kind 4: category 1
    // The refused calls come before the successful one on purpose: they must leave 626 on Ada, or
    // the reaction below would be null.
    EXPECT_EQ(AiTargetRules::TryCondition626Reaction(&rat, &ada, bite), nullptr) << "only in variant 6";
    RunAsVariant6();
    EXPECT_EQ(AiTargetRules::TryCondition626Reaction(&rat, &ada, Ability(2)), nullptr)
        << "category of kind 2: none";
    const auto reaction = AiTargetRules::TryCondition626Reaction(&rat, &ada, bite);
    ASSERT_NE(reaction, nullptr);
    EXPECT_EQ(reaction->kind, 10);
    EXPECT_EQ(reaction->actor, &ada);
    EXPECT_EQ(reaction->targets, Units{&rat});
    EXPECT_EQ(FirstAbilityId(reaction), 261);
    EXPECT_FALSE(game::BattleUtility::HasCondition(ada.GetParameters()->Conditions(), 626)) << "used up";
    EXPECT_EQ(AiTargetRules::TryCondition626Reaction(&rat, &ada, bite), nullptr)
        << "so the next hit gets none";
}

TEST_F(AiTargetRulesTest, TheCommandInputGateAsksTheInputSwitchTheBattleSystemAndTheCommandWindow) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    // Install stores callbacks that point at this object, so it must stay alive for as long as the
    // gate may ask them.
    ai_test::RecordingHost menu;
    menu.Install();
    auto system = std::make_shared<ai_test::TestTimeSystem>();
    game::BattleManager::Instance().SetBattleSystem(system);

    EXPECT_TRUE(AiTargetRules::CanTakeCommandInput(ada));
    EXPECT_EQ(system->readied, Units{&ada}) << "the battle system hears of the unit first";
    // From here one condition is broken at a time and then restored, so that each refusal has a
    // single cause.
    system->first = false;
    EXPECT_FALSE(AiTargetRules::CanTakeCommandInput(ada)) << "another unit is first in line";
    system->first = true;
    menu.view = &ada;
    EXPECT_FALSE(AiTargetRules::CanTakeCommandInput(ada)) << "a command window is showing";
    menu.view = nullptr;
    game::BattleCommandFlow::SetInputEnabled(false);
    EXPECT_FALSE(AiTargetRules::CanTakeCommandInput(ada));
    // Input is still switched off here, so a plain refusal would return false; the throw shows
    // that a foe is rejected before that answer is given.
    EXPECT_THROW(AiTargetRules::CanTakeCommandInput(rat), eng::InvalidOperationException);
}

}  // namespace
