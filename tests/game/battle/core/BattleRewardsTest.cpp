/*
 * Checks the money, points and items a won battle brings in, and what is written back to the user
 * data afterwards. Each test starts from a battle that has been set up with a filled roster. The
 * tests feed defeated foes, uses and grants into the battle's own tally, drop table and counter
 * table, then read the totals or commit them. Those tables hang off one shared battle manager and
 * the items and characters live in one shared user data manager, so the fixture's set-up and
 * tear-down frame each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleLogRecorder.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace {

// The sample party and formation 1's two Mire Rats in a set-up battle, with foes' records made to measure.
class BattleRewardsTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        scene = eng::GameObject::Create("battle scene");
        // The tally, the drop table and the counter table are reached through the manager set up
        // here, so this comes before a test feeds them. The base set-up has to run first, and the
        // roster is filled last.
        Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
        FillRoster(Battle().GetRoster(), 1);
    }
    void TearDown() override {
        // The shared context outlives a test. Left in place, the point groups that one test
        // installs would cap the point totals of a later test that expects none.
        game::SharedContext::Instance().SetCurrent(nullptr);
        SampleBattleTest::TearDown();
    }

    game::BattleManager& Battle() { return game::BattleManager::Instance(); }
    game::BattleRewardTally& Tally() { return Battle().GetRewardTally(); }
    game::BattleDropTable& Drops() { return Battle().GetDropTable(); }

    // A monster record: id, points (int 12), money (int 13), drop chance (int 39) and its first drop pair.
    const game::MasterRecord* Monster(int id, int points, int money, int chance = 0, int item = 0,
                                      int count = 0) {
        monsters.push_back(master_test::MakeRecord<game::EnemyRecord>(
            {{0, id}, {12, points}, {13, money}, {39, chance}, {40, item}, {41, count}}));
        // The pointer stays good while more monsters are added: a growing vector moves the
        // unique_ptrs, not the records they own. Two calls with the same id make two separate
        // records, which the point group test relies on.
        return monsters.back().get();
    }

    // Adds up the counts of all the entries with this id, so the answer is right whether the item
    // is held in one entry or several. An item that is not owned gives 0.
    static std::int32_t OwnedCount(int itemId) {
        std::int32_t count = 0;
        for (const auto& item : game::UserDataManager::Instance().GetAllItems())
            if (item != nullptr && item->GetId() == itemId)
                count += item->GetCount();
        return count;
    }

    eng::GameObject* scene = nullptr;
    // Owns what Monster hands out as bare pointers, so that the records last as long as the test.
    std::vector<std::unique_ptr<game::MasterRecord>> monsters;
};

// --- a foe's money and name
// ----------------------------------------------------------------------------------

TEST_F(BattleRewardsTest, AFoesTakenMoneyIsCappedByItsRecordsMoneyAndNeverNegative) {
    struct Case {
        const char* name;
        int recordMoney;  // -1: no record
        std::vector<int> takes;
        int taken;
        int remaining;
    };
    const std::vector<Case> cases{
        {"50 from a foe worth 30", 30, {50}, 30, 0},
        {"two takes within the money", 30, {10, 15}, 25, 5},
        {"a negative take stops at 0", 30, {-40}, 0, 30},
        {"no record: nothing can be taken", -1, {20}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::MasterRecord* record = c.recordMoney < 0 ? nullptr : Monster(9, 0, c.recordMoney);
        // TakeMoney answers what the record is worth, not what that take brought. With a worth of
        // 30, the takes 10 and 15 both answer 30, while the taken sum grows to 25 and 5 remains.
        game::EnemyBattleUnit foe(record, std::make_unique<game::BattleUnitStatus>());
        for (int amount : c.takes)
            EXPECT_EQ(foe.TakeMoney(amount), std::max(0, c.recordMoney)) << "answers the record's money";
        EXPECT_EQ(foe.GetTakenMoney(), c.taken);
        EXPECT_EQ(foe.GetRemainingMoney(), c.remaining);
    }
}

TEST_F(BattleRewardsTest, AFoeHoldingCondition437ShowsTheHiddenNameUntilTheConditionGoes) {
    game::EnemyBattleUnit& rat = *foes[0];
    const std::string recordName = rat.GetUnitRecord()->GetString(0);
    EXPECT_EQ(rat.GetDisplayName(), recordName);
    // The id is 900 and 437 stands in int 1, so it is that column, not the record's id, that hides
    // the name.
    auto hidden = master_test::MakeRecord<game::ConditionRecord>({{0, 900}, {1, 437}});
    rat.GetParameters()->Conditions().push_back(hidden.get());
    EXPECT_EQ(rat.GetDisplayName(), game::MessageKeys::At(game::MessageKeys::HiddenEnemyName))
        << "without message tables the key stands for its text";
    // The list holds bare pointers, so it is emptied while the record is still alive. The next
    // check then shows that the name is worked out from the current conditions at each call.
    rat.GetParameters()->Conditions().clear();
    EXPECT_EQ(rat.GetDisplayName(), recordName);
    EXPECT_EQ(game::EnemyBattleUnit(nullptr, std::make_unique<game::BattleUnitStatus>()).GetDisplayName(),
              "");
}

// --- the reward tally
// ------------------------------------------------------------------------------------------

TEST_F(BattleRewardsTest, TheVictorysMoneyIsTheRecordsMoneyPlusExtraLessWhatWasTakenNeverBelowZero) {
    Tally().AddDefeated(Monster(1, 0, 30), 5, 10);
    // Were -3 and -8 counted, the sum would be 45 - 3 + 8 = 50. The expected 45 shows both were
    // treated as 0.
    Tally().AddDefeated(Monster(2, 0, 20), -3, -8);
    EXPECT_EQ(Tally().ComputeMoney(), 30 + 20 + 5 - 10) << "negative extra and taken amounts are ignored";

    // The sum is now 50 + 5 - 510 = -455. The floor applies to the whole battle and not to each
    // foe: cutting off foe by foe would leave 25 + 20 + 0 = 45.
    Tally().AddDefeated(Monster(3, 0, 0), 0, 500);
    EXPECT_EQ(Tally().ComputeMoney(), 0) << "more taken than there was gives 0, not a debt";

    // Without this the debt from above would give 0 by itself, and the flag check below would
    // prove nothing. After it, 30 would be due if the flag were not set.
    Tally().Clear();
    Tally().AddDefeated(Monster(1, 0, 30), 0, 0);
    Battle().BattleFlags() = {game::BattleRewardTally::kNoMoneyFlag};
    EXPECT_EQ(Tally().ComputeMoney(), 0) << "battle flag 12 brings no money";
}

TEST_F(BattleRewardsTest, ClearEmptiesTheLostMoneyTooSoNothingCarriesIntoTheNextBattle) {
    Tally().AddLostMoney(30);
    // Before the clearing this foe stands for 30 + 2 - 1 = 31 money and 4 points, so the zeros
    // below come from Clear.
    Tally().AddDefeated(Monster(1, 4, 30), 2, 1);
    Tally().Clear();
    EXPECT_EQ(Tally().GetLostMoney(), 0);
    EXPECT_EQ(Tally().ComputeMoney(), 0);
    EXPECT_EQ(Tally().ComputePointTotal(0), 0);
}

TEST_F(BattleRewardsTest, APointGroupCountsEachMemberMonsterAtMostItsCapWithItsFirstRecordsPoints) {
    // Three of monster 7 (the first worth 10, the later ones 99), one of monster 8 worth 5.
    for (int points : {10, 99, 99})
        Tally().AddDefeated(Monster(7, points, 0), 0, 0);
    Tally().AddDefeated(Monster(8, 5, 0), 0, 0);
    EXPECT_EQ(Tally().ComputePointTotal(40), 10 + 99 + 99 + 5) << "no context: every foe counts in full";

    auto context = std::make_shared<game::RunContext>();
    // Key 40 maps monster ids to caps: at most 2 of monster 7 and at most 3 of monster 11. Monster
    // 8 is not a member.
    context->battle.pointGroups = {{40, {{7, 2}, {11, 3}}}};
    game::SharedContext::Instance().SetCurrent(context);
    // Three of monster 7 fell, cut to 2 at 10 points each, which gives 20. Monster 8 has no cap in
    // the group and still adds its 5, so a group limits its members but does not shut others out.
    EXPECT_EQ(Tally().ComputePointTotal(40), 10 * 2 + 5)
        << "monster 7 counts twice with its first record's points; monster 11 never fell";
    EXPECT_EQ(Tally().ComputePointTotal(41), 10 + 99 + 99 + 5) << "no group of that key";
}

// --- the drop table
// --------------------------------------------------------------------------------------------

TEST_F(BattleRewardsTest, DropsOfOneItemMergeButItem1StaysOneEntryPerDrop) {
    using Entry = game::BattleDropTable::DropEntry;
    for (const Entry entry : {Entry{5, 1}, Entry{1, 2}, Entry{5, 2}, Entry{1, 4}, Entry{6, 1}})
        Drops().AddDrop(entry);
    // The merged entry keeps the place of its first drop: item 5 came first and grows from 1 to 3
    // there. Item 1 keeps its 2 and 4 apart, and the sum below brings them together as 6.
    EXPECT_EQ(Drops().GetDrops(), (std::vector<Entry>{{5, 3}, {1, 2}, {1, 4}, {6, 1}}));
    EXPECT_EQ(Drops().SumItem1Counts(), 6);
}

TEST_F(BattleRewardsTest, AFoesDropChanceDecidesWhetherItDropsAndItsWeightsWhichPair) {
    // A fixed seed makes the fifty rolls the same on each run. The checks accept either outcome of
    // the weights, so they do not hang on this particular seed.
    eng::Random::InitState(5);
    // This monster does have a pair, one of item 1, so the {0, 0} answers come from its chance of
    // 0 and not from an empty slot.
    const game::MasterRecord* never = Monster(1, 0, 0, 0, 1, 1);
    const game::MasterRecord* always = Monster(2, 0, 0, 100, 1, 2);
    for (int roll = 0; roll < 50; ++roll) {
        EXPECT_EQ(game::BattleDropTable::RollDrop(never), (game::BattleDropTable::DropEntry{0, 0}));
        const game::BattleDropTable::DropEntry entry = game::BattleDropTable::RollDrop(always);
        // The sample weighs all eight slots; only the first holds a pair.
        EXPECT_TRUE(entry == (game::BattleDropTable::DropEntry{1, 2}) || entry.itemId == 0);
    }
    EXPECT_THROW(game::BattleDropTable::RollDrop(nullptr), eng::NullReferenceException);
}

TEST_F(BattleRewardsTest, ADroppedItemWithoutARecordIsLeftOutWithALogLine) {
    // Has to exist before the roll to catch the line that the roll writes.
    battle_test::BattleLogRecorder log;
    // Every slot of the monster drops item 4242, which no record has.
    std::map<int, std::int32_t> ints{{0, 2}, {39, 100}};
    for (int slot = 0; slot < game::BattleDropTable::kDropSlots; ++slot) {
        // A slot takes two neighbouring columns, the item id and then the count: slot 0 uses 40
        // and 41, slot 1 uses 42 and 43. With all slots filled alike, the result does not depend
        // on which one the weights pick.
        ints[40 + 2 * slot] = 4242;
        ints[41 + 2 * slot] = 1;
    }
    auto monster = master_test::MakeRecord<game::EnemyRecord>(ints);
    Drops().AddDefeated(monster.get());
    // AddDefeated hands the foe in and the drops are rolled here, so the order of the two calls
    // matters.
    Drops().RollDrops();
    EXPECT_TRUE(Drops().GetDrops().empty());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("item 4242"), std::string::npos) << "names the item";
}

// --- the write-back
// --------------------------------------------------------------------------------------------

TEST_F(BattleRewardsTest, CommitItemsHandsOverGrantsAndDropsAndChargesUsesUnlessFlag9) {
    game::PartyRules::AddItemById(1, 5);
    const std::int32_t tonics = OwnedCount(1);
    ASSERT_EQ(tonics, 5);
    game::BattleCounterTable& table = Battle().GetCounterTable();
    table.AddGrantedItem(1, 2);
    table.CountUse(1);
    table.CountUse(1);
    table.CountUse(1);
    Drops().AddDrop({1, 1});
    game::BattleCounterTable::CommitItems(table);
    // Starting from 5, this is 5 + 2 granted - 3 used + 1 dropped = 5.
    EXPECT_EQ(OwnedCount(1), tonics + 2 - 3 + 1);

    Battle().BattleFlags() = {game::BattleCounterTable::kFreeItemsFlag};
    // Committing does not empty the tables: the same 2 granted and 1 dropped are handed over
    // again, which takes the count from 5 to 8. A caller that commits twice pays out twice.
    game::BattleCounterTable::CommitItems(table);
    EXPECT_EQ(OwnedCount(1), tonics + 2 - 3 + 1 + 2 + 1) << "flag 9: the uses cost nothing";
}

TEST_F(BattleRewardsTest, TheStockMergesAnIdsAdditionsAndComparesItsCountWithTheCap) {
    game::BattleCounterTable& table = Battle().GetCounterTable();
    EXPECT_FALSE(table.IsStockItemAtLimit(1)) << "no entry counts 0";
    table.AddStockItem(1, 40);
    // 40 + 59 is exactly 99, so the check below also shows that reaching the cap already counts as
    // being at the limit.
    table.AddStockItem(1, 59);
    ASSERT_EQ(table.Items().size(), 1u);
    EXPECT_EQ(table.FindStockItem(1)->GetCount(), 99);
    EXPECT_TRUE(table.IsStockItemAtLimit(1)) << "the sample's cap is 99";
    table.AddStockItem(4242, 1);
    EXPECT_EQ(table.Items().size(), 1u) << "an id without a record adds nothing";
}

TEST_F(BattleRewardsTest, PruningKeepsOnlyConditionsWhoseColumn3Is3Or19AndStoresTheCharacters) {
    auto kept = master_test::MakeRecord<game::ConditionRecord>({{0, 901}, {1, 77}, {3, 19}});
    auto keptToo = master_test::MakeRecord<game::ConditionRecord>({{0, 902}, {1, 78}, {3, 3}});
    auto dropped = master_test::MakeRecord<game::ConditionRecord>({{0, 903}, {1, 79}, {3, 0}});
    game::OwnedCharacter& ada = *game::UserDataManager::Instance().Characters().front();
    // The record to be pruned stands first, so the comparison also shows that the two that stay
    // keep their order.
    ada.GetParameters()->Conditions() = {dropped.get(), kept.get(), keptToo.get()};
    game::BattleCounterTable::PruneConditions();
    const auto stored = game::UserDataManager::Instance().GetCharacters(true);
    EXPECT_EQ(stored.front()->GetParameters()->Conditions(),
              (game::BattleUnitStatus::ConditionList{kept.get(), keptToo.get()}));
}

TEST_F(BattleRewardsTest, StoringThePartyWritesBackOnlyCharactersTheUserDataLists) {
    game::UserDataManager& userData = game::UserDataManager::Instance();
    const std::size_t before = userData.GetCharacters(true).size();
    party[0]->GetCharacter()->GetParameters()->SetCurrentHp(1);
    // A stranger in the party whose character the user data does not list.
    game::OwnedCharacter stranger(*party[1]->GetCharacter());
    // The stranger starts as a copy of a listed member, so the id 9999 is what sets it apart from
    // the characters in the user data.
    stranger.SetId(9999);
    game::PartyBattleUnit strangerUnit(&stranger);
    Battle().GetRoster().AddPartyUnit(&strangerUnit);
    game::BattleCounterTable::StoreParty();
    const auto stored = userData.GetCharacters(true);
    EXPECT_EQ(stored.size(), before) << "nothing added";
    EXPECT_EQ(stored.front()->GetParameters()->GetCurrentHp(), 1);
    EXPECT_TRUE(std::none_of(stored.begin(), stored.end(), [](const auto& c) { return c->GetId() == 9999; }));
}

}  // namespace
