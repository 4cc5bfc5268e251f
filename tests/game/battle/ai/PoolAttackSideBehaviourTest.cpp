/*
 * Holds three battle AI behaviours to the actions they submit: the random pool, the random attack
 * and the side command. The fixture writes the records they read, Bound installs a behaviour on a
 * unit, and submitted actions arrive in posted, where the tests read kind, ability and targets.
 * Installing a behaviour that acts already submits an action of kind 2, so a test either checks
 * that entry or clears posted first. Where a draw matters, the seed or the next result is fixed,
 * or a side has one unit so that the draw has one outcome.
 */
#include <gtest/gtest.h>

#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/RandomAttackBehaviour.h"
#include "game/battle/ai/RandomPoolBehaviour.h"
#include "game/battle/ai/SideCommandBehaviour.h"
#include "game/data/master/IdPairRecord.h"

namespace {

using ai_test::Units;

// The act pool {60, 60, 60}; abilities 60 (magic of class 1, one foe), 65 (class 2, target kind 5) and 66
// (class 1, target kind 4, never taken on a command turn). Foe record 275 counts twice in the score.
class PoolAttackSideTest : public AiTest {
protected:
    // The pool rows are appended, which keeps whatever table79 held; the enemy table is replaced
    // whole, so 275 and 276 are its records.
    void WriteTables() override {
        tables["table79"] += "4401,44,60,0,0\n4402,44,60,0,0\n4403,44,60,0,0\n";
        tables["enemy"] = "header\n" + party_test::Line<game::EnemyRecord>({{0, 275}}) + "\n" +
                          party_test::Line<game::EnemyRecord>({{0, 276}}) + "\n";
    }
    std::map<int, std::map<int, std::int32_t>> Abilities() override {
        auto abilities = AiTest::Abilities();
        // Column 4 is the class, 7 the nature and 18 the target kind. Assigning the whole map
        // drops any columns the base gave the same id.
        abilities[60] = {{0, 60}, {4, 1}, {7, 1}, {18, 1}};
        abilities[65] = {{0, 65}, {4, 2}, {7, 0}, {18, 5}};
        abilities[66] = {{0, 66}, {4, 1}, {7, 1}, {18, 4}};
        return abilities;
    }
    // Init submits the opening action before this returns, and posted is left as it is, so the
    // caller finds that action as the newest entry.
    template <class B, class... Args>
    std::shared_ptr<B> Bound(game::BattleUnit& unit, Args... args) {
        auto behaviour = std::make_shared<B>(args...);
        behaviour->Init(&unit, Roster());
        return behaviour;
    }
};

TEST_F(PoolAttackSideTest, ThePoolCountersOneAttackInThreeFromTheOtherSideWithAbility1AtTheAttacker) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    auto pool = Bound<game::RandomPoolBehaviour>(ada);
    ASSERT_EQ(posted.size(), 1u) << "an opening pool action";
    EXPECT_EQ(posted[0]->kind, 2);
    EXPECT_EQ(FirstAbilityId(posted[0]), 60);
    EXPECT_EQ(posted[0]->targets, Units{&rat});

    int expected = 0;
    // A balance: each seed whose draw out of 3 gives 2 adds one and each counter takes one off, so
    // equal totals over the 60 seeds end at 0.
    for (int seed = 0; seed < 60; ++seed) {
        eng::Random::InitState(seed);
        expected += game::RandomUtil::Range(3) == 2 ? 1 : 0;
        // The test's own draw has moved the generator on. Seeding again gives the behaviour the
        // same first draw that was just predicted.
        eng::Random::InitState(seed);
        posted.clear();
        pool->OnHitA({&ada}, &rat, nullptr, nullptr);
        if (posted.empty())
            continue;
        --expected;
        EXPECT_EQ(FirstAbilityId(posted[0]), 1);
        EXPECT_EQ(posted[0]->targets, Units{&rat});
        EXPECT_EQ(posted[0]->kind, 1);
    }
    EXPECT_EQ(expected, 0) << "exactly the draws of the third place counter";
    posted.clear();
    for (int seed = 0; seed < 30; ++seed) {
        eng::Random::InitState(seed);
        pool->OnHitA({&ada}, &brann, nullptr, nullptr);
    }
    EXPECT_TRUE(posted.empty()) << "a party member's blow is never answered";
}

TEST_F(PoolAttackSideTest, TheSidesSwapForASideSwappedUnitButNotForOneHolding12And630) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& wisp = Foe(2);
    // The swap has to be in place before Bound, since the opening strike picks its target during
    // Init.
    Give(rat, 12);
    for (int seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
        posted.clear();
        Bound<game::RandomAttackBehaviour>(rat);
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0]->kind, 2);
        EXPECT_TRUE(posted[0]->targets[0] == &rat || posted[0]->targets[0] == &wisp) << "a side-swapped foe";
    }
    // Give adds to what the rat holds, so 12 is still there. With both, the strike goes back to
    // the party, whose one member makes an exact target list possible.
    Give(rat, 630);
    posted.clear();
    auto attack = Bound<game::RandomAttackBehaviour>(rat);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->targets, Units{&ada}) << "12 and 630 together: not side-swapped";
    attack->Act();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1]->kind, 0);

    posted.clear();
    Bound<game::RandomPoolBehaviour>(rat);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->targets, Units{&ada});
}

TEST_F(PoolAttackSideTest, TheScoreCountsAsItsToggleAndTheBuildVariantSay) {
    game::EnemyBattleUnit& doubled = Foe(1, 50, data->Get<game::EnemyRecord>(275));
    game::EnemyBattleUnit& plain = Foe(2, 50, data->Get<game::EnemyRecord>(276));
    game::RandomAttackBehaviour attack;
    EXPECT_TRUE(attack.GetFlagE());
    EXPECT_TRUE(attack.GetScoreToggle());
    attack.AddScore(5, nullptr);
    EXPECT_EQ(attack.GetScore(), 5) << "no unit: always added";
    attack.AddScore(5, &doubled);
    EXPECT_EQ(attack.GetScore(), 5) << "a unit outside variant 6: nothing";
    RunAsVariant6();
    struct Step {
        const game::BattleUnit* unit;
        int score;
        bool toggle;
    };
    // The total starts at the 5 left from above. The plain foe finds the toggle true and adds
    // nothing; the doubled one adds 2 x 5 = 10, giving 15, and turns the toggle false; the next
    // plain call adds 5, giving 20, and turns it true again, so the last one adds nothing.
    for (const Step& step : std::vector<Step>{
             {&plain, 5, true}, {&doubled, 15, false}, {&plain, 20, true}, {&plain, 20, true}}) {
        attack.AddScore(5, step.unit);
        EXPECT_EQ(attack.GetScore(), step.score);
        EXPECT_EQ(attack.GetScoreToggle(), step.toggle);
    }
}

TEST_F(PoolAttackSideTest, FlagCMarksADisabledOwnerWithoutABlockingConditionAndResetClearsIt) {
    Member(1, 1);
    // Apart from their slots the two foes differ in condition 11 alone, so a different flag C can
    // come from nothing else.
    game::EnemyBattleUnit& fallen = Foe(1, 0);
    game::EnemyBattleUnit& sleeper = Foe(2, 0);
    Give(sleeper, 11);
    auto marked = Bound<game::RandomAttackBehaviour>(fallen);
    auto blocked = Bound<game::RandomAttackBehaviour>(sleeper);
    marked->OnResult({}, nullptr, nullptr, nullptr);
    blocked->OnResult({}, nullptr, nullptr, nullptr);
    EXPECT_TRUE(marked->GetFlagC());
    EXPECT_FALSE(blocked->GetFlagC()) << "condition 11 is a blocking one";
    // H is set by hand so that Reset has something to clear; E is already true on a new behaviour.
    marked->SetFlagH(true);
    marked->Reset();
    EXPECT_FALSE(marked->GetFlagC());
    EXPECT_FALSE(marked->GetFlagH());
    EXPECT_TRUE(marked->GetFlagE()) << "E survives a reset";
}

TEST_F(PoolAttackSideTest, AnAbilityUsesTheGivenTargetsTheUsualOnesOrWhileSideSwappedTheConfusedOnes) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& wisp = Foe(2);
    auto attack = Bound<game::RandomAttackBehaviour>(rat);
    posted.clear();
    // The wisp stands on the actor's own side, where target kind 4 would not lead, so finding it
    // in posted[0] shows that a given list overrides the ability's targeting.
    const Units given{&wisp};
    attack->UseAbility(66, &given, 0);
    attack->UseAbility(66, nullptr, 1);
    attack->UseAbility(999, nullptr, 0);
    ASSERT_EQ(posted.size(), 2u) << "an ability without a record submits nothing";
    EXPECT_EQ(posted[0]->targets, given);
    EXPECT_EQ(posted[1]->targets, Units{&ada}) << "target kind 4 from a foe's point of view: the party";
    EXPECT_EQ(posted[1]->kind, 1);
    Give(rat, 12);
    attack->UseAbility(66, &given, 0);
    ASSERT_EQ(posted.size(), 3u);
    // The behaviour is asked for the expected list, so this holds UseAbility to
    // TargetsForCommandConfused and does not say who those targets are.
    EXPECT_EQ(posted[2]->targets, attack->TargetsForCommandConfused(Ability(66)))
        << "side-swapped: the confused targets, whatever is given";
}

TEST_F(PoolAttackSideTest, TheSideCommandStrikesItsSidesAndSide2NeverActs) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    auto side = Bound<game::SideCommandBehaviour>(ada, 0);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->targets, Units{&ada}) << "installation strikes the own side";
    EXPECT_EQ(posted[0]->kind, 2);
    side->Act();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1]->targets, Units{&rat});

    posted.clear();
    // posted is cleared before this Bound, so the silence asserted below covers the installation
    // as well as both turns.
    auto idle = Bound<game::SideCommandBehaviour>(ada, 2);
    idle->Act();
    idle->ActAlt();
    EXPECT_TRUE(posted.empty());
}

TEST_F(PoolAttackSideTest, TheSideCommandsTargetsHaveNoRuleForKind5AndFollowTheSideForKind1) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& wisp = Foe(2);
    auto forParty = Bound<game::SideCommandBehaviour>(ada, 0);
    auto forFoes = Bound<game::SideCommandBehaviour>(rat, 1);
    for (int seed = 0; seed < 20; ++seed) {
        eng::Random::InitState(seed);
        const Units alone = forParty->ChooseTargets(*Ability(65));
        ASSERT_EQ(alone.size(), 1u) << "kind 5: one unit of the side list, not the owner by rule";
        EXPECT_TRUE(alone[0] == &ada || alone[0] == &brann);
        const Units ownFoe = forFoes->ChooseTargets(*Ability(65));
        ASSERT_EQ(ownFoe.size(), 1u);
        EXPECT_TRUE(ownFoe[0] == &rat || ownFoe[0] == &wisp) << "nature 0 for side 1: a foe";
        const Units struck = forParty->ChooseTargets(*Ability(60));
        ASSERT_EQ(struck.size(), 1u);
        EXPECT_FALSE(struck[0]->IsPartyUnit()) << "nature 1 for side 0: a foe";
    }
    EXPECT_EQ(forParty->ChooseTargets(*Ability(66)), (Units{&rat, &wisp}));
}

TEST_F(PoolAttackSideTest, TheCommandTurnUsesAnAffordableOwnAbilityOnHalfTheDrawsElseStrikesTheParty) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    // The character owns both abilities, so 66 stays out of the turn because of its target kind
    // and not because it is lacking.
    for (int id : {60, 66})
        ada.GetCharacter()->Pairs().push_back(std::make_shared<game::IdPairRecord>(Ability(id), nullptr, 0));
    auto side = Bound<game::SideCommandBehaviour>(ada, 0);
    for (int roll : {0, 1}) {
        // Fixes the coming draw out of 2: 1 leads to an own ability, 0 to the basic attack. It is
        // set before each turn, as the turn makes the draw.
        ai_test::NextRange(2, roll);
        posted.clear();
        side->ActAlt();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0]->kind, 0);
        if (roll == 1) {
            EXPECT_EQ(FirstAbilityId(posted[0]), 60) << "66 (target kind 4) is never taken";
            EXPECT_EQ(posted[0]->targets, Units{&rat});
        } else {
            EXPECT_EQ(posted[0]->sourceRecord, Command(1));
            EXPECT_EQ(posted[0]->targets, Units{&ada}) << "the basic attack on the party list";
        }
    }
}

}  // namespace
