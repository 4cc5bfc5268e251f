/*
 * Checks which ability entries a command lists, where the command decides whose entries are
 * searched and which abilities fit. The fixture writes small command and ability tables, loads
 * them, empties the store and installs the threshold of 3. The tests then store characters with
 * Add, put some into the formation with Place and mostly read the list back through Abilities. The
 * last test goes through CommandListHook, which answers with an empty list and false until it is
 * given a provider.
 */
#include "game/state/party/Variant6CommandEntries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::Variant6CommandEntries;
using party_test::Line;
using Ids = std::vector<std::int32_t>;

// Entries are complete from a count of 3.
class CountThree final : public game::CharacterListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t LimitValue() const override { return 3; }
};

// Commands by list kind (int 7): 1 kind 1, 4 kind 4, 7 kind 7, 23 kind 2, 24 kind 2. Abilities (int 3, int
// 4): 10 (1, 0), 11 (1, 0), 12 (4, 0), 13 (0, 604), 14 (0, 625), 15 (4, 625).
class Variant6CommandEntriesTest : public CopiedDataTest {
protected:
    void SetUp() override {
        std::string commands = "header\n";
        for (const auto& [id, kind] :
             std::vector<std::pair<int, int>>{{1, 1}, {4, 4}, {7, 7}, {23, 2}, {24, 2}})
            commands += Line<game::CommandRecord>({{0, id}, {7, kind}}) + "\n";
        WriteTable("command", commands);
        std::string abilities = "header\n";
        for (const auto& [id, kind, group] : std::vector<std::tuple<int, int, int>>{
                 {10, 1, 0}, {11, 1, 0}, {12, 4, 0}, {13, 0, 604}, {14, 0, 625}, {15, 4, 625}})
            abilities += Line<game::AbilityRecord>({{0, id}, {3, kind}, {4, group}}) + "\n";
        WriteTable("ability", abilities);
        ASSERT_TRUE(LoadAll());
        game::UserDataManager::Instance().Clear();  // the empty formation places
        game::ServiceHub::Instance().InstallProvider(std::make_shared<CountThree>());
    }
    // A stored character: instance id, character id, active, its commands and its entries (ability, count).
    game::OwnedCharacter& Add(std::int32_t id, std::int32_t characterId, bool active, const Ids& commandIds,
                              const std::vector<std::pair<int, int>>& entries) {
        game::CharacterSaveBlock block;
        block.Id = id;
        block.CharacterId = characterId;
        block.Active = active;
        auto character = std::make_shared<game::OwnedCharacter>(std::move(block));
        for (const std::int32_t command : commandIds)
            character->LinkedRecords().push_back(data->Get<game::CommandRecord>(command));
        for (const auto& [ability, count] : entries)
            character->Pairs().push_back(std::make_shared<game::IdPairRecord>(
                data->Get<game::AbilityRecord>(ability), nullptr, count));
        // The store keeps the character alive, so the returned reference is good as long as the
        // character stays in the store.
        game::UserDataManager::Instance().Characters().push_back(character);
        return *character;
    }
    // The ids are instance ids, not character ids, and the index in the list becomes the formation
    // place.
    static void Place(const Ids& ids) {
        for (std::size_t i = 0; i < ids.size(); ++i)
            game::PartyFacade::Instance().SetActiveEntry(static_cast<std::int32_t>(i), ids[i], 1);
    }
    // The abilities and the owners' counts of the command's list.
    Ids Abilities(std::int32_t command) const {
        Ids ids;
        for (const auto& entry : provider.GetCommands(data->Get<game::CommandRecord>(command)))
            ids.push_back(entry->GetFirst()->GetId());
        return ids;
    }
    Variant6CommandEntries provider;
};

TEST_F(Variant6CommandEntriesTest, TheFormationsCompleteKindOneEntriesOnceEachTheFirstMembersOwn) {
    game::OwnedCharacter& ada = Add(1, 1, true, {}, {{11, 3}, {10, 5}});
    Add(2, 2, true, {}, {{10, 3}, {11, 2}, {12, 9}});
    Add(3, 3, true, {}, {{10, 9}});  // active but outside the formation
    Add(4, 4, false, {}, {{10, 9}});
    Place({1, 2});
    // Ada's order leads: 11 and 10 come from her, and character 2 brings nothing new, as its 10 is
    // a repeat and its 11 stands at 2.
    EXPECT_EQ(Abilities(1), (Ids{11, 10})) << "12 is of another kind";
    const auto list = provider.GetCommands(data->Get<game::CommandRecord>(1));
    ASSERT_EQ(list.size(), 2u);
    // Both members have a complete 10; comparing pointers shows whose entry is listed, which the
    // ability id cannot.
    EXPECT_EQ(list[1], ada.Pairs()[1]) << "the shared ability is the first member's own entry";

    // Now neither member has 11 at 3, so it drops out; 10 stays with counts of 5 and 3.
    ada.Pairs()[0]->SetValue(2);  // one below the threshold
    EXPECT_EQ(Abilities(1), (Ids{10})) << "Brann's 11 is not complete either";
}

TEST_F(Variant6CommandEntriesTest, KindsThreeToSixSearchEveryHolderOfTheCommand) {
    // No one is placed, so the list does not depend on the formation. Character 1 gives 12 and 15,
    // and the 15 of character 3 is not listed again.
    Add(1, 1, false, {4}, {{12, 3}, {15, 3}, {10, 3}});
    Add(2, 2, true, {1}, {{12, 3}});
    Add(3, 3, true, {4}, {{15, 3}});
    EXPECT_EQ(Abilities(4), (Ids{12, 15}))
        << "inactive holders count; kind 1's 10 does not; 2 lacks command 4";
}

TEST_F(Variant6CommandEntriesTest, KindSevenIsTheFirstSpecialFormationMembersGroupEntries) {
    Add(1, 13, false, {}, {{13, 3}});
    Add(2, 2, true, {}, {{13, 3}});
    Place({2});
    EXPECT_TRUE(Abilities(7).empty()) << "the inactive special character does not count";
    // Ability 13 is of group 604 and fits kind 7; 14 is of group 625 and does not. The 13 held by
    // character 2 did not count above, since its character id is not 13.
    Add(3, 13, true, {}, {{13, 3}, {14, 3}});
    Add(4, 13, true, {}, {{13, 3}});
    Place({2, 3, 4});
    EXPECT_EQ(Abilities(7), (Ids{13}));
}

TEST_F(Variant6CommandEntriesTest, CommandTwentyThreeUsesItsRowWhateverItsKindAndOtherKindsAreEmpty) {
    // 23 and 24 share kind 2, so the id of 23 makes the difference. It takes group 625, which 14
    // and 15 have, and 15 is in although its own kind is 4; 13 of group 604 is out.
    Add(1, 1, true, {23, 24}, {{14, 3}, {15, 4}, {13, 3}});
    Add(2, 2, true, {24}, {{14, 3}});
    Place({1, 2});
    EXPECT_EQ(Abilities(23), (Ids{14, 15}));
    EXPECT_TRUE(Abilities(24).empty());
    EXPECT_TRUE(provider.GetCommands(nullptr).empty());
}

TEST_F(Variant6CommandEntriesTest, OnlyCharacterThirteenIsTheSpecialMemberAndTheHookAsksTheProvider) {
    EXPECT_TRUE(provider.TestId(13));
    for (const std::int32_t id : {0, 1, 12, 14})
        EXPECT_FALSE(provider.TestId(id)) << id;
    // The character is not placed, yet command 23 finds its entry: holding the command is enough.
    Add(1, 1, true, {23}, {{14, 3}});
    game::CommandListHook hook;
    EXPECT_TRUE(hook.GetCommands(data->Get<game::CommandRecord>(23)).empty());
    EXPECT_FALSE(hook.TestId(13));
    hook.SetProvider(std::make_shared<Variant6CommandEntries>());
    EXPECT_EQ(hook.GetCommands(data->Get<game::CommandRecord>(23)).size(), 1u);
    EXPECT_TRUE(hook.TestId(13));
}

}  // namespace
