/*
 * Runs the new-game set-up on data whose constants each case chooses, then checks what it left in
 * the user data store and the field location. Start gives a working set of constants, LoadWith
 * lays them over the defaults, writes the table and loads it, and Run or ErrorOf clears the store
 * and calls ResetAll. The load has to come first because the set-up reads the constants from the
 * loaded data. Store and location are single shared instances, so state stays from one run to the
 * next unless it is cleared.
 */
#include "game/state/party/NewGameSetup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::NewGameSetup;
using game::NewGameSetupError;
// A constant's two values (the second 0 unless given).
using Constants = std::map<std::string, std::pair<std::int32_t, std::int32_t>>;

// Each case goes through a full write and load of the tables, so one test can run several sets of
// constants in turn.
class NewGameSetupTest : public PartyDataTest {
protected:
    // The sample's start: Emberford at entrance 0, five Herb Tonics, 200 money, the first job, and the
    // characters and slot values the case gives.
    static Constants Start(Constants extra = {}) {
        Constants constants{{"StartMap", {1, 0}},       {"StartPoint", {0, 0}},   {"StartItem1", {1, 5}},
                            {"StartMoney", {200, 0}},   {"StartJob1", {1, 0}},    {"PartySize", {4, 0}},
                            {"MaxMoney", {9999999, 0}}, {"MaxItemCount", {99, 0}}};
        // An extra value replaces the default of the same key: {"StartMap", {1, 1252}} takes the
        // place of {1, 0}. A key cannot be removed this way, so tests that need one missing erase
        // it from the result.
        for (const auto& [key, value] : extra)
            constants[key] = value;
        return constants;
    }
    // Merges by key before writing, so a key in both sources gives one row, with the case's
    // values. An erased key stays missing just as long as DefaultConstants does not have it
    // either.
    void LoadWith(const Constants& constants) {
        std::string table = "id,key,value,value2\n";
        std::int32_t id = 0;
        std::map<std::string, std::pair<std::int32_t, std::int32_t>> all;
        for (const auto& [key, value] : party_test::DefaultConstants())
            all[key] = {value, 0};
        for (const auto& [key, values] : constants)
            all[key] = values;
        // Ids count up from 1 in the key order of the map; they carry no meaning of their own.
        for (const auto& [key, values] : all)
            table += party_test::Line<game::GameConstantRecord>(
                         {{0, ++id}, {1, values.first}, {2, values.second}}, {{0, key}}) +
                     "\n";
        WriteTable("game_constant", table);
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    }
    void Run(const Constants& constants) {
        LoadWith(constants);
        // Removes what an earlier case left, so that the result comes from this set-up alone.
        game::UserDataManager::Instance().Clear();
        NewGameSetup::ResetAll();
    }
    // Slot i's (character master id, slot value); master id 0 for an empty slot.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Slots() {
        std::vector<std::pair<std::int32_t, std::int32_t>> slots;
        const game::UserDataManager& store = game::UserDataManager::Instance();
        // An entry holds the id of an owned character, not a master id, so the character is looked
        // up to learn its record. Two characters made from the same record would be told apart by
        // the first id but not by the second.
        for (const auto& entry : store.GetPartyEntries()) {
            std::int32_t masterId = 0;
            for (const auto& character : store.GetCharacters(true))
                if (character->GetId() == entry->GetCharacterId() && entry->GetCharacterId() != 0)
                    masterId = character->GetCharacterRecord()->GetId();
            slots.emplace_back(masterId, entry->GetPlacement());
        }
        return slots;
    }
    // Gives the message of a NewGameSetupError, or a text that contains none of the names the
    // cases search for, so a set-up that wrongly succeeds fails the check. Other exception types
    // pass through and fail the test.
    std::string ErrorOf(const Constants& constants) {
        LoadWith(constants);
        game::UserDataManager::Instance().Clear();
        try {
            NewGameSetup::ResetAll();
        } catch (const NewGameSetupError& error) {
            return error.what();
        }
        return "<no error>";
    }
};

TEST_F(NewGameSetupTest, TheStartingCharactersFillTheSlotsInOrder) {
    struct Case {
        const char* name;
        Constants characters;
        std::vector<std::pair<std::int32_t, std::int32_t>> slots;
    };
    // PartySize is 4, so four slots are expected each time, and a slot value not given is 1. In
    // the second case StartSlot2 gives the empty second slot the value 2, and character 3 stays in
    // the third slot instead of moving up.
    const Case cases[] = {
        {"three characters in four slots",
         {{"StartCharacter1", {1, 0}}, {"StartCharacter2", {2, 0}}, {"StartCharacter3", {3, 0}}},
         {{1, 1}, {2, 1}, {3, 1}, {0, 1}}},
        {"a missing second character leaves its slot empty with its value",
         {{"StartCharacter1", {1, 0}}, {"StartCharacter3", {3, 0}}, {"StartSlot2", {2, 0}}},
         {{1, 1}, {0, 2}, {3, 1}, {0, 1}}},
        {"five characters: the fifth is made but stands in no slot",
         {{"StartCharacter1", {1, 0}},
          {"StartCharacter2", {2, 0}},
          {"StartCharacter3", {3, 0}},
          {"StartCharacter4", {4, 0}},
          {"StartCharacter5", {1, 0}}},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(Start(c.characters));
        EXPECT_EQ(Slots(), c.slots);
    }
    // The store still holds the last case, where character 1 is named twice: both are made, which
    // gives five.
    EXPECT_EQ(game::UserDataManager::Instance().GetCharacters(true).size(), 5u);
}

TEST_F(NewGameSetupTest, TheStartLocationStockAndJobs) {
    // The first value of StartMap is the map's id and ends up in mapId, the second in startRef.
    Run(Start({{"StartCharacter1", {1, 0}}, {"StartMap", {1, 1252}}}));
    const game::FieldLocationState& location = game::FieldLocationState::Instance();
    EXPECT_EQ(location.location.mapId, 1);
    EXPECT_EQ(location.location.startRef, 1252) << "the start map's second value: the first arrival's event";
    EXPECT_EQ(location.location.auxValue, 0);
    EXPECT_EQ(location.location.entryPoint, 0);
    EXPECT_EQ(location.player.Position, eng::Vector3(0.0f, 0.0f, 249.0f));
    EXPECT_EQ(location.player.Facing, 4);
    EXPECT_EQ(*location.graphics, (game::FieldGraphicsStateRecord{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(location.location.transportId, 1) << "the first field object marked 1 (on foot)";

    game::UserDataManager& store = game::UserDataManager::Instance();
    EXPECT_EQ(store.GetMoney(), 200);
    // The stock has two sources: StartItem1 {1, 5} gives five of item 1, and the starting
    // character brings item 13.
    const auto items = store.GetItemsA();
    ASSERT_EQ(items.size(), 2u) << "the Herb Tonics and the Hunting Knife Ada starts with";
    EXPECT_EQ(items[0]->GetId(), 1);
    EXPECT_EQ(items[0]->GetCount(), 5);
    EXPECT_EQ(items[1]->GetId(), 13);
    EXPECT_EQ(items[1]->GetCount(), 1);
    ASSERT_EQ(store.GetKnownJobs().size(), 1u);
    EXPECT_EQ(store.GetKnownJobs()[0]->GetId(), 1);
    EXPECT_FALSE(store.FieldObjects().empty()) << "the field objects marked in the data are seeded";
}

TEST_F(NewGameSetupTest, TheStockStartsFromThePartysResetTrackedIdsIncluded) {
    Run(Start({{"StartCharacter1", {1, 0}}}));
    game::UserDataManager& store = game::UserDataManager::Instance();
    // Leaves traces after a full set-up, so that the stock step alone has to remove them.
    store.GetTrackedIds() = {7, 8};
    store.SetMoneyEarnedTotal(900);
    // Runs one step without the character step. The knife Ada brought is therefore gone afterwards
    // and one item remains; adding instead of resetting would give 10 tonics and an earned total
    // of 1100.
    NewGameSetup::SetUpStartingStock();
    EXPECT_TRUE(store.GetTrackedIds().empty());
    EXPECT_EQ(store.GetMoney(), 200);
    EXPECT_EQ(store.GetMoneyEarnedTotal(), 200) << "the total starts again from the starting money";
    ASSERT_EQ(store.GetItemsA().size(), 1u);
    EXPECT_EQ(store.GetItemsA()[0]->GetCount(), 5) << "not added to what was there";
}

TEST_F(NewGameSetupTest, TheOptionSourcesReplaceTheListInKeyOrderAndOneNamingNoRecordIsLeftOut) {
    // Loads and clears by hand instead of calling Run, because the old list {7} must be planted
    // between Clear and ResetAll.
    LoadWith(Start({{"StartCharacter1", {1, 0}},
                    {"OptionSource1", {51, 0}},
                    {"OptionSource2", {998, 0}},
                    {"OptionSource3", {1, 0}}}));
    game::UserDataManager& store = game::UserDataManager::Instance();
    store.Clear();
    store.OptionSourceIds() = {7};
    NewGameSetup::ResetAll();
    // 51 comes before 1, so the order follows the keys and not the ids, and the planted 7 is gone.
    EXPECT_EQ(store.OptionSourceIds(), (std::vector<std::int32_t>{51, 1}));
    // An unknown option item is logged once and skipped, while an unknown start item stops the
    // set-up.
    EXPECT_EQ(console().Count(eng::LogType::Error, "'OptionSource2' names option item 998"), 1u);
    // Without the constants the list is empty again.
    LoadWith(Start());
    // The store still holds 51 and 1 here, so an empty list shows that the step replaces it even
    // when there is nothing to put in.
    NewGameSetup::SetUpOptionSources();
    EXPECT_TRUE(store.OptionSourceIds().empty());
}

TEST_F(NewGameSetupTest, AMarkedEquipmentEntryGivesFiveAndAnUnmarkedOneNothing) {
    // Replaces the whole equipment table with two rows that differ in int 2, so no other equipment
    // can be marked.
    WriteTable("equipment", "id\n" + party_test::Line<game::EquipmentRecord>({{0, 1}, {2, 2}}) + "\n" +
                                party_test::Line<game::EquipmentRecord>({{0, 2}, {2, 1}}) + "\n");
    Constants constants = Start();
    // Takes away the fixed start item, and no character is named either. The set-up accepts both
    // as missing, unlike StartMap.
    constants.erase("StartItem1");
    Run(constants);
    std::map<std::int32_t, std::int32_t> counts;
    for (const auto& item : game::UserDataManager::Instance().GetItemsA())
        counts[item->GetId()] = item->GetCount();
    EXPECT_EQ(counts[11], 5) << "entry 11 links equipment 1, marked 2";
    // Uses count, since indexing the map would insert an entry for 12.
    EXPECT_EQ(counts.count(12), 0u) << "entry 12 links equipment 2, whose int 2 is 1";
}

TEST_F(NewGameSetupTest, AConstantThatIsMissingOrNamesNoRecordStopsTheSetUpNamingKeyAndId) {
    struct Case {
        Constants constants;
        std::vector<std::string> named;
    };
    Constants noMap = Start();
    noMap.erase("StartMap");
    Constants noPoint = Start();
    noPoint.erase("StartPoint");
    // The first two cases have no id to report and expect the key alone. The others name a record
    // that does not exist, and both key and id must appear in the message.
    const Case cases[] = {
        {noMap, {"StartMap"}},
        {noPoint, {"StartPoint"}},
        {Start({{"StartMap", {999, 0}}}), {"StartMap", "999"}},
        {Start({{"StartItem1", {998, 1}}}), {"StartItem1", "998"}},
        {Start({{"StartCharacter1", {997, 0}}}), {"StartCharacter1", "997"}},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.constants);
        for (const std::string& part : c.named)
            EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

}  // namespace
