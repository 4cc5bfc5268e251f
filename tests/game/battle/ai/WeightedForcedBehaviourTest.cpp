/*
 * Checks two foe and party behaviours against small tables written by the fixture: one draws an
 * ability from weighted rows, the other forces attacks. Each test places units, may set the
 * battle's settings value or give condition 5, then calls Init and the turn methods and reads the
 * submitted actions from `posted`. Init can submit an action itself, so tests clear the list
 * wherever only a later step should count. The settings value has to be set before Init, because
 * the choice made there already depends on it.
 */
#include <gtest/gtest.h>

#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/ForcedAttackBehaviour.h"
#include "game/battle/ai/WeightedTableBehaviour.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using ai_test::Units;
using game::WeightedTableBehaviour;

// Membership: settings value 7 is in group 494, 9 in group 501. Pattern rows: group 37 weighs 1, 0 and 3
// (abilities 71, 72, 73), group 1 holds ability 74 and group 8 ability 75; group 44 only a zero weight;
// group 0 ability 76 (target kind 3), group 2 ability 77 (unknown). Foe 30's command group (int 38) 5 has a
// kind-9 trait, foe 31's group 6 kinds 9 and 10.
class WeightedForcedTest : public AiTest {
protected:
    void WriteTables() override {
        tables["table38"] = "header\n1,0,7,0,0,494,0,0,0,0,0,0,0\n2,0,9,0,0,501,0,0,0,0,0,0,0\n";
        // Columns two to four are group, ability and weight. Group 37 totals 1 + 0 + 3 = 4, the
        // range its draw uses. Row 8 puts ability 77 under group 38, and the fixture adds no
        // ability 77.
        tables["table60"] =
            "header\n1,37,71,1,0,0\n2,37,72,0,0,0\n3,37,73,3,0,0\n4,1,74,1,0,0\n5,8,75,2,0,0\n6,44,71,0,0,0\n"
            "7,0,76,1,0,0\n8,38,77,1,0,0\n";
        tables["table74"] = "header\n1,5,9\n2,6,9\n3,6,10\n";
        tables["enemy"] = "header\n" + party_test::Line<game::EnemyRecord>({{0, 30}, {38, 5}}) + "\n" +
                          party_test::Line<game::EnemyRecord>({{0, 31}, {38, 6}}) + "\n";
    }
    // Column 18 is the target kind: 1 draws an opponent and 3 a unit of the own side, so ability
    // 76 is the one drawn row that stays on the caster's side. Abilities 799 and 800 are reached
    // through command group traits, not through table60.
    std::map<int, std::map<int, std::int32_t>> Abilities() override {
        auto abilities = AiTest::Abilities();
        for (int id : {71, 72, 73, 74, 75})
            abilities[id] = {{0, id}, {4, 6}, {18, 1}};
        abilities[76] = {{0, 76}, {4, 6}, {18, 3}};
        for (int id : {799, 800})
            abilities[id] = {{0, id}, {4, 4}, {18, 3}};
        return abilities;
    }
};

TEST_F(WeightedForcedTest, PatternIds164To171PickTheirGroupByTheBattlesSettingsValue) {
    struct Case {
        int pattern, settings, group, code;
    };
    // The code is the pattern id less 160: 164 gives 4 and 171 gives 11. A settings value found in
    // the pattern's membership group picks one row group (164 with 7 gives 1), otherwise the other
    // (164 with 8 gives 37). Patterns 163 and 172 lie just outside the range and give 0 and 0.
    for (const Case& c : std::vector<Case>{{164, 7, 1, 4},
                                           {164, 8, 37, 4},
                                           {171, 9, 8, 11},
                                           {171, 7, 44, 11},
                                           {163, 7, 0, 0},
                                           {172, 9, 0, 0}}) {
        const auto [group, code] = WeightedTableBehaviour(c.pattern).GroupFor(c.settings);
        EXPECT_EQ(group, c.group) << c.pattern << " in " << c.settings;
        EXPECT_EQ(code, c.code) << c.pattern << " in " << c.settings;
    }
}

TEST_F(WeightedForcedTest, Weights1And0And3GiveTheRowsAQuarterNeverAndThreeQuarters) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    // Value 8 is in neither membership group, so pattern 164 uses group 37, the only group here
    // with several rows to draw from.
    game::BattleManager::Instance().SetSettingsValue(8);
    auto behaviour = std::make_shared<WeightedTableBehaviour>(164);
    behaviour->Init(&rat, Roster());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->kind, 1) << "installation chooses for the priority queue";
    // The roll is compared with running weight sums 1, 1 and 4. Roll 0 falls in the first row; the
    // zero weight row adds no width, so rolls 1 to 3 all reach ability 73.
    for (const auto& [roll, ability] : std::vector<std::pair<int, int>>{{0, 71}, {1, 73}, {2, 73}, {3, 73}}) {
        ai_test::NextRange(4, roll);
        behaviour->Act();
        EXPECT_EQ(FirstAbilityId(posted.back()), ability) << "roll " << roll;
        EXPECT_EQ(posted.back()->kind, 0);
        EXPECT_EQ(posted.back()->subKind, 4) << "the presentation code";
        EXPECT_EQ(posted.back()->targets, Units{&ada}) << "target kind 1: one opponent";
    }
}

TEST_F(WeightedForcedTest, KindsWithoutARuleFallToTheOwnSideAndNothingToDrawSubmitsNothing) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& wisp = Foe(2);
    WeightedTableBehaviour own(0);
    own.Init(&rat, Roster());
    ASSERT_EQ(posted.size(), 1u);
    ASSERT_EQ(posted[0]->targets.size(), 1u);
    // Either foe may be drawn, so only the side is checked, not the unit.
    EXPECT_FALSE(posted[0]->targets[0]->IsPartyUnit()) << "kind 3: one unit of the own side";

    game::BattleManager::Instance().SetSettingsValue(7);
    posted.clear();
    // Pattern 171 with value 7 leads to group 44, whose only row weighs 0, so the total to draw
    // from is 0.
    WeightedTableBehaviour zeroWeights(171);
    zeroWeights.Init(&rat, Roster());
    game::BattleManager::Instance().SetSettingsValue(0);
    WeightedTableBehaviour unknown(165);
    unknown.Init(&wisp, Roster());
    EXPECT_TRUE(posted.empty()) << "a group of zero weights, and an ability without a record, submit nothing";

    Give(ada, 5);
    game::BattleManager::Instance().SetSettingsValue(7);
    // Pattern 164 with value 7 leads to group 1 and ability 74, which has both a weight and a
    // record. The empty result therefore comes from the lack of targets alone.
    WeightedTableBehaviour struck(164);
    struck.Init(&rat, Roster());
    EXPECT_TRUE(posted.empty()) << "every opponent unable to act: kind 1 has nobody to draw";
}

TEST_F(WeightedForcedTest, AForcedPartyMemberOpensOnThePartyAndStrikesTheFoesOnItsTurn) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    auto forced = std::make_shared<game::ForcedAttackBehaviour>(0);
    // The three calls submit one action each, in this order: Init's opening is posted[0], ActAlt's
    // is posted[1] and the turn's strike is posted[2]. The first two land on the party even though
    // the unit belongs to it.
    forced->Init(&ada, Roster());
    forced->ActAlt();
    forced->Act();
    ASSERT_EQ(posted.size(), 3u);
    for (int i : {0, 1})
        EXPECT_TRUE(posted[i]->targets[0] == &ada || posted[i]->targets[0] == &brann) << i;
    EXPECT_EQ(posted[0]->kind, 2);
    EXPECT_EQ(posted[1]->kind, 0);
    EXPECT_EQ(posted[2]->targets, Units{&rat});
    EXPECT_EQ(FirstAbilityId(posted[2]), 1) << "the basic attack";

    posted.clear();
    // Mode 2 has no rule, so neither Init nor the two turn calls submit anything.
    auto unknownMode = std::make_shared<game::ForcedAttackBehaviour>(2);
    unknownMode->Init(&ada, Roster());
    unknownMode->Act();
    unknownMode->ActAlt();
    EXPECT_TRUE(posted.empty());
}

// The turn comes back every frame until the unit's order waits or plays: a replacement with nothing of the
// unit queued is dropped, so the turn's strike must be an order that waits, and a unit that cannot act
// orders nothing at all.
TEST_F(WeightedForcedTest, AForcedMembersTurnOrdersOneStrikeThatWaitsAndNoneWhileItCannotAct) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    auto forced = std::make_shared<game::ForcedAttackBehaviour>(0);
    forced->Init(&ada, Roster());
    posted.clear();
    forced->Act();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->kind, 0) << "nothing of the member is queued to replace";
    EXPECT_EQ(posted[0]->targets, Units{&rat});

    posted.clear();
    // The condition arrives after Init, so the ability to act has to be looked at on each turn and
    // not just at installation.
    Give(ada, 5);
    forced->Act();
    EXPECT_TRUE(posted.empty()) << "a member who cannot act orders nothing on its turn";
}

TEST_F(WeightedForcedTest, AForcedFoeStrikesWithTheAbilityItsCommandGroupsTraitsName) {
    Member(1, 1);
    game::EnemyBattleUnit& ninth = Foe(1, 50, data->Get<game::EnemyRecord>(30));
    game::EnemyBattleUnit& tenth = Foe(2, 50, data->Get<game::EnemyRecord>(31));
    game::EnemyBattleUnit& plain = Foe(3);
    // Enemy 30 goes through group 5 to kind 9 and ability 799. Enemy 31's group 6 holds kinds 9
    // and 10, and 10 wins, giving 800. A foe without such a trait falls back to ability 1.
    for (const auto& [unit, ability] :
         std::vector<std::pair<game::EnemyBattleUnit*, int>>{{&ninth, 799}, {&tenth, 800}, {&plain, 1}}) {
        posted.clear();
        game::ForcedAttackBehaviour(1).Init(unit, Roster());
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(FirstAbilityId(posted[0]), ability);
        EXPECT_FALSE(posted[0]->targets[0]->IsPartyUnit()) << "mode 1 opens on the foes' side";
    }
}

TEST_F(WeightedForcedTest, TheForcedTargetsFollowSideAndScope) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& wisp = Foe(2);
    game::ForcedAttackBehaviour forced(1);
    forced.Init(&rat, Roster());
    // The wisp cannot act from here on, yet it must still appear in the lists that cover the whole
    // own side.
    Give(wisp, 5);
    struct Case {
        int side, scope;
        Units targets;
    };
    // The acting unit is the rat, so its own side is the foes. Side 0 leaves the choice to the
    // scope: 4 gives the opponent, 2 the own side, 5 the rat alone and 9 everybody. Side 3 narrows
    // scope 2 from both foes to the rat.
    for (const Case& c : std::vector<Case>{{1, 7, {&ada}},
                                           {0, 4, {&ada}},
                                           {0, 2, {&rat, &wisp}},
                                           {3, 2, {&rat}},
                                           {0, 5, {&rat}},
                                           {0, 9, {&rat, &wisp, &ada}},
                                           {2, 8, {&ada}}}) {
        const auto command =
            master_test::MakeRecord<game::AbilityRecord>({{0, 900}, {7, c.side}, {18, c.scope}});
        EXPECT_EQ(forced.TargetsForCommand(*command), c.targets) << c.side << " " << c.scope;
    }
}

}  // namespace
