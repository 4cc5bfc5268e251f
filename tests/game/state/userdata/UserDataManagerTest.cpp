/*
 * Tests the store that holds a game's progress: characters, party slots, items, id lists,
 * switches, field object states, counters and settings. The tests fill it through its accessors or
 * the party facade, run a query or a write, and read the outcome back. Several follow the data
 * into the saved JSON, where each list is a text inside the record's text. Tests that need other
 * master data write the tables and load them before they ask the store.
 */
#include "game/state/userdata/UserDataManager.h"

#include <gtest/gtest.h>

#include <functional>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataHooks.h"

namespace {

using game::FormationEntryData;
using game::JsonList;
using game::OwnedCharacter;
using game::OwnedItemData;
using game::UserDataManager;
using Ids = std::vector<std::int32_t>;

// The settings defaults every new record starts with (the pad bindings are the binding maps' business).
bool HasDefaultValues(const game::UserSettingsBlock& b) {
    // The numbers are small whole values that a float holds exactly, so comparing with == is
    // enough.
    return b.OptionA == 2 && b.OptionB == 0 && b.OptionC == 2 && b.OptionD == 2 && !b.SwitchA && !b.SwitchB &&
           b.OptionE == 2 && b.SpeedLevel == 50.0f && b.VolumeA == 100.0f && b.VolumeB == 5.0f &&
           b.VolumeC == 5.0f && !b.FlagA && b.FlagB && !b.FlagC && b.FlagD && b.OptionF == 1 &&
           b.OptionG == 0;
}

class UserDataManagerTest : public CopiedDataTest {
protected:
    // The store is a singleton, so each test starts by emptying it. Clear keeps some values, such
    // as the unique ids and the rule count.
    UserDataManagerTest() { store().Clear(); }

    static UserDataManager& store() { return UserDataManager::Instance(); }

    // A stored character with the instance id, active or in reserve.
    static void AddCharacter(std::int32_t id, bool active, const std::string& name = "") {
        game::CharacterSaveBlock block;
        block.Id = id;
        block.Active = active;
        block.Name = name.empty() ? "member" + std::to_string(id) : name;
        // Ten times the instance id, so a test can tell which of the two ids a call works with.
        block.ProgressId = id * 10;
        // Goes straight into the live list without a check for duplicates, so the caller has to
        // pick an unused id.
        store().Characters().push_back(std::make_shared<OwnedCharacter>(std::move(block)));
    }
    // Places characters in the active slots (0 for an empty slot).
    static void Place(const Ids& ids) {
        // Slots past the end of ids keep what they held. Each edit is also mirrored into the
        // formation active at that time.
        for (std::size_t i = 0; i < ids.size(); ++i)
            game::PartyFacade::Instance().SetActiveEntry(static_cast<std::int32_t>(i), ids[i], 1);
    }
    void WriteConstants(const std::map<std::string, std::int32_t>& extra) {
        // The text starts over from the sample file at each call, so constants from an earlier
        // call do not pile up. The new rows follow directly, which needs the sample to end in a
        // line break.
        std::string text =
            master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "game_constant.csv");
        int id = 100;
        for (const auto& [key, value] : extra)
            text += std::to_string(id++) + "," + key + "," + std::to_string(value) + ",0\n";
        WriteTable("game_constant", text);
    }
};

TEST_F(UserDataManagerTest, ClearEmptiesTheProgressAndKeepsWhatOutlivesAGame) {
    AddCharacter(1, true);
    store().StoredItemsA().push_back({1, 3});
    store().StoredItemsC().push_back({2, 1});
    store().IntListA().push_back(5);
    store().KnownAbilityIds().push_back(9);
    store().UniqueIdsA().push_back(42);
    store().Switches()[7] = true;
    store().FieldObjects().push_back(std::make_shared<game::FieldObjectState>());
    store().SetMoney(500);
    store().SetMoneyEarnedTotal(900);
    store().SetPlayTime(77.0);
    store().SetActiveFormationId(2);
    store().SetBattleCount(3);
    store().SetVictoryCount(2);
    store().SetSaveCount(4);
    store().SetRuleCount(6);
    store().SetStateValue(8);
    store().SetAreaRecordId(3);
    store().SetLocationKeyA("map.emberford");
    // The accessor and the settings record are two separate objects here. Clear replaces the first
    // and keeps the second, so each gets a value of its own to check.
    store().GetSettings()->SetOptionE(9);
    store().SettingsRecord()->OptionB = 7;
    // Holding the old accessor keeps its memory in use, so the new one cannot get the same address
    // and pass for it.
    const auto oldSettings = store().GetSettings();

    store().Clear();

    EXPECT_TRUE(store().GetCharacters(true).empty());
    EXPECT_TRUE(store().StoredItemsA().empty());
    EXPECT_TRUE(store().StoredItemsC().empty());
    EXPECT_TRUE(store().IntListA().empty());
    EXPECT_TRUE(store().KnownAbilityIds().empty());
    EXPECT_TRUE(store().GetFieldObjectStates().empty());
    // The switches do not end up empty: keys 0 to 3 come back as false, and the added key 7 is
    // gone.
    EXPECT_EQ(store().Switches(),
              (std::map<std::int32_t, bool>{{0, false}, {1, false}, {2, false}, {3, false}}));
    EXPECT_EQ(store().GetMoney(), 0);
    EXPECT_EQ(store().GetMoneyEarnedTotal(), 0);
    EXPECT_EQ(store().GetPlayTime(), 0.0);
    EXPECT_EQ(store().GetActiveFormationId(), 0);
    EXPECT_EQ(store().GetBattleCount(), 0);
    EXPECT_EQ(store().GetVictoryCount(), 0);
    EXPECT_EQ(store().GetSaveCount(), 0);
    EXPECT_EQ(store().GetStateValue(), 0);
    ASSERT_NE(store().GetSettings(), nullptr);
    EXPECT_NE(store().GetSettings(), oldSettings);
    EXPECT_TRUE(HasDefaultValues(store().GetSettings()->GetData())) << "a default accessor";

    const auto entries = store().GetPartyEntries();
    // An emptied party still has its four entries. An empty slot is an entry with slot value 1 and
    // character id 0.
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry->GetPlacement(), 1);
        EXPECT_EQ(entry->GetCharacterId(), 0);
    }
    for (std::int32_t id : {0, 1, 2})
        EXPECT_EQ(store().GetPartyEntriesOf(id).size(), 4u) << id;

    // Kept: the ids the lists show, the rule count, the location, the settings record.
    EXPECT_EQ(store().UniqueIdsA(), Ids{42});
    EXPECT_EQ(store().GetRuleCount(), 6);
    EXPECT_EQ(store().GetAreaRecordId(), 3);
    EXPECT_EQ(store().GetLocationKeyA(), "map.emberford");
    EXPECT_EQ(store().SettingsRecord()->OptionB, 7);
}

TEST_F(UserDataManagerTest, PlayTimeStopsAtNinetyNineHoursFiftyNineMinutes) {
    struct Case {
        double start;
        double frame;
        double expected;
    };
    // The limit is 99 * 3600 + 59 * 60 = 359940 seconds. The last case starts above it and is
    // pulled back by the next count.
    for (const Case& c : {Case{359939.99, 0.02, 359940.0}, Case{359940.0, 0.02, 359940.0},
                          Case{100.0, 0.5, 100.5}, Case{400000.0, 0.02, 359940.0}}) {
        store().SetPlayTime(c.start);
        host.SetNextFrameDuration(c.frame);
        // The frame has to run before AddPlayTime, which adds the duration of the current frame;
        // the line above only sets it for the next one.
        host.RunFrame();
        store().AddPlayTime();
        EXPECT_DOUBLE_EQ(store().GetPlayTime(), c.expected) << c.start;
    }
    store().SetPlayTime(400000.0);
    EXPECT_EQ(store().GetPlayTime(), 400000.0) << "only the per-frame count is capped";
}

TEST_F(UserDataManagerTest, TheUserDataTextKeepsEveryListAsAJsonTextAndReadsBackUnchanged) {
    // The master data is needed for the map record that goes into the known jobs below.
    ASSERT_TRUE(LoadAll());
    AddCharacter(1, true, "Ada");
    AddCharacter(2, false, "Brann");
    // Formation 0 is active at this point, so its stored list receives these edits.
    Place({2, 0, 1});
    store().SetActiveFormationId(1);
    // Comes after the switch to formation 1, because an edit is mirrored under the id active when
    // it is made. The check of formations.at(1) below rests on this.
    game::PartyFacade::Instance().SetActiveEntry(3, 1, 2);
    store().StoredItemsA().push_back({1, 3});
    store().StoredItemsB().push_back({4, 1});
    store().StoredItemsC().push_back({2, 5});
    store().UniqueIdsA() = {7, 8};
    store().IntListA() = {11};
    store().IntListB() = {12, 13};
    store().HeldAbilityItemIds() = {14};
    store().KnownAbilityIds() = {15, 16};
    store().KnownJobs().push_back(game::MasterData::Instance()->Get<game::MapRecord>(2));
    store().Switches()[1] = true;
    auto state = std::make_shared<game::FieldObjectState>();
    state->SetRecordId(30);
    store().AddFieldObjectStates({state});
    store().SetMoney(1234);
    store().SetPlayTime(61.5);
    store().SetLocationKeyA("map.emberford");
    store().SetCappedCounter(3);

    // With false the location is written as it stands; true moves it to the save location first.
    // The switches are saved as bare values in key order, so the second one, true, is switch 1.
    const std::string text = store().ToJson(false);
    // Lists are JSON texts inside the record's JSON.
    EXPECT_NE(text.find(R"("switchesText":"{\"items\":[false,true,false,false]}")"), std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("intListBText":"{\"items\":[12,13]}")"), std::string::npos) << text;
    // A known job is held as a master record but saved as its id alone.
    EXPECT_NE(text.find(R"("knownJobIdsText":"{\"items\":[2]}")"), std::string::npos) << text;

    const auto record = eng::Json::FromJson<game::UserRecord>(text);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->money, 1234);
    EXPECT_EQ(record->playTime, 61.5);

    // Characters need two steps: the text gives a list of strings, and each string is the JSON of
    // one character. Reserve characters are saved too, with Active false.
    const auto characters = JsonList<std::string>::FromText(record->charactersText);
    ASSERT_EQ(characters.size(), 2u);
    const auto brann = eng::Json::FromJson<game::CharacterSaveBlock>(characters[1]);
    ASSERT_TRUE(brann.has_value());
    EXPECT_EQ(brann->Id, 2);
    EXPECT_EQ(brann->Name, "Brann");
    EXPECT_FALSE(brann->Active);

    std::vector<FormationEntryData> active;
    for (const std::string& entry : JsonList<std::string>::FromText(record->formationText))
        active.push_back(*eng::Json::FromJson<FormationEntryData>(entry));
    // Place gave the first three slots the value 1, and the later edit put character 1 into slot 3
    // with value 2, so that character stands in two slots.
    EXPECT_EQ(active, (std::vector<FormationEntryData>{{1, 2}, {1, 0}, {1, 1}, {2, 1}}));
    // The values have the same form as formationText, which is why they can be compared with it as
    // strings.
    const auto formations = game::JsonDictionary<std::int32_t, std::string>::FromText(record->formationsText);
    ASSERT_EQ(formations.size(), 3u);
    EXPECT_EQ(formations.at(1), record->formationText) << "the active formation was mirrored under its id";
    EXPECT_EQ(JsonList<std::string>::FromText(formations.at(0)).size(), 4u);

    std::vector<OwnedItemData> itemsC;
    for (const std::string& item : JsonList<std::string>::FromText(record->itemsCText))
        itemsC.push_back(*eng::Json::FromJson<OwnedItemData>(item));
    EXPECT_EQ(itemsC, (std::vector<OwnedItemData>{{2, 5}}));
    EXPECT_EQ(JsonList<std::int32_t>::FromText(record->uniqueIdsAText), (Ids{7, 8}));
    EXPECT_EQ(JsonList<std::int32_t>::FromText(record->knownAbilityIdsText), (Ids{15, 16}));
    const auto objects = JsonList<std::string>::FromText(record->fieldObjectsText);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(eng::Json::FromJson<game::FieldObjectStateData>(objects[0])->RecordId, 30);

    // This holds only while key order and number format stay the same from one write to the next.
    EXPECT_EQ(eng::Json::ToJson(*record), text) << "read back and written again, nothing changes";
    EXPECT_EQ(store().ToJson(false), text) << "writing twice gives the same text";
}

TEST_F(UserDataManagerTest, ASaveRelocatesToTheSaveLocationAndBlanksThePlaceholder) {
    // The constant names the location row to move to on saving, here row 3 of the table written
    // next.
    WriteConstants({{UserDataManager::kSaveLocationKey, 3}});
    WriteTable("location",
               "id,text0,text1,text2,int01,int02,int03,int04,int05,int06,int07,int08,int09,int10,mapId,int12,"
               "int13,int14,int15,int16\n"
               "2,location.a,a,place.road,0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0\n"
               "3,location.b,b,-,0,0,0,0,0,0,0,0,0,0,3,0,0,0,0,0\n");
    ASSERT_TRUE(LoadAll());
    store().SetLocationKeyB("place.old");
    const auto record = eng::Json::FromJson<game::UserRecord>(store().ToJson(true));
    // Row 3 points to map 3, which supplies the first key. Its third text is "-", a placeholder
    // that is saved as an empty text, and place.old does not survive either.
    EXPECT_EQ(record->locationKeyA, "map.lantern_shrine");
    EXPECT_EQ(record->locationKeyB, "");
    // Saving with true changes the store as well as the text: both ids now point to 3.
    EXPECT_EQ(store().GetAreaRecordId(), 3);
    EXPECT_EQ(store().GetLocationRecordId(), 3);

    WriteConstants({{UserDataManager::kSaveLocationKey, 9}});
    ASSERT_TRUE(LoadAll());
    // Cleared after the load so that the next read takes the 9 from the new table.
    game::GameConstants::Clear();
    // The location table has no row 9, so relocating throws. Without relocation the row is not
    // looked up and the save succeeds.
    EXPECT_THROW(store().ToJson(true), game::DataNotFoundException);
    EXPECT_NO_THROW(store().ToJson(false));
}

TEST_F(UserDataManagerTest, TheProgressFlagIsReadFromTheBankItsNumberFallsIn) {
    struct Case {
        std::int32_t number;
        game::ScriptVariableKind bank;
        std::int32_t index;
    };
    // 300 is 256 + 44, index 44 of the second quarter, and 1023 is 3 * 256 + 255. 1024 lies past
    // the last quarter and is read as index 0 of VFlagA0.
    for (const Case& c :
         {Case{300, game::ScriptVariableKind::VFlagA1, 44}, Case{1024, game::ScriptVariableKind::VFlagA0, 0},
          Case{1023, game::ScriptVariableKind::VFlagA3, 255}}) {
        WriteConstants({{UserDataManager::kProgressFlagKey, c.number}});
        ASSERT_TRUE(LoadAll());
        game::GameConstants::Clear();
        // The first check expects the flag unset, so whatever the previous case set is removed.
        game::ScriptVariables::Instance().Clear();
        EXPECT_FALSE(store().IsProgressFlagSet()) << c.number;
        game::ScriptVariables::Instance().Set(c.bank, c.index, 1);
        EXPECT_TRUE(store().IsProgressFlagSet()) << c.number;
    }
}

TEST_F(UserDataManagerTest, TheSettingsTextKeepsTheRecordsOwnFirstAndSixthValues) {
    game::UserSettings& settings = *store().GetSettings();
    settings.SetOptionA(9);
    settings.SetOptionB(8);
    settings.SetSwitchA(true);
    settings.SetSwitchB(true);
    settings.SetVolumeC(1.5f);
    settings.SetPadBindings({{0, 350}});
    const auto written = eng::Json::FromJson<game::UserSettingsBlock>(store().BuildSettingsJson());
    ASSERT_TRUE(written.has_value());
    // OptionA and SwitchB are written from the settings record, which still holds 2 and false. The
    // 9 and true set on the accessor do not reach the text, while its other values do.
    EXPECT_EQ(written->OptionA, 2);
    EXPECT_FALSE(written->SwitchB);
    EXPECT_EQ(written->OptionB, 8);
    EXPECT_TRUE(written->SwitchA);
    EXPECT_EQ(written->VolumeC, 1.5f);
    EXPECT_EQ(written->PadBindings.dictionary, (std::map<std::int32_t, std::int32_t>{{0, 350}}));

    // After reading a text, the accessor and the record share one block, which the next check
    // shows by comparing pointers.
    store().SettingsFromJson(eng::Json::ToJson(*written));
    EXPECT_EQ(store().GetSettings()->GetDataRecord(), store().SettingsRecord())
        << "the accessor holds the record";
    EXPECT_EQ(store().GetSettings()->GetOptionB(), 8);

    // An empty text gives the defaults, but in two separate blocks, so an edit through the
    // accessor does not show in the record.
    store().SettingsFromJson("");
    EXPECT_TRUE(HasDefaultValues(store().GetSettings()->GetData()));
    EXPECT_TRUE(HasDefaultValues(*store().SettingsRecord()));
    EXPECT_NE(store().GetSettings()->GetDataRecord(), store().SettingsRecord()) << "two fresh records";
}

TEST_F(UserDataManagerTest, OccupiedSlotsAndTheMemberOrderWrapAround) {
    for (std::int32_t id : {1, 2, 3, 4, 5})
        AddCharacter(id, true);
    // With no slot occupied, both directions answer 0 whatever slot they start from.
    EXPECT_EQ(store().NextOccupiedSlot(0), 0) << "no slot is occupied";
    EXPECT_EQ(store().PreviousOccupiedSlot(2), 0);

    // Occupied slots 2 and 3 of four (ids 1 and 2).
    Place({0, 0, 1, 2});
    struct Case {
        std::int32_t slot;
        std::int32_t next;
        std::int32_t previous;
    };
    // Between occupied slots the search wraps: after 3 comes 2, and before 2 comes 3. From the
    // empty slots 0 and 1 the next is 2, but the previous is 0, although slot 0 is empty.
    for (const Case& c : {Case{0, 2, 0}, Case{1, 2, 0}, Case{2, 3, 3}, Case{3, 2, 2}})
        EXPECT_EQ((std::pair{store().NextOccupiedSlot(c.slot), store().PreviousOccupiedSlot(c.slot)}),
                  (std::pair{c.next, c.previous}))
            << c.slot;

    // Member order: 1, 2 from the slots, then 3, 4, 5.
    EXPECT_EQ(store().GetMemberPositions(), (Ids{2, 3, 4, 5, 6}));
    // The argument is an index into the member order, not a slot or an id, so index 2 is character
    // 3. With five members, index 5 is past the end and gives null.
    EXPECT_EQ(store().GetMemberAt(2)->GetId(), 3);
    EXPECT_EQ(store().GetMemberAt(5), nullptr);
    // The last index, 4, wraps to 0, and a negative index also starts at 0.
    EXPECT_EQ(store().NextMemberIndex(4), 0);
    EXPECT_EQ(store().NextMemberIndex(-3), 0);
    // 0 wraps back to the last index, 4, and 7, past the end, lands there too. A negative index
    // gives 0 and does not wrap.
    EXPECT_EQ(store().PreviousMemberIndex(0), 4);
    EXPECT_EQ(store().PreviousMemberIndex(7), 4);
    EXPECT_EQ(store().PreviousMemberIndex(-2), 0);
    EXPECT_EQ(store().PreviousMemberIndex(3), 2);

    Place({1, 0, 2, 0});
    AddCharacter(6, false);
    // Members without a slot are numbered on from the last occupied slot. Slots 0 and 2 are
    // followed by 3, 4 and 5; with slots 2 and 3 above, the numbers went on with 4, 5 and 6.
    EXPECT_EQ(store().GetMemberPositions(), (Ids{0, 2, 3, 4, 5})) << "inactive characters are not members";
}

TEST_F(UserDataManagerTest, ANullFormationEntryIsAnErrorOfEveryPlacementQuery) {
    AddCharacter(1, true);
    Place({1, 0});
    // The null goes into the live list directly, behind the valid entry of slot 0, so a query has
    // to walk past that one to meet it.
    store().Formation().insert(store().Formation().begin() + 1, nullptr);
    // The search for 7 matches no slot, so it cannot end before it reaches the null. The names
    // tell which query failed.
    const std::vector<std::pair<const char*, std::function<void()>>> queries{
        {"occupied slots", [] { store().GetOccupiedSlots(); }},
        {"next slot", [] { store().NextOccupiedSlot(0); }},
        {"previous slot", [] { store().PreviousOccupiedSlot(2); }},
        {"in formation", [] { store().IsInFormation(7); }},
        {"member positions", [] { store().GetMemberPositions(); }},
    };
    for (const auto& [name, query] : queries)
        EXPECT_THROW(query(), eng::NullReferenceException) << name;
}

TEST_F(UserDataManagerTest, QueriesHandOutCopiesAndStoreCharacterWritesBack) {
    AddCharacter(1, true, "Ada");
    AddCharacter(2, true, "Brann");
    // A slot stores just an id, and 9 is accepted although no such character exists.
    Place({2, 9, 1});
    const auto party = store().GetPartyCharacters();
    ASSERT_EQ(party.size(), 2u) << "slot 1's id matches no character";
    EXPECT_EQ(party[0]->GetName(), "Brann");
    // An id without a character, a negative slot and a slot past the end all give null and do not
    // throw.
    EXPECT_EQ(store().GetPartyCharacterAt(1), nullptr);
    EXPECT_EQ(store().GetPartyCharacterAt(-1), nullptr);
    EXPECT_EQ(store().GetPartyCharacterAt(4), nullptr);
    // The check goes by id alone, so 9 counts even without a character. 0 marks an empty slot and
    // does not count, though slot 3 holds it.
    EXPECT_TRUE(store().IsInFormation(9));
    EXPECT_FALSE(store().IsInFormation(0));

    auto ada = store().GetPartyCharacterAt(2);
    ada->SetName("Ada the Bold");
    EXPECT_EQ(store().GetCharacters(true)[0]->GetName(), "Ada") << "a copy changes nothing";
    // The character is matched by its id and replaces the stored one. Nothing is appended, so the
    // list stays at two.
    store().StoreCharacter(*ada);
    EXPECT_EQ(store().GetCharacters(true)[0]->GetName(), "Ada the Bold");
    EXPECT_EQ(store().Characters().size(), 2u);

    auto entries = store().GetPartyEntries();
    entries[0]->SetCharacterId(5);
    EXPECT_EQ(store().GetPartyEntries()[0]->GetCharacterId(), 2);
    // An unknown formation id gives an empty list here, while the facade's LoadFormation throws
    // for one.
    EXPECT_TRUE(store().GetPartyEntriesOf(7).empty());
}

TEST_F(UserDataManagerTest, IdListsFieldObjectsAndTheRuleCount) {
    store().AddToIntListA(5);
    // The second 5 is ignored: adding keeps the values of this list unique.
    store().AddToIntListA(5);
    EXPECT_EQ(store().IntListA(), Ids{5});

    AddCharacter(1, true);  // progress id 10
    std::vector<std::int32_t> reset;
    // Records the ids that a removal passes to the hook, so the test can see whom it resets.
    game::UserDataHooks::Current().resetCharacter = [&](std::int32_t id) { reset.push_back(id); };
    // 10 is character 1's progress id. The list holds progress ids, while the hook receives the
    // instance id, 1.
    store().IntListA().push_back(10);
    // 99 is not in the list, so nothing is removed and the hook is not called.
    store().RemoveFromIntListA(99);
    store().RemoveFromIntListA(10);
    EXPECT_EQ(store().IntListA(), Ids{5});
    EXPECT_EQ(reset, Ids{1});

    auto stored = std::make_shared<game::FieldObjectState>();
    stored->SetRecordId(4);
    store().AddFieldObjectStates({stored});
    game::FieldObjectState other;
    other.SetRecordId(5);
    other.SetMapValue(3);
    // A null state, and one whose record id is not stored, are both refused with false and leave
    // the stored state alone.
    EXPECT_FALSE(store().ReplaceFieldObjectState(nullptr));
    EXPECT_FALSE(store().ReplaceFieldObjectState(&other));
    EXPECT_EQ(stored->GetMapValue(), -1);
    other.SetRecordId(4);
    EXPECT_TRUE(store().ReplaceFieldObjectState(&other));
    // The pointer added earlier sees the new value, so replacing writes into the stored object and
    // does not swap it for another.
    EXPECT_EQ(stored->GetMapValue(), 3);
    store().GetFieldObjectStates()[0]->SetMapValue(8);
    EXPECT_EQ(stored->GetMapValue(), 3) << "states are handed out as clones";
}

TEST_F(UserDataManagerTest, TheRuleCountIsTheFlagCountOfTheKindOneMapObjectsWithRepeats) {
    // Two kind-1 records share flag 5, a third names 300, a kind-2 record names 7.
    WriteTable("table03",
               "id,text0,flag,int02,kind,counted\n"
               "1,a,5,0,1,1\n2,b,5,0,1,1\n3,c,300,0,1,1\n4,d,7,0,2,1\n");
    ASSERT_TRUE(LoadAll());
    ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    game::ScriptVariables& flags = game::ScriptVariables::Instance();
    flags.Set(game::ScriptVariableKind::VFlagB0, 5, 1);
    flags.Set(game::ScriptVariableKind::VFlagB0, 7, 1);
    // Flag 5 is named by two kind-1 records and counts twice. Flag 7 is set too, but its record is
    // of kind 2 and is left out.
    EXPECT_EQ(store().RefreshRuleCount(), 2);
    // 300 is 256 + 44, so the third record's flag is index 44 of the second bank's second quarter.
    flags.Set(game::ScriptVariableKind::VFlagB1, 44, 1);
    EXPECT_EQ(store().RefreshRuleCount(), 3);
    // The refresh also stores the number it returns.
    EXPECT_EQ(store().GetRuleCount(), 3);
}

TEST_F(UserDataManagerTest, ItemsAreBuiltFromTheirStoredRecords) {
    ASSERT_TRUE(LoadAll());
    // Item 999 is not in the master data, while the records for 1 and 2 can be built. The result
    // lists the items of A before those of B.
    store().StoredItemsA() = {{1, 3}, {999, 1}};
    store().StoredItemsB() = {{2, 4}};
    const auto items = store().GetAllItems();
    ASSERT_EQ(items.size(), 2u) << "a stored record whose item is gone is left out";
    EXPECT_EQ(items[0]->GetId(), 1);
    EXPECT_EQ(items[0]->GetCount(), 3);
    EXPECT_EQ(items[1]->GetId(), 2);
    // A built item holds its own count, so the 50 does not reach the stored record, which keeps 3.
    items[0]->SetCount(50);
    EXPECT_EQ(store().StoredItemsA()[0].Count, 3);
}

}  // namespace
