/*
 * Checks how the random command behaviour turns a unit's turn into actions: which commands and
 * abilities are candidates, whom the result strikes, and whether it is posted or written into a
 * waiting action. Fighter gives a character its number, commands and abilities, Bound installs the
 * behaviour and drops the opening strike, and posted then shows what a call submitted. Candidates
 * are what the character owns cut down by a table, so several tests leave one candidate over and
 * repeat it over seeds. Others place a time system, a queued action or a chooser in singletons,
 * which the behaviour then consults.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/battle/ai/ActionProviderHolder.h"
#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/RandomCommandBehaviour.h"
#include "game/data/master/IdPairRecord.h"

namespace {

using ai_test::Units;
using game::RandomCommandBehaviour;

// The command tables: A {1, 14, 31, 26, 5, 3}, B {5, 14}; the ability table {60, 61, 62, 63}. Menu commands
// (int 8 their ability): 1 the attack, 3 (int 11 5, int 12 53: refused under 607), 5 (ability 60), 7 the
// magic command and 31 the double command (link key 5, the magic abilities), 14 the item command, 26 (needs
// 607). Abilities 60 and 61 are magic (class 1 and 2) aimed at one foe, 62 of class 6, 83 the excluded one;
// 64 costs 30 MP.
class RandomCommandTest : public AiTest {
protected:
    void WriteTables() override {
        using party_test::Line;
        // The second column groups the rows: 41 is table A, 42 table B and 43 the ability table,
        // which holds 60, 61, 64 and 83. Ability 62 has no row, and the test of number 14 relies
        // on that.
        tables["table79"] +=
            "4101,41,1,0,0\n4102,41,14,0,0\n4103,41,31,0,0\n4104,41,26,0,0\n4105,41,5,0,0\n4106,41,3,0,0\n"
            "4201,42,5,0,0\n4202,42,14,0,0\n"
            "4301,43,60,0,0\n4302,43,61,0,0\n4303,43,64,0,0\n4304,43,83,0,0\n";
        // The 5 in the second column is the link key that commands 7 and 31 carry in their int 7;
        // the third column holds 1, 2 and 6, the classes of abilities 60, 61 and 62.
        tables["table80"] = "header\n1,5,1,0,0\n2,5,2,0,0\n3,5,6,0,0\n";
        std::string commands = "header\n";
        for (const std::map<int, std::int32_t>& columns :
             std::vector<std::map<int, std::int32_t>>{{{0, 1}, {8, 1}},
                                                      {{0, 3}, {8, 1}, {11, 5}, {12, 53}},
                                                      {{0, 5}, {8, 60}},
                                                      {{0, 7}, {1, 99}, {7, 5}},
                                                      {{0, 14}},
                                                      {{0, 26}, {8, 61}},
                                                      {{0, 31}, {1, 99}, {7, 5}},
                                                      {{0, 40}, {8, 65}}})
            commands += Line<game::CommandRecord>(columns) + "\n";
        tables["command"] = commands;
    }
    std::map<int, std::map<int, std::int32_t>> Abilities() override {
        auto abilities = AiTest::Abilities();
        // Column 4 is the class, 7 the nature, 8 the MP cost and 18 the target kind.
        abilities[60] = {{0, 60}, {4, 1}, {7, 1}, {18, 1}};
        abilities[61] = {{0, 61}, {4, 2}, {7, 1}, {18, 1}};
        abilities[62] = {{0, 62}, {4, 6}, {7, 1}, {18, 1}};
        abilities[64] = {{0, 64}, {4, 1}, {7, 1}, {8, 30}, {18, 1}};
        abilities[83] = {{0, 83}, {4, 1}, {7, 1}, {18, 1}};
        // Command 40's effect needs more than one target (target rule 12).
        abilities[65] = {{0, 65}, {4, 1}, {7, 1}, {18, 12}};
        return abilities;
    }

    // A party member whose character has the number, the commands and the abilities given.
    game::PartyBattleUnit& Fighter(int characterNumber, int slot, const std::vector<int>& commandIds,
                                   const std::vector<int>& abilityIds = {}) {
        game::PartyBattleUnit& unit = Member(slot, slot);
        game::OwnedCharacter& character = *unit.GetCharacter();
        // The behaviour's special cases go by this number, so it is set apart from the slot:
        // Fighter(13, 1, {5}) is number 13 in slot 1.
        character.SaveBlock().CharacterId = characterNumber;
        character.LinkedRecords().clear();
        for (int id : commandIds)
            character.LinkedRecords().push_back(Command(id));
        for (int id : abilityIds)
            character.Pairs().push_back(std::make_shared<game::IdPairRecord>(Ability(id), nullptr, 0));
        return unit;
    }
    std::shared_ptr<RandomCommandBehaviour> Bound(game::BattleUnit& unit, int side) {
        auto behaviour = std::make_shared<RandomCommandBehaviour>(side);
        behaviour->Init(&unit, Roster());
        // Dropping what Init submitted lets the tests count from the first call they make. A test
        // about Init itself has to install the behaviour without this helper.
        posted.clear();
        return behaviour;
    }
};

TEST_F(RandomCommandTest, ACharacterOfNumber13LackingCommand1MayDrawItAndAnotherMayNot) {
    game::PartyBattleUnit& thirteen = Fighter(13, 1, {5});
    game::PartyBattleUnit& other = Fighter(2, 2, {5});
    game::EnemyBattleUnit& rat = Foe(1);
    // The candidates are [5, 1] for number 13: draw 1 takes the added attack command.
    ai_test::NextRange(2, 1);
    Bound(thirteen, 0)->ChooseCommand();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->sourceRecord, Command(1));
    EXPECT_EQ(FirstAbilityId(posted[0]), 1);
    // Ability 1 is of nature 0: one unit of the own side, the party (absolute type 1).
    EXPECT_EQ(posted[0]->targetType, game::BattleAction::kOnePartyUnit);
    ASSERT_EQ(posted[0]->targets.size(), 1u);
    EXPECT_TRUE(posted[0]->targets[0]->IsPartyUnit());

    auto behaviour = Bound(other, 0);
    for (int seed = 0; seed < 20; ++seed) {
        eng::Random::InitState(seed);
        behaviour->ChooseCommand();
        ASSERT_FALSE(posted.empty());
        EXPECT_EQ(posted.back()->sourceRecord, Command(5)) << "seed " << seed;
        EXPECT_EQ(posted.back()->targets, Units{&rat}) << "ability 60 strikes one foe (absolute type 3)";
        EXPECT_EQ(posted.back()->targetType, game::BattleAction::kOneEnemyUnit);
    }
}

TEST_F(RandomCommandTest, TheItemCommandWithoutAUsableItemStrikesTheOwnSide) {
    game::PartyBattleUnit& ada = Fighter(1, 1, {14});
    game::PartyBattleUnit& brann = Fighter(2, 2, {});
    Foe(1);
    auto behaviour = Bound(ada, 0);
    for (int seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
        behaviour->ChooseCommand();
        // posted is not emptied between seeds: seed 0 leaves 1 entry and seed 9 leaves 10, so each
        // call adds exactly one action.
        ASSERT_EQ(posted.size(), static_cast<std::size_t>(seed + 1));
        const auto& action = posted.back();
        EXPECT_EQ(action->sourceRecord, Command(1)) << "a basic attack";
        EXPECT_EQ(action->kind, 0);
        ASSERT_EQ(action->targets.size(), 1u);
        EXPECT_TRUE(action->targets[0] == &ada || action->targets[0] == &brann) << "seed " << seed;
    }
}

TEST_F(RandomCommandTest, TheDoubleCommandSubmitsTwoActionsOfSequence1And2EachWithItsOwnDraw) {
    game::PartyBattleUnit& ada = Fighter(1, 1, {31}, {60, 61, 62, 83});
    Foe(1);
    Foe(2);
    auto behaviour = Bound(ada, 0);
    std::set<std::pair<int, int>> pairs;
    for (int seed = 0; seed < 40; ++seed) {
        eng::Random::InitState(seed);
        posted.clear();
        behaviour->ChooseCommand();
        ASSERT_EQ(posted.size(), 2u) << "seed " << seed;
        EXPECT_EQ(posted[0]->repeatCount, 1);
        EXPECT_EQ(posted[1]->repeatCount, 2);
        for (const auto& action : posted) {
            EXPECT_EQ(action->sourceRecord, Command(31));
            const int ability = FirstAbilityId(action);
            EXPECT_TRUE(ability == 60 || ability == 61)
                << "only magic of class 1 or 2, never 83: " << ability;
        }
        pairs.insert({FirstAbilityId(posted[0]), FirstAbilityId(posted[1])});
    }
    // If the second action copied the first, 60 with 60 and 61 with 61 would be the only pairs. A
    // third pair therefore needs a draw of its own.
    EXPECT_GT(pairs.size(), 2u) << "the second action draws its ability afresh";
}

TEST_F(RandomCommandTest, TheOpeningStrikeHitsTheOwnSideUnlessTheUnitHolds12And630) {
    auto timeSystem = std::make_shared<ai_test::TestTimeSystem>();
    game::BattleManager::Instance().SetBattleSystem(timeSystem);
    // Holding both conditions turns the side round: strikesParty is true exactly when one of party
    // and holdsBoth is true and the other false.
    struct Case {
        bool party;
        int side;
        bool holdsBoth;
        bool strikesParty;
    };
    for (const Case& c : std::vector<Case>{{true, 0, false, true},
                                           {true, 0, true, false},
                                           {false, 1, false, false},
                                           {false, 1, true, true}}) {
        // The units of the row before have to leave the roster, or the strike could draw one of
        // them.
        game::BattleManager::Instance().GetRoster().Clear();
        game::BattleUnit& unit = c.party ? static_cast<game::BattleUnit&>(Member(1, 1)) : Foe(1);
        if (c.party)
            Foe(2);
        else
            Member(1, 1);
        if (c.holdsBoth) {
            Give(unit, 12);
            Give(unit, 630);
        }
        posted.clear();
        // The conditions are given before this call because the strike is aimed while Init runs.
        // Bound is not used, as it would empty posted before the check.
        RandomCommandBehaviour(c.side).Init(&unit, Roster());
        ASSERT_EQ(posted.size(), 1u) << c.party << c.holdsBoth;
        EXPECT_EQ(posted[0]->kind, 2);
        ASSERT_EQ(posted[0]->targets.size(), 1u);
        EXPECT_EQ(posted[0]->targets[0]->IsPartyUnit(), c.strikesParty) << c.party << c.holdsBoth;
    }
}

TEST_F(RandomCommandTest, AWaitingActionIsRewrittenInPlaceOfANewStrike) {
    auto timeSystem = std::make_shared<ai_test::TestTimeSystem>();
    game::BattleManager::Instance().SetBattleSystem(timeSystem);
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    // The waiting action aims at the rat, so finding ada in it later proves that the entry was
    // rewritten and not left alone.
    timeSystem->ScheduleAction(ActionOf(&ada, 1, {&rat}));
    ASSERT_EQ(timeSystem->GetWaitingActions().size(), 1u);
    // Bound is avoided because it empties posted, and the check below would then hold whatever
    // Init did.
    auto behaviour = std::make_shared<RandomCommandBehaviour>(0);
    behaviour->Init(&ada, Roster());
    EXPECT_TRUE(posted.empty()) << "the waiting entry takes the opening strike";
    const auto& waiting = timeSystem->GetWaitingActions().front().action;
    EXPECT_EQ(waiting->sourceRecord, Command(1));
    EXPECT_EQ(waiting->targets, Units{&ada}) << "the own side";
    EXPECT_EQ(waiting->kind, 0);
    behaviour->Act();
    EXPECT_TRUE(posted.empty()) << "a turn with a waiting action only aims it again";
}

// A turn strike of kind 2 replaces the unit's queued action; with none queued it never played, so a member
// whose gauge was full ordered it again every frame and the queue never went idle.
TEST_F(RandomCommandTest, TheTurnStrikeIsANormalOrderUnlessTheUnitHasAQueuedActionToReplace) {
    auto timeSystem = std::make_shared<ai_test::TestTimeSystem>();
    game::BattleManager::Instance().SetBattleSystem(timeSystem);
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    auto behaviour = Bound(ada, 0);
    auto& queue = game::BattleManager::Instance().GetActionQueue();
    for (const bool queued : {false, true}) {
        // The two rounds differ in this alone: the same Act on the same unit gives kind 0 with
        // nothing queued and kind 2 with an action to replace.
        queue.SetCurrentAction(queued ? ActionOf(&ada, 1, {&rat}) : nullptr);
        posted.clear();
        behaviour->Act();
        ASSERT_EQ(posted.size(), 1u) << queued;
        EXPECT_EQ(posted[0]->kind, queued ? 2 : 0) << queued;
        EXPECT_EQ(posted[0]->targets, Units{&rat}) << "the other side";
    }
    // The queue is reached through the BattleManager singleton, so the action set here, which
    // names this test's units, is taken out again at the end.
    queue.SetCurrentAction(nullptr);
}

TEST_F(RandomCommandTest, Command26NeedsCondition607WhichRefusesTheCommandsOfInt12Of53AndInt11Of5) {
    game::PartyBattleUnit& ada = Fighter(1, 1, {});
    Foe(1);
    auto behaviour = Bound(ada, 0);
    const game::OwnedCharacter& character = *ada.GetCharacter();
    EXPECT_FALSE(behaviour->IsCommandUsable(character, Command(26)));
    EXPECT_TRUE(behaviour->IsCommandUsable(character, Command(3)));
    EXPECT_TRUE(behaviour->IsCommandUsable(character, Command(5)));
    EXPECT_FALSE(behaviour->IsCommandUsable(character, nullptr));
    // The same behaviour is asked again, so its answers have to follow the unit's present
    // conditions and not a state taken at Init. Command 26 turns usable, 3 is refused and 5 stays
    // as it was.
    Give(ada, 607);
    EXPECT_TRUE(behaviour->IsCommandUsable(character, Command(26)));
    EXPECT_FALSE(behaviour->IsCommandUsable(character, Command(3)));
    EXPECT_TRUE(behaviour->IsCommandUsable(character, Command(5)));
}

TEST_F(RandomCommandTest, TheCommandRulesTakeTheRostersPartyAsTheTargets) {
    game::PartyBattleUnit& ada = Fighter(1, 1, {});
    Foe(1);
    auto behaviour = Bound(ada, 0);
    const game::OwnedCharacter& character = *ada.GetCharacter();
    EXPECT_FALSE(behaviour->IsCommandUsable(character, Command(40))) << "one member: a single target";
    // This member joins after Init, so the rules must read the roster when asked. Command 40 uses
    // ability 65 with target rule 12: one party member is too few, two are enough.
    Fighter(2, 2, {});
    EXPECT_TRUE(behaviour->IsCommandUsable(character, Command(40))) << "two members";
    Give(ada, 607);
    EXPECT_FALSE(behaviour->IsCommandUsable(character, Command(3)))
        << "the behaviour's own rule still refuses";
}

TEST_F(RandomCommandTest, UnderCondition670TheSecondTableIsUsedAndTheItemCommandIsAnOrdinaryOne) {
    // Of the owned 14 and 31, table B {5, 14} holds 14 alone, so no seed can change the result.
    // Table A would have allowed both.
    game::PartyBattleUnit& ada = Fighter(1, 1, {14, 31});
    Foe(1);
    Give(ada, 670);
    auto behaviour = Bound(ada, 0);
    for (int seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
        behaviour->ActAlt();
        ASSERT_EQ(posted.size(), static_cast<std::size_t>(seed + 1));
        // Without condition 670, command 14 turns into a basic attack of command 1 when no item is
        // usable; here the action carries 14 itself.
        EXPECT_EQ(posted.back()->sourceRecord, Command(14)) << "31 is not in the second table";
        EXPECT_EQ(FirstAbilityId(posted.back()), 1) << "a command without an ability of its own uses 1";
    }
}

TEST_F(RandomCommandTest, ACharacterOfNumber14DrawsAnAffordableAbilityOfItsTable) {
    game::PartyBattleUnit& fourteen = Fighter(14, 1, {5}, {60, 62, 64, 83});
    game::EnemyBattleUnit& rat = Foe(1);
    // With 10 MP, ability 64 at 30 is out of reach, while 60, which sets no cost, stays a
    // candidate.
    fourteen.GetParameters()->SetCurrentMp(10);
    auto behaviour = Bound(fourteen, 0);
    for (int seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
        behaviour->ChooseCommand();
        ASSERT_EQ(posted.size(), static_cast<std::size_t>(seed + 1));
        EXPECT_EQ(FirstAbilityId(posted.back()), 60) << "62 is not in the table, 64 costs too much, 83 never";
        // Command 5 also leads to ability 60, so the null source record is what shows that the
        // ability was drawn directly and not through the command.
        EXPECT_EQ(posted.back()->sourceRecord, nullptr);
        EXPECT_EQ(posted.back()->targets, Units{&rat});
    }
}

TEST_F(RandomCommandTest, Side1AsksTheOutsideChooserAndAnotherSideDoesNothing) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    auto withoutChooser = Bound(rat, 1);
    withoutChooser->ActAlt();
    EXPECT_TRUE(posted.empty()) << "no chooser installed: nothing";

    Units seen;
    // The chooser has to be in place before ActAlt asks for it. It notes the list it is given and
    // answers with an action of the asking unit, which the behaviour must submit.
    game::ActionProviderHolder::Instance().SetProvider(
        [&](game::BattleUnit& unit, const std::vector<game::BattleUnit*>& foes) {
            seen = foes;
            return ActionOf(&unit, 1, {&ada});
        });
    auto behaviour = Bound(rat, 1);
    behaviour->ActAlt();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->actor, &rat);
    EXPECT_EQ(seen, Units{&rat}) << "the roster's foes";

    posted.clear();
    // Installed by hand so that posted is not emptied after Init: the installation of side 2 has
    // to be silent too.
    RandomCommandBehaviour idle(2);
    idle.Init(&ada, Roster());
    idle.Act();
    idle.ActAlt();
    idle.OnNotice();
    EXPECT_TRUE(posted.empty());
}

TEST_F(RandomCommandTest, RelativeTargetCodesBecomeTheActionsAbsoluteTypesByTheOwnersSide) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    struct Case {
        int code, forParty, forFoe;
    };
    // For a foe the codes pass through unchanged. For a party member 1 and 3 change places, as do
    // 2 and 4, because the opponents are then the enemy side: code 1, one opponent, becomes 3, one
    // enemy unit. Codes 5, 6, 8 and 0 stay the same for both.
    for (const Case& c : std::vector<Case>{
             {1, 3, 1}, {2, 4, 2}, {3, 1, 3}, {4, 2, 4}, {5, 5, 5}, {6, 6, 6}, {8, 8, 8}, {0, 0, 0}}) {
        EXPECT_EQ(RandomCommandBehaviour::ToAbsoluteTargetType(&ada, c.code), c.forParty) << c.code;
        EXPECT_EQ(RandomCommandBehaviour::ToAbsoluteTargetType(&rat, c.code), c.forFoe) << c.code;
    }
}

TEST_F(RandomCommandTest, TargetsFollowNatureAndKindAndAnEmptyListGivesNoUnit) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    auto behaviour = Bound(ada, 0);
    struct Case {
        int nature, kind;
        Units targets;
        int code;
    };
    // Nature and kind together pick the units. Nature 0 with kind 4 gives the whole own side and
    // code 4, with kind 5 the owner and code 6; kind 9 gives both sides and code 5. A single foe
    // on the field keeps the first row exact.
    for (const Case& c : std::vector<Case>{{1, 1, {&rat}, 1},
                                           {2, 2, {&rat}, 2},
                                           {0, 4, {&ada, &brann}, 4},
                                           {0, 5, {&ada}, 6},
                                           {1, 9, {&ada, &brann, &rat}, 5}}) {
        const auto pick = behaviour->ChooseTargets(nullptr, nullptr, c.nature, c.kind);
        EXPECT_EQ(pick.targets, c.targets) << c.nature << " " << c.kind;
        EXPECT_EQ(pick.code, c.code) << c.nature << " " << c.kind;
    }
    // With condition 5 on both members the own side has no able unit left, although both are still
    // in the roster.
    Give(ada, 5);
    Give(brann, 5);
    EXPECT_EQ(behaviour->ChooseTargets(nullptr, nullptr, 3, 3).targets, Units{})
        << "nature 3 keeps to the able units: nobody of the own side to draw";
    // An empty list has no index to draw, so the case must end before an element is taken, and a
    // caller has to expect null instead of an action.
    EXPECT_EQ(behaviour->AttackRandom({}, 0), nullptr) << "a draw over an empty list gives no action";
}

}  // namespace
