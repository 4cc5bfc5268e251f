// Variant 6's message line text, learned-entry filter and character order: texts lose their icon tags but
// for the keys records 470-493 name while character 8 is in the party; only complete entries pass the
// filter; characters go by character id, equal ids in their order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/party/Variant6CharacterOrder.h"
#include "game/state/party/Variant6MessageText.h"
#include "game/state/party/Variant6RecordFilter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace variant6_message_text {

using game::OwnedCharacter;

// Both texts carry a tag, so when only one of them keeps it, the key made the difference and not
// the text.
constexpr const char* kTaggedRaw = "Hot :fire: coals";
constexpr const char* kOtherRaw = "Cold :ice: water";

class Variant6MessageTextTest : public PartyDataTest {
protected:
    // The message tables and the content lines must be written before Load and LoadRoutine read
    // them. A fatal failure in here keeps the test body from running, so the tests can count on
    // loaded messages.
    void SetUp() override {
        const auto english = copy.root() / "message" / "english";
        for (const char* table : {"system.txt", "battle.txt", "speaker.txt"})
            master_test::WriteFile(english / table, "");
        // Each line is a key, a tab and the text, ended by a carriage return and a line feed.
        master_test::WriteFile(english / "story.txt", std::string("v6.tagged\t") + kTaggedRaw +
                                                          "\r\nv6.other\t" + kOtherRaw + "\r\n");
        // Record 480 names the tagged key; 470 to 493 are otherwise absent but for 475, which names none.
        Append("content",
               party_test::Line<game::ContentRecord>({{0, 480}, {2, 9}}, {{0, "v6.tagged"}}) + "\n" +
                   party_test::Line<game::ContentRecord>({{0, 475}, {2, 9}}, {{0, "v6.unused"}}) + "\n");
        Load();
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 20));
        ASSERT_TRUE(messages->IsLoaded()) << messages->LoadError();
    }
    // Appends straight to the user data's character list and replaces nothing: a second call with
    // the same id leaves two entries. The active flag is what sets a party member apart from one
    // in reserve.
    static std::shared_ptr<OwnedCharacter> Joins(int characterId, bool active = true) {
        auto character = std::make_shared<OwnedCharacter>();
        character->SaveBlock().CharacterId = characterId;
        character->SetActive(active);
        game::UserDataManager::Instance().Characters().push_back(character);
        return character;
    }

    game::MessageTable* messages = nullptr;
};

TEST_F(Variant6MessageTextTest, TextsLoseTheirTagsButRecord480sKeyKeepsThemWhileCharacter8IsInTheParty) {
    // The expected texts come from StripTags itself, so the test does not depend on what happens
    // to the spaces around a removed tag.
    const std::string tagged = game::TextMarkup::StripTags(kTaggedRaw);
    const std::string other = game::TextMarkup::StripTags(kOtherRaw);
    // If stripping changed nothing, the kept and the stripped text would be equal and the checks
    // below could not tell them apart.
    ASSERT_NE(tagged, kTaggedRaw);
    const game::Variant6MessageText text;
    Joins(3);
    Joins(8, false);
    EXPECT_EQ(text.GetText("v6.tagged"), tagged) << "character 8 in reserve does not count";
    EXPECT_EQ(text.GetText("v6.other"), other);
    // The inactive entry for character 8 is still in the list, so one active entry is enough even
    // when an earlier one with that id is in reserve.
    Joins(8);
    EXPECT_EQ(text.GetText("v6.tagged"), kTaggedRaw);
    EXPECT_EQ(text.GetText("v6.other"), other);
    // A key without a text gives an empty string, not the key itself.
    EXPECT_EQ(text.GetText("v6.unknown"), "");
}

TEST_F(Variant6MessageTextTest, TheFilterKeepsCompleteEntriesAndTheOrderGoesByCharacterId) {
    // The third number is the progress that GetValue returns. An entry is complete from 100
    // upwards: 99 and 0 are dropped, while 100 and 250 stay in the order they came.
    const auto entry = [](int progress) { return game::IdPairRecord::FromData({5, 25, progress}); };
    const auto kept = game::Variant6RecordFilter().Filter({entry(100), entry(99), entry(250), entry(0)});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->GetValue(), 100);
    EXPECT_EQ(kept[1]->GetValue(), 250);

    std::vector<std::shared_ptr<OwnedCharacter>> characters;
    // The ids 5, 2, 5, 1 stand at places 0 to 3, so a stable sort by id must give places 3, 1, 0,
    // 2. Comparing the pointers and not the ids is what tells the two fives apart.
    for (int id : {5, 2, 5, 1}) {
        characters.push_back(std::make_shared<OwnedCharacter>());
        characters.back()->SaveBlock().CharacterId = id;
    }
    const auto sorted = game::Variant6CharacterOrder().Sort(characters);
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0], characters[3]);
    EXPECT_EQ(sorted[1], characters[1]);
    EXPECT_EQ(sorted[2], characters[0]) << "the first five stays first";
    EXPECT_EQ(sorted[3], characters[2]);
    EXPECT_EQ(characters[0]->GetCharacterId(), 5) << "the list given is left as it was";
}

}  // namespace variant6_message_text
