/*
 * Checks which ability, targets and kind of action the pattern choosers produce from small tables
 * of weighted rows. Many tests read the outcome from the shared list of posted actions; Init may
 * already post one, so the size of the list before a call matters. Random draws are settled
 * beforehand, either by preparing the next roll or by searching for a seed that gives the wanted
 * draws, and where the draw is left open several seeds are tried. Further tests cover the attack
 * on a unit's own side and the counter roll, which returns its action instead of posting it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/CounterRoll.h"
#include "game/battle/ai/EquipmentPatternBehaviour.h"
#include "game/battle/ai/PatternBehaviour.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/ai/SameSideAttackBehaviour.h"
#include "game/battle/ai/SidePatternBehaviour.h"
#include "game/battle/core/BattleLogRecorder.h"
#include "game/battle/units/ConditionBehaviour618.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using ai_test::Units;

// Monster 1: first pattern group 7 (rows of weights 3 and 1: abilities 44 and 42), second group 8 (one row:
// ability 44). Monster 2: group 9, whose rows weigh nothing. Monster 3: group 10, the offensive ability 61 of
// target kind 14. Abilities 200 and 201, 199 and 217 to 219 for
// the equipment tables.
class PatternChooserTest : public AiTest {
protected:
    void WriteTables() override {
        using party_test::Line;
        // Field 66 names the first pattern group and field 65 the second, so the higher field
        // comes first. Monsters 2 and 3 have a first group only.
        tables["enemy"] = "header\n" + Line<game::EnemyRecord>({{0, 1}, {65, 8}, {66, 7}}) + "\n" +
                          Line<game::EnemyRecord>({{0, 2}, {66, 9}}) + "\n" +
                          Line<game::EnemyRecord>({{0, 3}, {66, 10}}) + "\n";
        // The columns read here are row id, group, ability and weight. Group 7 adds up to 3 + 1 =
        // 4, which is the range its tests roll in.
        tables["table60"] = "header\n1,7,44,3,0,0\n2,7,42,1,0,0\n3,8,44,5,0,0\n4,9,43,0,0,0\n5,10,61,1,0,0\n";
    }
    std::map<int, std::map<int, std::int32_t>> Abilities() override {
        // Starts from the base set and adds to it, because abilities such as 1, 42 and 44 are
        // expected by the tests but not defined here.
        auto abilities = AiTest::Abilities();
        for (int id : {199, 200, 201, 217, 218, 219})
            abilities[id] = {{0, id}, {4, 6}, {18, 4}};
        // Offensive (nature 1) with target kinds 4 and 14.
        abilities[60] = {{0, 60}, {4, 6}, {7, 1}, {18, 4}};
        // Differs from ability 60 only in its id and target kind.
        abilities[61] = {{0, 61}, {4, 6}, {7, 1}, {18, 14}};
        return abilities;
    }
    // An accessory (item kind 3) of the id.
    std::shared_ptr<game::OwnedItem> Accessory(int id) {
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, id}, {2, 3}}));
        const auto* item = static_cast<const game::ContentRecord*>(records.back().get());
        records.push_back(master_test::MakeRecord<game::Table11Record>({{0, id}}));
        const auto* armour = static_cast<const game::Table11Record*>(records.back().get());
        return std::make_shared<game::OwnedItem>(item, armour, 1, nullptr);
    }
    // Owns the records that accessories refer to by raw pointer. The vector may grow, since moving
    // a unique_ptr leaves the record at its address.
    std::vector<std::unique_ptr<game::MasterRecord>> records;
};

TEST_F(PatternChooserTest, RowsOfWeights3And1GiveTheFirstRowForRolls0To2AndTheSecondForRoll3) {
    for (const auto& [roll, ability] : std::vector<std::pair<int, int>>{{0, 44}, {2, 44}, {3, 42}}) {
        // The roll runs over the sum of the weights: 0, 1 and 2 fall within the first row's 3, and
        // 3 falls to the second row. Each pass prepares its own roll because the pick uses it up.
        ai_test::NextRange(4, roll);
        EXPECT_EQ(game::PatternChoice::RollPattern(7), ability) << "roll " << roll;
    }
    // No result is a normal answer for a group with no weight or no rows, so callers have to deal
    // with an empty optional.
    EXPECT_EQ(game::PatternChoice::RollPattern(9), std::nullopt) << "weights adding up to 0";
    EXPECT_EQ(game::PatternChoice::RollPattern(5), std::nullopt) << "no rows";
}

TEST_F(PatternChooserTest, TheSidePatternBehaviourPicksItsSideByTheFlagAndHonoursCondition601) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& foe = Foe(1);
    game::EnemyBattleUnit& other = Foe(2);
    // Prepared before Init, since Init itself makes the opening choice and takes this roll.
    ai_test::NextRange(4, 0);
    auto behaviour = std::make_shared<game::SidePatternBehaviour>(1, false);
    behaviour->Init(&foe, Roster());
    ASSERT_EQ(posted.size(), 1u) << "an opening choice";
    EXPECT_EQ(posted[0]->kind, 5);
    EXPECT_EQ(FirstAbilityId(posted[0]), 44);
    EXPECT_EQ(posted[0]->targets, (Units{&foe, &other})) << "target kind 4, side flag clear: the foes' side";
    EXPECT_TRUE(posted[0]->autoPrepared);

    ai_test::NextRange(4, 0);
    // Setting the flag posts a new choice at once, which is why another roll is prepared first.
    // That choice has kind 2, where the opening had kind 5.
    behaviour->SetSideFlag(true);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1]->kind, 2);
    EXPECT_EQ(posted[1]->targets, (Units{&ada, &brann})) << "the flag set: the party";

    // The forced ability 1 stands in neither row of group 7, so it cannot be the result of a lucky
    // roll.
    Give(foe, 601);
    behaviour->Choose(0);
    EXPECT_EQ(FirstAbilityId(posted.back()), 1) << "condition 601 forces ability 1";
    Give(foe, 2);
    const std::size_t before = posted.size();
    // Choose(5) asks for an opening, Choose(0) for an ordinary action. Condition 601 alone still
    // let the ordinary one through.
    behaviour->Choose(5);
    EXPECT_EQ(posted.size(), before) << "no opening with 601 while matching condition 2";

    // Has to exist before Init, which is where the missing record is reported.
    battle_test::BattleLogRecorder log;
    auto missing = std::make_shared<game::SidePatternBehaviour>(77, false);
    missing->Init(&foe, Roster());
    EXPECT_EQ(posted.size(), before);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("77"), std::string::npos) << "a missing monster record is logged";
}

TEST_F(PatternChooserTest, AnOffensiveAbilityOfTargetKind14AimsAtTheFriendsSide) {
    Member(1, 1);
    Member(2, 2);
    game::EnemyBattleUnit& foe = Foe(1);
    game::EnemyBattleUnit& other = Foe(2);
    // Group 10 has a single row, so ability 61 is certain and only the targets depend on the seed.
    auto behaviour = std::make_shared<game::SidePatternBehaviour>(3, false);
    behaviour->Init(&foe, Roster());
    for (int seed = 0; seed < 10; ++seed) {
        eng::Random::InitState(seed);
        behaviour->Choose(0);
        ASSERT_FALSE(posted.empty());
        EXPECT_EQ(FirstAbilityId(posted.back()), 61);
        for (game::BattleUnit* target : posted.back()->targets)
            EXPECT_TRUE(target == &foe || target == &other)
                << "seed " << seed << ": the friends, not the foes";
    }
}

TEST_F(PatternChooserTest, ThePatternBehaviourUsesTheSecondGroupAndAbleUnitsOnly) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& foe = Foe(1);
    game::EnemyBattleUnit& fallen = Foe(2);
    // Condition 5 makes this foe unable to act, so it must drop out of the targets although it
    // stands on the right side.
    Give(fallen, 5);
    // Uses monster 1's second group, 8. Its only row makes ability 44 certain, so no roll has to
    // be prepared.
    auto behaviour = std::make_shared<game::PatternBehaviour>(1);
    behaviour->Init(&foe, Roster());
    ASSERT_EQ(posted.size(), 1u);
    // The opening here is an ordinary kind 2 action that is not auto-prepared, unlike the one of
    // the side pattern behaviour.
    EXPECT_EQ(posted[0]->kind, 2);
    EXPECT_EQ(FirstAbilityId(posted[0]), 44);
    EXPECT_EQ(posted[0]->targets, Units{&foe}) << "the able foes only";
    EXPECT_FALSE(posted[0]->autoPrepared);
    (void)ada;
}

TEST_F(PatternChooserTest, Selector4GivesAbilities217218And219ForRolls0To3334To66And67To99) {
    game::PartyBattleUnit& ada = Member(1, 1);
    Foe(1);
    auto behaviour = std::make_shared<game::EquipmentPatternBehaviour>();
    behaviour->Init(&ada, Roster());
    // Set after Init, because Init works out a selector from the member's equipment and would
    // replace this one.
    behaviour->SetSelector(4);
    posted.clear();
    // Both ends of each band are tried: 0 to 33 is 34 rolls, 34 to 66 and 67 to 99 are 33 each,
    // 100 together.
    for (const auto& [roll, ability] :
         std::vector<std::pair<int, int>>{{0, 217}, {33, 217}, {34, 218}, {66, 218}, {67, 219}, {99, 219}}) {
        ai_test::NextRange(100, roll);
        behaviour->Choose(0);
        ASSERT_FALSE(posted.empty()) << "roll " << roll;
        EXPECT_EQ(FirstAbilityId(posted.back()), ability) << "roll " << roll;
    }
    behaviour->SetSelector(5);
    const std::size_t before = posted.size();
    behaviour->Choose(0);
    EXPECT_EQ(posted.size(), before) << "a selector without a table chooses nothing";
}

TEST_F(PatternChooserTest, TheSelectorFollowsTheAccessoriesInSlots5And6AndCondition607) {
    struct Case {
        int slot5, slot6;
        bool turned;
        int selector;
    };
    // Item 297 counts 1 and item 296 counts 2, in either slot, and the two add up: 297 with 296
    // gives 3. Condition 607 overrides the sum and gives 4.
    const std::vector<Case> cases{
        {297, 296, false, 3}, {296, 0, false, 2}, {0, 297, false, 1}, {0, 0, false, 0}, {297, 296, true, 4}};
    int characterId = 1;
    for (const Case& c : cases) {
        game::PartyBattleUnit& member = Member(characterId, characterId);
        ++characterId;
        // Five cases share four characters, so the last one comes back to character 1. Both of its
        // slots are filled again, so nothing left from the first case can change the result.
        if (characterId > 4)
            characterId = 1;
        if (c.slot5 != 0)
            member.GetCharacter()->Equipment()[5] = Accessory(c.slot5);
        if (c.slot6 != 0)
            member.GetCharacter()->Equipment()[6] = Accessory(c.slot6);
        if (c.turned)
            Give(member, 607);
        auto behaviour = std::make_shared<game::EquipmentPatternBehaviour>();
        // The equipment and the condition must be in place before this, since the selector is
        // worked out here.
        behaviour->Init(&member, Roster());
        EXPECT_EQ(behaviour->GetSelector(), c.selector) << c.slot5 << " " << c.slot6 << " " << c.turned;
    }
}

TEST_F(PatternChooserTest, TheSameSideAttackStrikesAnotherUnitOfItsSideOrNobody) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& foe = Foe(1);
    auto behaviour = std::make_shared<game::SameSideAttackBehaviour>();
    behaviour->Init(&ada, Roster());
    EXPECT_TRUE(posted.empty()) << "no other party member: no action";
    game::PartyBattleUnit& brann = Member(2, 2);
    // Brann joined after Init and is still found, so the behaviour looks at the units at each Act
    // and keeps no list from the start.
    behaviour->Act();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->targets, Units{&brann});
    EXPECT_EQ(posted[0]->kind, 0);
    RunAsVariant6();
    // With Brann fallen, the foe is the only target left: Ada does not strike herself.
    Give(brann, 5);
    behaviour->Act();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1]->targets, Units{&foe}) << "in variant 6 either side; the fallen never";
}

TEST_F(PatternChooserTest, TheCounterRollAnswersHalfTheTimeWith226Or227AndDisarms) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::PartyBattleUnit& brann = Member(2, 2);
    game::EnemyBattleUnit& rat = Foe(1);
    // Ada's counter is armed by her block chance (condition 618) being active.
    auto block = std::make_shared<game::ConditionBehaviour618>();
    ada.ConditionBehaviours().push_back(block);
    // Refers to the flag inside the condition behaviour, so the test arms the counter and sees it
    // disarmed through the same variable.
    bool& armed = *block->ChanceFlag();
    armed = true;
    EXPECT_EQ(game::CounterRoll::TryCounter(&brann, &rat), nullptr) << "no armed behaviour";
    EXPECT_EQ(game::CounterRoll::TryCounter(&ada, &brann), nullptr) << "an attacker of its own side";
    // Both refusals came before any roll and left the counter armed for a proper attacker.
    EXPECT_TRUE(armed);

    // Finds a seed whose first draw out of 100 is 50 or more, which is a failed counter.
    const int high = ai_test::SeedWhere([] { return game::RandomUtil::Range(100) >= 50; });
    eng::Random::InitState(high);
    EXPECT_EQ(game::CounterRoll::TryCounter(&ada, &rat), nullptr);
    EXPECT_FALSE(armed) << "a failed roll disarms";

    for (const auto& [second, ability] : std::vector<std::pair<bool, int>>{{true, 226}, {false, 227}}) {
        armed = true;
        // The draws follow the order of the counter itself: the first, below 50, lets it happen,
        // and the second picks 226 when below 50 and 227 otherwise. The && keeps the second draw
        // from being made when the first fails.
        const int seed = ai_test::SeedWhere([low = second] {
            return game::RandomUtil::Range(100) < 50 && (game::RandomUtil::Range(100) < 50) == low;
        });
        // The search has used up draws, so the generator is set back to the start of the seed it
        // found.
        eng::Random::InitState(seed);
        const auto counter = game::CounterRoll::TryCounter(&ada, &rat);
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(FirstAbilityId(counter), ability);
        EXPECT_EQ(counter->kind, 1);
        EXPECT_EQ(counter->targets, Units{&rat});
        EXPECT_FALSE(armed);
    }
}

}  // namespace
