#include "game/state/save/UserDataRestore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThreadContext.h"
#include "engine/json/JsonMapping.h"
#include "game/core/JsonList.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterJobs.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterStatus.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/save/SaveManager.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/storage/SaveFileCodec.h"
#include "support/SourceRoot.h"

namespace {

// Ada's art of a later level, Cleave: learned after the start, it is known after the starting abilities.
constexpr std::int32_t kLaterAbility = 18;

using game::SaveManager;
using game::UserDataManager;
using game::UserRecord;
using TextList = game::JsonList<std::string>;

class UserDataRestoreTest : public MasterDataTestBase {
protected:
    static void Run(eng::Routine routine) {
        for (int steps = 0; routine.MoveNext(); ++steps) {
            eng::MainThreadContext::Current().Drain();
            ASSERT_LT(steps, 10000) << "the routine does not end";
        }
    }
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        UserDataManager::Instance().Clear();
        game::UserDataRestore::Install();
        Run(SaveManager::Instance().LoadAll());
    }
    // A game worth saving: the sample party, items in all three lists, money, flags and learned ids.
    void PlaySome() {
        auto& user = UserDataManager::Instance();
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id),
                                                      "Hero" + std::to_string(id));
        game::CharacterStatus::DamageHp(2, 40, false);
        game::CharacterJobs::AddJobEntry(3, 9);
        game::UserDataRestore::CompleteKnownJobs(user);  // the party knows its members' jobs
        // The stock keeps the Hunting Knife Ada starts wearing: a worn item without its copy is not restored.
        user.StoredItemsA() = {{1, 3}, {2, 1}, {13, 1}};
        user.StoredItemsB() = {{3, 2}};
        user.StoredItemsC() = {{4, 5}};
        user.SetMoney(777);
        user.SetPlayTime(1234.5);
        // The party learned its starting abilities (1 to 9); one more is known from elsewhere.
        user.KnownAbilityIds().push_back(12);
        user.Switches()[2] = true;
        game::ScriptVariables::SetBit(game::ScriptVariables::Instance().FlagsA, 9, 1, 1);
    }
    // The steps the step-per-frame restore of the text takes.
    static int Steps(const std::string& text) {
        int steps = 0;
        for (auto routine =
                 game::UserDataRestore::RestoreRoutine(UserDataManager::Instance(), text, nullptr, false);
             routine.MoveNext(); ++steps)
            eng::MainThreadContext::Current().Drain();
        return steps;
    }
    // The text with one field of its record replaced.
    static std::string With(const std::string& text, std::string UserRecord::*field, std::string value) {
        UserRecord record = *eng::Json::FromJson<UserRecord>(text);
        record.*field = std::move(value);
        return eng::Json::ToJson(record);
    }
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    static std::vector<std::string> CharacterTexts() {
        std::vector<std::string> texts;
        for (const auto& character : UserDataManager::Instance().Characters())
            texts.push_back(character->ToJson());
        return texts;
    }
};

TEST_F(UserDataRestoreTest, SaveLoadAndContinueGiveBackEverything) {
    PlaySome();
    auto& user = UserDataManager::Instance();
    const std::string before = user.ToJson(false);
    const std::vector<std::string> characters = CharacterTexts();
    ASSERT_EQ(SaveManager::Instance().SaveToSlot(4, nullptr, false), 1);

    // Another game in between: different progress and a learned id that must not survive the load.
    user.Clear();
    user.SetMoney(1);
    user.KnownAbilityIds() = {99};
    game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(4), "Other");
    game::ScriptVariables::SetBit(game::ScriptVariables::Instance().FlagsA, 9, 1, 0);

    Run(SaveManager::Instance().LoadAll());  // read back from the files
    bool loaded = false;
    Run(SaveManager::Instance().LoadGame(4, [&](bool ok) { loaded = ok; }));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(CharacterTexts(), characters) << "every character field comes back";
    EXPECT_EQ(user.ToJson(false), before);
    EXPECT_EQ(user.GetMoney(), 777);
    EXPECT_EQ(user.StoredItemsC(), (std::vector<game::OwnedItemData>{{4, 5}}));
    EXPECT_EQ(user.KnownAbilityIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12}))
        << "the other game's id is gone";
    EXPECT_EQ(game::ScriptVariables::GetBit(game::ScriptVariables::Instance().FlagsA, 9, 1), 1);

    // Continue: the immediate path gives back the same, item list C included.
    user.Clear();
    user.StoredItemsC().clear();
    user.KnownAbilityIds() = {99};
    ASSERT_TRUE(SaveManager::Instance().ContinueLatest());
    EXPECT_EQ(CharacterTexts(), characters);
    EXPECT_EQ(user.ToJson(false), before);
    EXPECT_EQ(user.StoredItemsC(), (std::vector<game::OwnedItemData>{{4, 5}}));
    EXPECT_EQ(user.KnownAbilityIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12}));
}

// An ability learned after the start is known after the others; the load keeps that order rather than the
// order of the characters' learn entries, so the game comes back as it was saved.
TEST_F(UserDataRestoreTest, AnAbilityLearnedAfterTheStartKeepsItsPlaceAmongTheKnownIds) {
    PlaySome();
    ASSERT_NE(game::CharacterLearning::AddLearnEntry(1, kLaterAbility), nullptr);
    auto& user = UserDataManager::Instance();
    const std::string before = user.ToJson(false);
    ASSERT_EQ(SaveManager::Instance().SaveToSlot(4, nullptr, false), 1);
    user.Clear();
    Run(SaveManager::Instance().LoadAll());
    bool loaded = false;
    Run(SaveManager::Instance().LoadGame(4, [&](bool ok) { loaded = ok; }));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(user.KnownAbilityIds(),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, kLaterAbility}));
    EXPECT_TRUE(user.ToJson(false) == before) << "the store comes back as it was saved";
}

// Known jobs are saved by id and come back as rows of the job table; the load adds the job of each active
// member the list lacks (not an inactive one's) and drops an id the table does not have.
TEST_F(UserDataRestoreTest, KnownJobsComeBackByIdAndTheLoadAddsTheActiveMembersJobs) {
    PlaySome();
    auto& user = UserDataManager::Instance();
    user.Characters()[3]->SetActive(false);  // the fourth member is held back
    user.KnownJobs().clear();
    std::string text = user.ToJson(false);
    const std::string saved = R"("knownJobIdsText":"{\"items\":[]}")";
    const std::size_t at = text.find(saved);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, saved.size(), R"("knownJobIdsText":"{\"items\":[2,99]}")");

    user.Clear();
    ASSERT_TRUE(game::UserDataRestore::FromJson(user, text, false));
    std::vector<std::int32_t> ids;
    for (const game::MasterRecord* job : user.KnownJobs())
        ids.push_back(job->GetId());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 1, 3}))
        << "the saved job first, then the active members' missing ones; 99 names no job";
}

TEST_F(UserDataRestoreTest, ATextWithoutARecordChangesNothing) {
    PlaySome();
    auto& user = UserDataManager::Instance();
    const std::string before = user.ToJson(false);
    game::UserDataRestore::FromJson(user, "", false);
    bool called = false;
    Run(game::UserDataRestore::RestoreRoutine(
        user, "", [&] { called = true; }, false));
    EXPECT_FALSE(called);
    EXPECT_EQ(user.ToJson(false), before);
}

// A save damaged inside one of its lists, at any depth: nothing of the store may change, on either path, and
// the error names the list. The damaged texts also carry other money, which must not come through either.
TEST_F(UserDataRestoreTest, ADamagedListLeavesAFilledStoreAsItWas) {
    PlaySome();
    auto& user = UserDataManager::Instance();
    auto state = std::make_shared<game::FieldObjectState>();
    state->SetRecordId(30);
    user.AddFieldObjectStates({state});
    const std::string before = user.ToJson(false);
    const std::vector<std::string> characters = CharacterTexts();
    struct Case {
        const char* key;
        std::string UserRecord::*field;
        std::string text;
    };
    for (const Case& c : {
             Case{"itemsAText", &UserRecord::itemsAText, R"({"items":[1,)"},  // the list is cut off
             Case{"itemsCText", &UserRecord::itemsCText, R"({"items":["{\"ItemId\":"]})"},  // an element is
             Case{"charactersText", &UserRecord::charactersText, R"({"items":["{\"Id\":"]})"},
             Case{"fieldObjectsText", &UserRecord::fieldObjectsText, R"({"items":["null"]})"},  // no state
             Case{"formationsText", &UserRecord::formationsText,
                  R"({"keys":[0],"values":["{\"items\":[\"{\\\"Placement\\\":true}\"]}"]})"},  // two levels
                                                                                               // down
             Case{"switchesText", &UserRecord::switchesText, R"({"items":[1]})"},              // not a flag
             Case{"knownAbilityIdsText", &UserRecord::knownAbilityIdsText, R"({"items":[4294967296]})"},
         }) {
        UserRecord damaged = *eng::Json::FromJson<UserRecord>(before);
        damaged.money = 1;
        damaged.*c.field = c.text;
        const std::string text = eng::Json::ToJson(damaged);
        console().Clear();
        game::UserDataRestore::FromJson(user, text, false);
        EXPECT_EQ(user.ToJson(false), before) << c.key << ", at once";
        EXPECT_EQ(CharacterTexts(), characters) << c.key;
        EXPECT_TRUE(LogHas(c.key)) << c.key << ": the error names the list";

        bool called = false;
        Run(game::UserDataRestore::RestoreRoutine(
            user, text, [&] { called = true; }, false));
        EXPECT_FALSE(called) << c.key << ": the routine does not report a restore";
        EXPECT_EQ(user.ToJson(false), before) << c.key << ", step by step";
    }
}

// Everything a loaded game holds that a load would change.
struct GameState {
    std::string user;
    std::vector<std::string> characters;
    std::string variables;
    std::string settings;
    bool operator==(const GameState&) const = default;
};

// A saved slot damaged in one of its parts: the slot list shows it as unreadable, and neither the
// step-per-frame load, the load at once nor continuing changes anything of the game loaded before; the
// error names the slot, its file and what did not read.
TEST_F(UserDataRestoreTest, ASlotThatDoesNotReadLeavesTheLoadedGameAsItWas) {
    PlaySome();
    SaveManager& saves = SaveManager::Instance();
    ASSERT_EQ(saves.SaveToSlot(1, nullptr, false), 1);
    const game::SaveSlotRecord good = saves.GetSlots()[0];
    ASSERT_TRUE(good.isValid);
    // The game loaded meanwhile: other money, another character, other variables.
    auto& user = UserDataManager::Instance();
    user.SetMoney(31);
    game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(1), "Extra");
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 4, 44);
    const auto state = [&] {
        return GameState{user.ToJson(false), CharacterTexts(), game::ScriptVariables::Instance().ToJson(),
                         user.BuildSettingsJson()};
    };
    const GameState before = state();
    const std::string file = game::SaveFileCodec::HashName("slot1" + std::string(SaveManager::kFileSuffix));

    std::vector<std::string> characters =
        TextList::FromText(eng::Json::FromJson<UserRecord>(good.userData)->charactersText);
    // A character whose character record is gone from the data.
    auto block = *eng::Json::FromJson<game::CharacterSaveBlock>(characters[1]);
    block.CharacterId = 9999;
    characters[1] = eng::Json::ToJson(block);
    std::string longBank = R"({"flagsB":[0)";
    for (int i = 1; i < 129; ++i)
        longBank += ",0";
    longBank += "]}";
    struct Case {
        const char* what;
        std::function<void(game::SaveSlotRecord&)> damage;
    };
    const Case cases[] = {
        {"itemsAText",
         [&](auto& r) { r.userData = With(r.userData, &UserRecord::itemsAText, R"({"items":[1,)"); }},
        {"charactersText",
         [&](auto& r) {
             r.userData = With(r.userData, &UserRecord::charactersText, TextList::ToText(characters));
         }},
        {"script variables", [](auto& r) { r.scriptVariables = R"({"flagsA":[1,)"; }},
        {"129 words", [&](auto& r) { r.scriptVariables = longBank; }},
        {"settings", [](auto& r) { r.settingsData = R"({"OptionA":)"; }},
        {"user data", [](auto& r) { r.userData.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::SaveSlotRecord damaged = good;
        c.damage(damaged);

        // Read when the list still showed the slot as good: refused, and shown as unreadable from now on.
        ASSERT_EQ(saves.WriteSlotRecord(1, good), 1);
        Run(saves.LoadAll());
        ASSERT_TRUE(saves.GetSlots()[0].isValid);
        console().Clear();
        EXPECT_FALSE(saves.ApplySlot(&damaged));
        EXPECT_EQ(state(), before) << "at once";
        EXPECT_TRUE(saves.GetSlots()[0].IsUnreadable());
        EXPECT_FALSE(saves.GetSlots()[0].isValid);
        EXPECT_TRUE(LogHas("slot 1 (file")) << "the error names the slot";
        EXPECT_TRUE(LogHas(file)) << "and its file";
        EXPECT_TRUE(LogHas(c.what)) << "and what does not read";

        // Read from the file: unreadable in the list, refused by the load over frames and by continuing.
        ASSERT_EQ(saves.WriteSlotRecord(1, damaged), 1);
        Run(saves.LoadAll());
        EXPECT_TRUE(saves.GetSlots()[0].IsUnreadable());
        EXPECT_FALSE(saves.GetSlots()[0].isValid);
        console().Clear();
        bool loaded = true;
        Run(saves.LoadGame(1, [&](bool ok) { loaded = ok; }));
        EXPECT_FALSE(loaded);
        EXPECT_EQ(state(), before) << "step by step";
        EXPECT_TRUE(LogHas("slot 1 (file")) << "the error names the slot";
        EXPECT_TRUE(LogHas(c.what));
        EXPECT_FALSE(saves.ContinueLatest());
        EXPECT_EQ(state(), before) << "continuing";
    }
}

// A save made before any script variable existed holds an empty text there: it loads as nothing set.
TEST_F(UserDataRestoreTest, EmptyScriptVariablesLoadAsNoVariablesSet) {
    PlaySome();
    SaveManager& saves = SaveManager::Instance();
    ASSERT_EQ(saves.SaveToSlot(1, nullptr, false), 1);
    game::SaveSlotRecord record = saves.GetSlots()[0];
    record.scriptVariables.clear();
    ASSERT_EQ(saves.WriteSlotRecord(1, record), 1);
    const std::string fresh = game::ScriptVariables().ToJson();
    Run(saves.LoadAll());
    EXPECT_TRUE(saves.GetSlots()[0].isValid);

    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "at once" : "step by step");
        UserDataManager::Instance().Clear();
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 4, 44);
        bool loaded = false;
        if (atOnce)
            loaded = saves.ApplySlot(&saves.GetSlots()[0]);
        else
            Run(saves.LoadGame(1, [&](bool ok) { loaded = ok; }));
        EXPECT_TRUE(loaded);
        EXPECT_EQ(game::ScriptVariables::Instance().ToJson(), fresh);
        EXPECT_EQ(UserDataManager::Instance().GetMoney(), 777);
        EXPECT_EQ(UserDataManager::Instance().Characters().size(), 4u);
    }
}

// The step-per-frame restore gives each element of the long lists a step of its own, so a long list spreads
// over frames instead of stalling one.
TEST_F(UserDataRestoreTest, EachElementOfTheLongListsTakesAStepOfItsOwn) {
    PlaySome();
    const std::string text = UserDataManager::Instance().ToJson(false);
    const int steps = Steps(text);
    const auto record = *eng::Json::FromJson<UserRecord>(text);
    const std::string character = TextList::FromText(record.charactersText).front();
    struct Case {
        const char* key;
        std::string UserRecord::*field;
        std::string element;
    };
    for (const Case& c : {Case{"itemsAText", &UserRecord::itemsAText, R"({"ItemId":50,"Count":1})"},
                          Case{"itemsBText", &UserRecord::itemsBText, R"({"ItemId":50,"Count":1})"},
                          Case{"itemsCText", &UserRecord::itemsCText, R"({"ItemId":50,"Count":1})"},
                          Case{"charactersText", &UserRecord::charactersText, character},
                          Case{"fieldObjectsText", &UserRecord::fieldObjectsText, R"({"RecordId":30})"}}) {
        std::vector<std::string> elements = TextList::FromText(record.*c.field);
        elements.insert(elements.end(), 3, c.element);
        EXPECT_EQ(Steps(With(text, c.field, TextList::ToText(elements))), steps + 3) << c.key;
    }
}

// A user-data text as the store wrote it before its lists went through one field list for both directions:
// saves already written look like this, so it must load and write back to the same bytes, but for the
// characters' fourth saved integer, which came later: each character block gains it at its default of 0
// after the third. The second load goes over the store the first one filled, so nothing of a previous game
// may show in what is written.
TEST_F(UserDataRestoreTest, AnEarlierSaveLoadsAndWritesBackByteForByte) {
    std::string saved =
        master_test::ReadFile(testing_support::SourceRoot() / "tests/fixtures/save/user-data.json");
    ASSERT_FALSE(saved.empty());
    if (saved.back() == '\n')  // an editor's line end is no part of the save
        saved.pop_back();
    std::string expected = saved;
    const std::string lastKey = R"(\\\"SavedIntC\\\":0})";
    int blocks = 0;
    for (std::size_t at = expected.find(lastKey); at != std::string::npos;
         at = expected.find(lastKey, at + lastKey.size()), ++blocks)
        expected.replace(at, lastKey.size(), R"(\\\"SavedIntC\\\":0,\\\"SavedIntD\\\":0})");
    ASSERT_EQ(blocks, 4) << "the fixture's four characters";
    auto& user = UserDataManager::Instance();

    game::UserDataRestore::FromJson(user, saved, false);
    EXPECT_EQ(user.ToJson(false), expected) << "at once";
    ASSERT_EQ(user.GetCharacters(true).size(), 4U);
    for (const auto& character : user.GetCharacters(true))
        EXPECT_EQ(character->GetSaveValue156(), 0) << character->GetName();

    bool called = false;
    Run(game::UserDataRestore::RestoreRoutine(
        user, saved, [&] { called = true; }, false));
    EXPECT_TRUE(called);
    EXPECT_EQ(user.ToJson(false), expected) << "step by step";
}

// The sample data with weapons the party can wear: the empty hand (sub-kind 2) and a sword, both for
// either hand.
class UserDataRestoreEquipmentTest : public CopiedDataTest {
protected:
    static constexpr int kEmptyHand = 101;
    static constexpr int kSword = 102;

    static void Run(eng::Routine routine) {
        for (int steps = 0; routine.MoveNext(); ++steps) {
            eng::MainThreadContext::Current().Drain();
            ASSERT_LT(steps, 10000) << "the routine does not end";
        }
    }
    void SetUp() override {
        std::string content = master_test::ReadFile(copy.root() / "master" / "content.csv");
        std::string weapons = master_test::ReadFile(copy.root() / "master" / "equipment.csv");
        for (const auto& [id, subKind] : {std::pair{kEmptyHand, 2}, std::pair{kSword, 0}}) {
            weapons +=
                party_test::Line<game::EquipmentRecord>({{0, id}, {2, subKind}, {6, 4}, {7, 1}}) + "\n";
            content += party_test::Line<game::ContentRecord>({{0, id}, {2, 2}, {3, id}}, {{0, "k"}}) + "\n";
        }
        WriteTable("content", content);
        WriteTable("equipment", weapons);
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
        UserDataManager::Instance().Clear();
        game::UserDataRestore::Install();
        Run(SaveManager::Instance().LoadAll());
    }
    // Item id -> its holder marks (character id -> slots), as the store's list A hands them out.
    static std::map<int, game::OwnedItem::IdLists> Holders() {
        std::map<int, game::OwnedItem::IdLists> holders;
        for (const auto& item : UserDataManager::Instance().GetItemsA())
            holders[item->GetId()] = item->GetIdLists();
        return holders;
    }
    static int InHand(int characterId, int slot) {
        const game::OwnedCharacter* character = game::CharacterLookup::Find(characterId);
        if (character == nullptr || !character->Equipment().contains(slot))
            return 0;
        return character->Equipment().at(slot)->GetId();
    }
    static bool Load(int slot) {
        UserDataManager::Instance().Clear();
        Run(SaveManager::Instance().LoadAll());
        bool loaded = false;
        Run(SaveManager::Instance().LoadGame(slot, [&](bool ok) { loaded = ok; }));
        return loaded;
    }
};

TEST_F(UserDataRestoreEquipmentTest, ALoadedGameKnowsAgainWhoHoldsEachItem) {
    auto& user = UserDataManager::Instance();
    for (int id = 1; id <= 3; ++id)
        game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id), "");
    user.StoredItemsA() = {{kEmptyHand, 2}, {kSword, 2}};
    const auto item = [](int id) {
        for (const auto& owned : UserDataManager::Instance().GetItemsA())
            if (owned->GetId() == id)
                return owned;
        return std::shared_ptr<game::OwnedItem>();
    };
    game::CharacterEquipment::EquipById(1, 1, item(kSword), false, false);
    game::CharacterEquipment::EquipById(1, 2, item(kEmptyHand), false, false);
    game::CharacterEquipment::EquipById(2, 2, item(kSword), false, false);
    user.Characters()[2]->SetActive(false);
    // Outside the party: worn without a mark.
    game::CharacterEquipment::EquipById(3, 1, item(kSword), false, false);
    const auto holders = Holders();
    ASSERT_EQ(holders.at(kSword), (game::OwnedItem::IdLists{{1, {1}}, {2, {2}}}));
    ASSERT_EQ(SaveManager::Instance().SaveToSlot(4, nullptr, false), 1);

    ASSERT_TRUE(Load(4));
    EXPECT_EQ(Holders(), holders) << "every mark comes back, and no other";
    EXPECT_EQ(InHand(3, 1), kSword);

    // A save whose wearers claim more copies than the party owns: the later wearer gets the empty hand.
    user.StoredItemsA()[1].Count = 1;
    ASSERT_EQ(SaveManager::Instance().SaveToSlot(5, nullptr, false), 1);
    ASSERT_TRUE(Load(5));
    EXPECT_EQ(InHand(1, 1), kSword);
    EXPECT_EQ(InHand(2, 2), kEmptyHand);
    EXPECT_EQ(Holders().at(kSword), (game::OwnedItem::IdLists{{1, {1}}}));
    EXPECT_EQ(Holders().at(kEmptyHand), (game::OwnedItem::IdLists{{1, {2}}, {2, {2}}}));
}

}  // namespace
