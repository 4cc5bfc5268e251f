/*
 * Exercises how a character learns, places, masters and forgets abilities, and checks the records
 * that have to stay in step. Learning adds an entry pairing the ability with its teaching item,
 * puts the item id in IdListA and the ability in the list of a matching command; placing an
 * ability in a slot group learns it on the way. The tests change the character through
 * CharacterLearning and then read each of these places back, counting console errors before and
 * after a call to see refusals. Most state sits in the shared UserDataManager. The last fixture
 * covers CollectLinkedRecords, which works on master data alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/PairSlotTable.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CharacterLearning;
using game::OwnedCharacter;
using game::UserDataManager;
using party_test::Line;
using Ids = std::vector<std::int32_t>;

// Abilities added for these tests: int 1 the order column of sort mode 1, int 2 the slot group, int 3 1 (an
// entry a command lists), int 4 the kind Magic's link row lists, int 8 the cost.
enum CharacterLearningAbility : int {
    // The column 1 order is Frost, Spark, Ember, Bolt, unlike the id order, so a sort by that
    // column can't be confused with one by id or by learning. Frost and Spark share cost 4 to give
    // the cost sorts a tie.
    LearningEmber = 31,     // column 1: 3, group 1, cost 6
    LearningFrost = 32,     // column 1: 1, group 1, cost 4
    Spark = 33,             // column 1: 2, group 1, cost 4
    Bolt = 34,              // column 1: 4, group 1, cost 2
    LearningUntaught = 35,  // group 1; no item teaches it
    // It does have a teaching item, StrayBook, so when placing it is refused the absent group is
    // the only cause.
    Stray = 36,             // group 9, which no character has
    LearningMissing = 99,   // no record
};
// The ability items (kind 4) that teach them.
enum CharacterLearningAbilityItem : int {
    // Each item id is its ability's id plus 20. 55 is left out because ability 35 must have no
    // item.
    LearningEmberBook = 51,
    LearningFrostBook = 52,
    SparkBook = 53,
    BoltBook = 54,
    StrayBook = 56
};
constexpr int kMagic = 40;
// Magic's link key (its int 7) and the ability kind its link row (table80) lists.
constexpr int kMagicLinkKey = 9;
constexpr int kMagicKind = 77;
// Serves both as the record id given to Create and as the character id in the calls, so the tests
// rely on the two being equal for this character.
constexpr int kCharacterLearningAda = 1;

// The sample data with those abilities and items, the command Magic, no starting abilities, and an item
// order (table 65) listing SparkBook (row 7), then LearningEmberBook (row 9).
class CharacterLearningTest : public PartyDataTest {
protected:
    // Each table is written before Load, which has to find the added rows. Tables extended through
    // Read keep their sample rows, while table32 and table65 are replaced outright.
    void SetUp() override {
        std::string abilities = Read("ability");
        // Int 3 and int 4 are the same in each row, so all six abilities qualify for Magic's list,
        // and only order column, group and cost tell them apart.
        const auto ability = [&](int id, int column1, int group, int cost) {
            abilities += Line<game::AbilityRecord>(
                             {{0, id}, {1, column1}, {2, group}, {3, 1}, {4, kMagicKind}, {8, cost}},
                             {{0, "ability.test"}}) +
                         "\n";
        };
        ability(LearningEmber, 3, 1, 6);
        ability(LearningFrost, 1, 1, 4);
        ability(Spark, 2, 1, 4);
        ability(Bolt, 4, 1, 2);
        ability(LearningUntaught, 5, 1, 1);
        ability(Stray, 6, 9, 1);
        WriteTable("ability", abilities);
        // Int 3 of an item names the ability it teaches: the row for 53 holds kind 4 and 33, which
        // makes SparkBook the teacher of Spark.
        std::string content = Read("content");
        for (const auto& [item, taught] : std::vector<std::pair<int, int>>{{LearningEmberBook, LearningEmber},
                                                                           {LearningFrostBook, LearningFrost},
                                                                           {SparkBook, Spark},
                                                                           {BoltBook, Bolt},
                                                                           {StrayBook, Stray}})
            content +=
                Line<game::ContentRecord>({{0, item}, {2, 4}, {3, taught}}, {{0, "k"}, {2, "k.d"}}) + "\n";
        WriteTable("content", content);
        // Int 7 is what ties the command to its abilities: command 40 carries key 9, the table80
        // row with key 9 carries kind 77, and the abilities with 77 in int 4 are the ones Magic
        // lists.
        WriteTable("command",
                   Read("command") +
                       Line<game::CommandRecord>({{0, kMagic}, {1, 99}, {7, kMagicLinkKey}}, {{0, "m"}}) +
                       "\n");
        WriteTable("table80", Read("table80") + "90," + std::to_string(kMagicLinkKey) + "," +
                                  std::to_string(kMagicKind) + ",0,0\n");
        // A header without rows leaves the table empty. Starting abilities would otherwise turn up
        // in the lists, which the tests compare in full.
        WriteTable("table32", "id,int01,int02\n");
        // The row ids 7 and 9 act as order keys in the sorts. The books of Frost and Bolt have no
        // row here, which is what the key 0 case of the cost sort needs.
        WriteTable("table65", "id,int01\n7," + std::to_string(SparkBook) + "\n9," +
                                  std::to_string(LearningEmberBook) + "\n");
        Load();
        // The manager is a single instance for the whole process, so characters and known
        // abilities of an earlier test would otherwise count in this one.
        store().Clear();
    }

    // Reads from the test's copy of the master data, so a table can be written back with extra
    // rows behind the existing ones.
    std::string Read(const std::string& table) const {
        return master_test::ReadFile(copy.root() / "master" / (table + ".csv"));
    }
    static UserDataManager& store() { return UserDataManager::Instance(); }
    // A new character of the record that holds Magic and has learned the abilities, in order.
    OwnedCharacter& Create(int recordId, const Ids& abilities = {}) {
        // The new character is picked up as the last one in the store. Magic is added before the
        // abilities, so that each is learned by a character already holding the command that lists
        // it. The returned reference is good only while the store keeps the character; a test that
        // clears the store must not use it afterwards.
        game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(recordId), "Hero");
        OwnedCharacter& character = *store().Characters().back();
        game::CharacterRoster::AddCommand(character.GetId(), kMagic);
        for (const std::int32_t id : abilities)
            EXPECT_NE(CharacterLearning::AddLearnEntry(character.GetId(), id), nullptr) << id;
        // The loop above uses EXPECT because the ASSERT macros return without a value and so can't
        // stand in a function that returns a reference.
        return character;
    }
    // FirstId of an entry is the ability and SecondId its teaching item. The ids come in the order
    // of learning, which the expectations depend on.
    static Ids Abilities(const OwnedCharacter& character) {
        Ids ids;
        for (const auto& entry : character.Pairs())
            ids.push_back(entry->GetData().FirstId);
        return ids;
    }
    // The ability id held at each index of the slot group (0 for an empty index).
    static std::vector<std::pair<int, int>> Slots(const OwnedCharacter& character, int key) {
        // A group that exists but is empty gives one pair with 0 for each index, while a character
        // without a group of that key gives an empty list, so the two cases stay distinguishable.
        std::vector<std::pair<int, int>> slots;
        for (const auto& group : character.SlotTables())
            if (group->GetKey() == key)
                for (const auto& [index, entry] : group->GetSlots())
                    slots.emplace_back(index, entry == nullptr ? 0 : entry->GetData().FirstId);
        return slots;
    }
    // The record's address is the key in PairGroups, so a lookup needs this very record from the
    // loaded data, not an equal copy.
    const game::MasterRecord* Magic() const { return data->Get<game::CommandRecord>(kMagic); }
    // The ability id of each place of Magic's list (0 for an empty place).
    static Ids Listed(const OwnedCharacter& character, const game::MasterRecord* command) {
        // Looks the command up with find, so a command without a list yields an empty result and
        // reading doesn't add one.
        Ids ids;
        const auto found = character.PairGroups().find(command);
        if (found != character.PairGroups().end())
            for (const auto& entry : found->second)
                ids.push_back(entry == nullptr ? 0 : entry->GetData().FirstId);
        return ids;
    }
    // Both counters give running totals for the console, so a test notes the value before a call
    // and checks the difference. The second counts only error lines with the General tag.
    std::size_t Errors() { return console().Count(eng::LogType::Error); }
    std::size_t GameLogLines() { return console().Count(eng::LogType::Error, "[General] "); }
};

using SlotList = std::vector<std::pair<int, int>>;

// --- learn entries -----------------------------------------------------------------------------------------

TEST_F(CharacterLearningTest, RemoveLearnEntryForgetsTheAbilityEverywhereButInItsSlotGroup) {
    OwnedCharacter& ada = Create(kCharacterLearningAda, {LearningEmber, LearningFrost});
    // Spark is not among the abilities given to Create: the placement itself learns it. It now
    // stands in the entries, the item ids, Magic's list and index 2 of group 1, so the removal can
    // be checked in each place.
    ASSERT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, Spark, 2));
    ASSERT_EQ(Listed(ada, Magic()), (Ids{LearningEmber, LearningFrost, Spark}));
    ASSERT_EQ(ada.IdListA(), (Ids{LearningEmberBook, LearningFrostBook, SparkBook}));

    CharacterLearning::RemoveLearnEntry(kCharacterLearningAda, Spark);
    EXPECT_EQ(Abilities(ada), (Ids{LearningEmber, LearningFrost}));
    EXPECT_EQ(Listed(ada, Magic()), (Ids{LearningEmber, LearningFrost}));
    EXPECT_EQ(ada.IdListA(), (Ids{LearningEmberBook, LearningFrostBook}));
    // The slot holds the entry itself, so the ability id can still be read there after the entry
    // has left the character's list.
    EXPECT_EQ(Slots(ada, 1), (SlotList{{1, 0}, {2, Spark}, {3, 0}})) << "the slot group is not touched";
    EXPECT_EQ(store().KnownAbilityIds(), (Ids{LearningEmber, LearningFrost, Spark}))
        << "known once, known for good";

    // An unknown character or an ability it has not learned: one error line each, nothing changes.
    for (const auto& [characterId, abilityId] :
         {std::pair{9, LearningEmber}, std::pair{kCharacterLearningAda, Spark}}) {
        // Spark was removed a moment ago, so removing it again is the case of an ability not
        // learned, and the lists must stay as the first removal left them.
        const std::size_t before = Errors();
        CharacterLearning::RemoveLearnEntry(characterId, abilityId);
        EXPECT_EQ(Errors() - before, 1u);
        EXPECT_EQ(Abilities(ada), (Ids{LearningEmber, LearningFrost}));
        EXPECT_EQ(ada.IdListA(), (Ids{LearningEmberBook, LearningFrostBook}));
    }
}

TEST_F(CharacterLearningTest, MasterAbilityRaisesTheLearnValueToTheHooksMaximum) {
    OwnedCharacter& ada = Create(kCharacterLearningAda, {LearningEmber});
    // Without a provider the maximum is 0: a fresh entry (value 0) is at it already.
    std::size_t before = GameLogLines();
    // The value must be below the maximum to be raised. Here 0 is compared with 0, so the call
    // refuses, writes one line and leaves the entry alone.
    EXPECT_FALSE(CharacterLearning::MasterAbility(kCharacterLearningAda, LearningEmber));
    EXPECT_EQ(GameLogLines() - before, 1u);
    EXPECT_EQ(ada.Pairs().front()->GetValue(), 0);

    // With the maximum at 100 one call takes the value straight from 0 to 100; a second finds it
    // there and answers false.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<party_test::LearnLimit>(100));
    EXPECT_TRUE(CharacterLearning::MasterAbility(kCharacterLearningAda, LearningEmber));
    EXPECT_EQ(ada.Pairs().front()->GetValue(), 100);
    EXPECT_FALSE(CharacterLearning::MasterAbility(kCharacterLearningAda, LearningEmber))
        << "mastered already";
    // An ability not learned yet is learned first.
    EXPECT_TRUE(CharacterLearning::MasterAbility(kCharacterLearningAda, LearningFrost));
    // Frost is appended behind Ember, so back() is the entry just learned and mastered.
    EXPECT_EQ(Abilities(ada), (Ids{LearningEmber, LearningFrost}));
    EXPECT_EQ(ada.Pairs().back()->GetValue(), 100);

    // Unknown character, ability without record, ability without teaching item: a game-log line each.
    for (const auto& [characterId, abilityId] :
         {std::pair{9, int{Spark}}, std::pair{kCharacterLearningAda, int{LearningMissing}},
          std::pair{kCharacterLearningAda, int{LearningUntaught}}}) {
        // Mastering learns a missing ability first, so a failure in that step must end the call:
        // the list still holds exactly the two earlier entries, with no half-made one behind them.
        before = GameLogLines();
        EXPECT_FALSE(CharacterLearning::MasterAbility(characterId, abilityId));
        EXPECT_EQ(GameLogLines() - before, 1u) << abilityId;
        EXPECT_EQ(Abilities(ada), (Ids{LearningEmber, LearningFrost}));
    }
}

// --- slot groups -------------------------------------------------------------------------------------------

TEST_F(CharacterLearningTest, AssigningToAnOccupiedIndexForgetsTheOldAbilityFirst) {
    OwnedCharacter& ada = Create(kCharacterLearningAda);
    ASSERT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, LearningEmber, 1));
    ASSERT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, LearningFrost, 3));
    // Index 2 is listed with 0 because group 1 has three fixed places, 1 to 3, and the pairs come
    // in index order.
    EXPECT_EQ(Slots(ada, 1), (SlotList{{1, LearningEmber}, {2, 0}, {3, LearningFrost}}));
    EXPECT_EQ(ada.Pairs().front(), ada.SlotTables().front()->Get(1))
        << "the slot holds the learn entry itself";

    // Ember is forgotten before Spark is learned. Its entry, item id and place in Magic's list all
    // go, then Spark is appended, so the lists read Frost, Spark although Spark sits at the lower
    // index.
    EXPECT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, Spark, 1));
    EXPECT_EQ(Slots(ada, 1), (SlotList{{1, Spark}, {2, 0}, {3, LearningFrost}}));
    EXPECT_EQ(Abilities(ada), (Ids{LearningFrost, Spark}));
    EXPECT_EQ(ada.IdListA(), (Ids{LearningFrostBook, SparkBook}));
    EXPECT_EQ(Listed(ada, Magic()), (Ids{LearningFrost, Spark}));

    // Placing an ability at its own index learns it anew.
    EXPECT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, Spark, 1));
    // Spark was last already, so forgetting and relearning it keeps the order. The check is that
    // no second Spark entry appears and that being learned already is no ground for refusal at its
    // own index.
    EXPECT_EQ(Abilities(ada), (Ids{LearningFrost, Spark}));
}

TEST_F(CharacterLearningTest, ARefusedPlacementChangesNothingAndAnswersFalse) {
    OwnedCharacter& ada = Create(kCharacterLearningAda);
    // Index 3 stays free, so a refusal by AssignAbilityToFreeSlot below can't be due to lack of
    // room.
    ASSERT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, LearningEmber, 1));
    ASSERT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, LearningFrost, 2));
    struct Case {
        const char* what;
        int characterId;
        int abilityId;
    };
    // Each row breaks a single condition. LearningFrost has a record, a group and an item, and is
    // refused only because it already sits at index 2 while the call asks for index 1.
    const Case refused[] = {
        {"no such character", 9, Spark},
        {"no ability record", kCharacterLearningAda, LearningMissing},
        {"no slot group of the ability's key", kCharacterLearningAda, Stray},
        // Index 1 holds LearningEmber: refusing late would have forgotten it already.
        {"no item teaches it", kCharacterLearningAda, LearningUntaught},
        {"learned already, at another index", kCharacterLearningAda, LearningFrost},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        std::size_t before = Errors();
        // Both ways of placing must report a refusal with exactly one error, and the full state is
        // compared after them, so a change made before the refusal would show in the slots,
        // entries or item ids.
        EXPECT_FALSE(CharacterLearning::AssignAbilityToSlot(c.characterId, c.abilityId, 1));
        EXPECT_EQ(Errors() - before, 1u);
        before = Errors();
        EXPECT_FALSE(CharacterLearning::AssignAbilityToFreeSlot(c.characterId, c.abilityId));
        EXPECT_EQ(Errors() - before, 1u);
        EXPECT_EQ(Slots(ada, 1), (SlotList{{1, LearningEmber}, {2, LearningFrost}, {3, 0}}));
        EXPECT_EQ(Abilities(ada), (Ids{LearningEmber, LearningFrost}));
        EXPECT_EQ(ada.IdListA(), (Ids{LearningEmberBook, LearningFrostBook}));
    }
}

TEST_F(CharacterLearningTest, AFreeSlotIsTheFirstEmptyIndexAndAFullGroupTakesTheEntryUnderIndex0) {
    OwnedCharacter& ada = Create(kCharacterLearningAda);
    // Starting at the middle index leaves a gap on either side: Frost has to take 1, and Spark has
    // to skip the occupied 2 and take 3.
    ASSERT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, LearningEmber, 2));
    EXPECT_TRUE(CharacterLearning::AssignAbilityToFreeSlot(kCharacterLearningAda, LearningFrost));
    EXPECT_TRUE(CharacterLearning::AssignAbilityToFreeSlot(kCharacterLearningAda, Spark));
    EXPECT_EQ(Slots(ada, 1), (SlotList{{1, LearningFrost}, {2, LearningEmber}, {3, Spark}}));
    // With 1 to 3 taken the call still answers true. Bolt is learned and stored under the extra
    // index 0, and no placed ability is displaced.
    EXPECT_TRUE(CharacterLearning::AssignAbilityToFreeSlot(kCharacterLearningAda, Bolt));
    EXPECT_EQ(Slots(ada, 1), (SlotList{{0, Bolt}, {1, LearningFrost}, {2, LearningEmber}, {3, Spark}}));
    // The entries follow the order of learning, not the slot index: Bolt stands last here but
    // first in the slots.
    EXPECT_EQ(Abilities(ada), (Ids{LearningEmber, LearningFrost, Spark, Bolt}));
    EXPECT_EQ(Slots(ada, 2), (SlotList{{1, 0}, {2, 0}, {3, 0}})) << "other groups stay";
}

TEST_F(CharacterLearningTest, ClearAbilitySlotChecksItsArgumentsAndClearsOnlyWithTheFlag) {
    OwnedCharacter& ada = Create(kCharacterLearningAda);
    ASSERT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, LearningEmber, 1));
    // The errors field is the number of error lines the call is expected to write, which separates
    // refusals from calls that quietly do nothing.
    struct Case {
        const char* what;
        int characterId;
        int key;
        int index;
        bool clear;
        std::size_t errors;
    };
    // Only indexes 1 to 3 are accepted, so an entry stored under 0 by a full group can't be
    // cleared this way. A wrong index, character or group costs one error each; a flag that is
    // off, or an index already empty, costs none.
    const Case unchanged[] = {
        {"index 0", kCharacterLearningAda, 1, 0, true, 1},
        {"index 4", kCharacterLearningAda, 1, 4, true, 1},
        {"no such character", 9, 1, 1, true, 1},
        {"no such group", kCharacterLearningAda, 9, 1, true, 1},
        {"the clear flag off", kCharacterLearningAda, 1, 1, false, 0},
        {"an empty index", kCharacterLearningAda, 1, 2, true, 0},
    };
    for (const Case& c : unchanged) {
        SCOPED_TRACE(c.what);
        const std::size_t before = Errors();
        CharacterLearning::ClearAbilitySlot(c.characterId, c.key, c.index, c.clear);
        EXPECT_EQ(Errors() - before, c.errors);
        EXPECT_EQ(Slots(ada, 1), (SlotList{{1, LearningEmber}, {2, 0}, {3, 0}}));
        EXPECT_EQ(Abilities(ada), Ids{LearningEmber});
    }
    // Clearing also forgets the ability: slot, learn entry and item id go together, whereas
    // RemoveLearnEntry leaves the slot as it was.
    CharacterLearning::ClearAbilitySlot(kCharacterLearningAda, 1, 1, true);
    EXPECT_EQ(Slots(ada, 1), (SlotList{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_TRUE(ada.Pairs().empty());
    EXPECT_TRUE(ada.IdListA().empty());
}

TEST_F(CharacterLearningTest, UnassignAbilityForgetsWithoutTheFlagAndEmptiesTheSlotWithIt) {
    // Bolt is learned without being placed, which sets up the failing case further down and shows
    // that unassigning others doesn't touch it.
    OwnedCharacter& ada = Create(kCharacterLearningAda, {Bolt});
    ASSERT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, LearningEmber, 1));
    ASSERT_TRUE(CharacterLearning::AssignAbilityToSlot(kCharacterLearningAda, LearningFrost, 3));

    // After this the slot still shows Ember although the character no longer knows it, so a slot's
    // content is no proof that the ability is learned.
    EXPECT_TRUE(CharacterLearning::UnassignAbility(kCharacterLearningAda, LearningEmber, false));
    EXPECT_EQ(Abilities(ada), (Ids{Bolt, LearningFrost}));
    EXPECT_EQ(Slots(ada, 1), (SlotList{{1, LearningEmber}, {2, 0}, {3, LearningFrost}}))
        << "without the flag the slot stays";

    // With the flag the index is found from the ability, 3 for Frost, and that place is emptied as
    // the entry is forgotten. Ember's leftover at index 1 stays.
    EXPECT_TRUE(CharacterLearning::UnassignAbility(kCharacterLearningAda, LearningFrost, true));
    EXPECT_EQ(Abilities(ada), Ids{Bolt});
    EXPECT_EQ(Slots(ada, 1), (SlotList{{1, LearningEmber}, {2, 0}, {3, 0}}));

    // Bolt is learned but placed nowhere: the index is 0, reported, and nothing was unassigned.
    std::size_t before = Errors();
    EXPECT_FALSE(CharacterLearning::UnassignAbility(kCharacterLearningAda, Bolt, true));
    EXPECT_EQ(Errors() - before, 1u);
    // The failed call must not forget Bolt either: with the flag on, an ability without a slot
    // keeps its learn entry.
    EXPECT_EQ(Abilities(ada), Ids{Bolt});
    // An ability not learned looks in group 0, which no character has; an unknown character.
    for (const auto& [characterId, abilityId] :
         {std::pair{kCharacterLearningAda, Spark}, std::pair{9, Bolt}}) {
        before = Errors();
        EXPECT_FALSE(CharacterLearning::UnassignAbility(characterId, abilityId, true));
        EXPECT_EQ(Errors() - before, 1u);
        EXPECT_EQ(Abilities(ada), Ids{Bolt});
    }
}

// --- command entries ---------------------------------------------------------------------------------------

TEST_F(CharacterLearningTest, SortCommandEntriesOrdersTheGivenListByEachMode) {
    OwnedCharacter& ada = Create(kCharacterLearningAda, {LearningEmber, LearningFrost, Spark, Bolt});
    const auto& entries = ada.Pairs();
    // Finds the learned entry itself, so the list to sort shares its entries with the character.
    // The empty result is spelled out as a shared_ptr because both returns of the lambda must have
    // the same type.
    const auto entry = [&](int abilityId) {
        for (const auto& e : entries)
            if (e->GetData().FirstId == abilityId)
                return e;
        return std::shared_ptr<game::IdPairRecord>();
    };
    // The player's list: an empty place first; LearningFrost's item is taken out of the entry item ids, and
    // SparkBook is listed there twice.
    ada.IdListA() = {SparkBook, LearningEmberBook, BoltBook, SparkBook};
    // The order matches none of the sorted results, so an unsorted list can't pass for a sorted
    // one. The empty place leads because modes 1, 3, 4, 5 and 6 must move it to the end.
    const OwnedCharacter::PairList list{nullptr, entry(Bolt), entry(LearningEmber), entry(LearningFrost),
                                        entry(Spark)};
    struct Case {
        int mode;
        Ids listed;
    };
    // Mode 3 walks the item ids 53, 51, 54, 53, so Spark comes out twice and Frost, whose item 52
    // is missing, not at all. Mode 5 is not mode 4 reversed: the costs run 6, 4, 4, 2, yet Frost
    // with key 0 still precedes Spark with key 7. Mode 6 takes rows 7 and 9, Spark and Ember, then
    // Bolt and Frost as the list has them.
    const Case cases[] = {
        {1, {LearningFrost, Spark, LearningEmber, Bolt, 0}},  // by column 1
        {3, {Spark, LearningEmber, Bolt, Spark, 0}},  // by the entry item ids; LearningFrost is dropped
        // Costs 2, 4, 4 and 6; of the equal costs LearningFrost (no order row: key 0) comes before Spark (row
        // 7).
        {4, {Bolt, LearningFrost, Spark, LearningEmber, 0}},
        {5, {LearningEmber, LearningFrost, Spark, Bolt, 0}},  // descending; equal costs still by order key
        {6,
         {Spark, LearningEmber, Bolt, LearningFrost,
          0}},  // the item order's rows, then the rest in list order
        {2, {0, Bolt, LearningEmber, LearningFrost, Spark}},  // any other mode keeps the list
    };
    // Each round passes the same list, and mode 2 comes last: getting the given order back shows
    // that the sorts before it neither altered the list nor fed into each other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto* groups =
            CharacterLearning::SortCommandEntries(kCharacterLearningAda, Magic(), list, c.mode);
        // The answer is the address of the character's own groups, not a copy, and the sorted list
        // is stored there under the command.
        ASSERT_EQ(groups, &ada.PairGroups());
        EXPECT_EQ(Listed(ada, Magic()), c.listed);
    }

    // Both failures answer null with one error each, and Magic's list stays as the mode 2 round
    // left it.
    const std::size_t before = Errors();
    EXPECT_EQ(CharacterLearning::SortCommandEntries(9, Magic(), list, 1), nullptr);
    EXPECT_EQ(CharacterLearning::SortCommandEntries(kCharacterLearningAda, nullptr, list, 1), nullptr);
    EXPECT_EQ(Errors() - before, 2u);
    EXPECT_EQ(Listed(ada, Magic()), (Ids{0, Bolt, LearningEmber, LearningFrost, Spark}));
}

// --- the sample party --------------------------------------------------------------------------------------

class CharacterLearningSampleTest : public party_test::SamplePartyTest {};

TEST_F(CharacterLearningSampleTest, TheSamplePartyStartsWithItsAbilitiesEachWithItsTeachingItem) {
    CreateSampleParty();
    // (ability, item) of each learn entry: the sample's abilities 1-9 are taught by the items 21-29.
    using Entries = std::vector<std::pair<int, int>>;
    const std::vector<Entries> expected{
        {{1, 21}, {2, 22}},           // Ada: Slash, Guard
        {{3, 23}, {4, 24}},           // Brann: Pilfer, Flee
        {{5, 25}, {6, 26}},           // Cela: Mend, Purify
        {{7, 27}, {8, 28}, {9, 29}},  // Dorn: LearningEmber, LearningFrost, Spark
    };
    const auto& characters = UserDataManager::Instance().Characters();
    // ASSERT, not EXPECT, since the loop below indexes both vectors with the same i.
    ASSERT_EQ(characters.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        Entries entries;
        // Collected from the entries in learning order, so the later comparison shows that IdListA
        // holds the same items in the same order.
        Ids items;
        for (const auto& entry : characters[i]->Pairs()) {
            // The ids alone don't show that the records were found, so both linked records of the
            // entry are checked as well.
            ASSERT_NE(entry->GetFirst(), nullptr);
            ASSERT_NE(entry->GetSecond(), nullptr);
            entries.emplace_back(entry->GetData().FirstId, entry->GetData().SecondId);
            items.push_back(entry->GetData().SecondId);
        }
        EXPECT_EQ(entries, expected[i]);
        EXPECT_EQ(characters[i]->IdListA(), items);
    }
    EXPECT_EQ(UserDataManager::Instance().KnownAbilityIds(), (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Dorn forgets LearningFrost and learns Slash from its item.
    CharacterLearning::RemoveLearnEntry(4, 8);
    // Slash is Ada's ability, yet Dorn can learn it too: one character knowing an ability doesn't
    // bar another.
    ASSERT_NE(CharacterLearning::AddLearnEntry(4, 1), nullptr);
    // Item 28 leaves from the middle and 21 joins at the end, which turns 27, 28, 29 into 27, 29,
    // 21.
    EXPECT_EQ(characters[3]->IdListA(), (Ids{27, 29, 21}));
}

// An ability naming columns 1 to 5 (4, 11, 0, 13, 8) and the items of kind 7 that link to them.
class CharacterLinkedRecordsTest : public PartyDataTest {
protected:
    void SetUp() override {
        Append("ability",
               Line<game::AbilityRecord>({{0, 70}, {1, 4}, {2, 11}, {4, 13}, {5, 8}}, {{0, "ability.test"}}) +
                   "\n");
        // The row order matters. Item 84 comes before 81 with the same target 13, so a search that
        // ignored the kind would return 84. Item 85 matches column 5 and would show up if that
        // column were searched.
        std::string items;
        // 82 and 83 both link to 11: the first decides; 84 links to 13 but is of kind 4.
        for (const auto& [id, kind, target] : std::vector<std::tuple<int, int, int>>{
                 {84, 4, 13}, {82, 7, 11}, {83, 7, 11}, {81, 7, 13}, {85, 7, 8}})
            items +=
                Line<game::ContentRecord>({{0, id}, {2, kind}, {3, target}}, {{0, "k"}, {2, "k.d"}}) + "\n";
        Append("content", items);
        Load();
    }
};

TEST_F(CharacterLinkedRecordsTest, AnAbilityGivesItsColumnsAndTheKind7ItemsOfColumns2To4) {
    // The two results don't share indexes. Columns are packed without zeros, while linkedItems
    // keeps one place each for columns 2, 3 and 4: 11 gives 82, 0 gives 0 and 13 gives 81, so 11
    // is columns[1] but its item is linkedItems[0].
    const CharacterLearning::LinkedRecordIds ids = CharacterLearning::CollectLinkedRecords(70);
    EXPECT_EQ(ids.columns, (Ids{4, 11, 13, 8})) << "the zero column left out";
    EXPECT_EQ(ids.linkedItems, (std::array<std::int32_t, 3>{82, 0, 81}))
        << "column 3 is 0, which no item names; column 5's item is not looked for";
    // Caught by hand because the message is checked too: it has to name the id that was asked for.
    // Returning normally is reported as a failure.
    try {
        CharacterLearning::CollectLinkedRecords(99999);
        ADD_FAILURE() << "an unknown ability gave ids";
    } catch (const game::DataNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("99999"), std::string::npos) << error.what();
    }
}

}  // namespace
