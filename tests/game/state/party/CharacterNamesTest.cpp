/*
 * Checks that message texts with name variables, such as {ada}, show a character's current name,
 * or the default name text when no character of that record exists. Creating, restoring and
 * renaming through the operations publish a name at once; a direct change to the character or the
 * store shows only after RefreshNameVariables. The greeting text is the probe, and the recording
 * rules show which notifications went out.
 */
#include "game/state/party/CharacterNames.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/PartyOperationsTestSupport.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace {

using game::CharacterCreation;
using game::CharacterLookup;
using game::CharacterNames;
using game::OwnedCharacter;
using game::UserDataManager;
using party_test::RecordingRules;

class CharacterNamesTest : public party_test::PartyOperationsTest {
protected:
    void SetUp() override {
        // The message files are written before the table loads them. The chara lines supply the
        // default names, and the greeting holds both variables, so one text shows the state of
        // each.
        const auto english = copy.root() / "message" / "english";
        master_test::WriteFile(english / "system.txt", "");
        master_test::WriteFile(
            english / "story.txt",
            "chara.ada\tAda\r\nchara.dorn\tDorn\r\nstory.greet\tHello, {ada} and {dorn}.\r\n");
        master_test::WriteFile(english / "battle.txt", "");
        master_test::WriteFile(english / "speaker.txt", "");
        PartyOperationsTest::SetUp();
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        // Loading is a coroutine, so the host has to be run until it finishes; only then can
        // LoadError say what went wrong.
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 20));
        ASSERT_TRUE(messages->IsLoaded()) << messages->LoadError();
    }
    std::string Greeting() const { return messages->Get("story.greet"); }

    game::MessageTable* messages = nullptr;
};

TEST_F(CharacterNamesTest, NameVariablesShowTheDefaultNamesUntilACharacterOfTheRecordHasItsOwn) {
    RecordingRules& heard = InstallRules();
    CharacterNames::RefreshNameVariables();
    EXPECT_EQ(Greeting(), "Hello, Ada and Dorn.") << "without characters every variable has its default";
    EXPECT_EQ(heard.log, Log{"names"});

    OwnedCharacter& ada = Create(1, "Aster");
    EXPECT_EQ(Greeting(), "Hello, Aster and Dorn.") << "a new character publishes its name";
    // Drops what creating Ada logged, so the next check sees only the notification of the rename.
    heard.log.clear();
    CharacterNames::SetByQuery(1, "Ember");
    EXPECT_EQ(Greeting(), "Hello, Ember and Dorn.");
    EXPECT_EQ(heard.log, Log{"changed 1"});

    // A name changed behind the operations' back shows after a refresh; a record without a character of its
    // own keeps its default.
    ada.SetName("Quiet");
    // Publishing record 4 leaves Ada's variable alone, so the greeting still says Ember although
    // her name is already Quiet.
    CharacterNames::PublishNameVariable(4);
    EXPECT_EQ(Greeting(), "Hello, Ember and Dorn.");
    CharacterNames::RefreshNameVariables();
    EXPECT_EQ(Greeting(), "Hello, Quiet and Dorn.");

    UserDataManager::Instance().Characters().clear();
    CharacterNames::RefreshNameVariables();
    EXPECT_EQ(Greeting(), "Hello, Ada and Dorn.");
}

TEST_F(CharacterNamesTest, ANewCharacterGivenNoNameTakesTheDefaultNameText) {
    // An empty name counts as none given and falls back to the chara.dorn text.
    EXPECT_EQ(Create(4, "").GetName(), "Dorn");
    EXPECT_EQ(Create(1, "Aster").GetName(), "Aster");
}

TEST_F(CharacterNamesTest, ARestoredCharacterPublishesItsName) {
    const std::string saved = Create(4, "Dusk").ToJson();
    CharacterNames::RefreshNameVariables();
    EXPECT_EQ(Greeting(), "Hello, Ada and Dusk.");
    UserDataManager::Instance().Characters().clear();
    CharacterNames::RefreshNameVariables();
    ASSERT_EQ(Greeting(), "Hello, Ada and Dorn.");
    // No refresh follows, so the restore itself must have published Dusk. The refresh and check
    // before it make sure the variable was back at its default.
    CharacterCreation::RestoreFromJson(saved, false);
    EXPECT_EQ(Greeting(), "Hello, Ada and Dusk.");
}

// --- the sample party -----------------------------------------------------------------------------------

class CharacterNamesSampleTest : public party_test::SamplePartyTest {};

TEST_F(CharacterNamesSampleTest, SetByQueryStoresTheName) {
    CreateSampleParty();
    CharacterNames::SetByQuery(4, "Dornie");
    EXPECT_EQ(CharacterLookup::Find(4)->GetName(), "Dornie");
}

}  // namespace
