// Variant 6's command rules: the order a member's commands take after a swap, the special member's places
// from its command items, command 26, which the special member keeps only with a granting item, and
// record 8, which waits for a member's save value 156.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/hooks/CommandRefreshHook.h"
#include "game/data/hooks/RecordFilterHook.h"
#include "game/data/hooks/RecordFilterProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CommandRules.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/party/Variant6CharacterChecks.h"
#include "game/state/party/Variant6CommandEntries.h"
#include "game/state/party/Variant6CommandOrder.h"

namespace variant6_command_rules {

using game::Variant6CharacterChecks;
using game::Variant6CommandOrder;
using party_test::Line;
using Ids = std::vector<std::int32_t>;

constexpr std::int32_t kSpecial = 13;
constexpr std::int32_t kOther = 4;
// Command items naming commands 40 and 41; 599 is no record at all.
constexpr std::int32_t kItemFor40 = 501;
constexpr std::int32_t kItemFor41 = 502;
constexpr std::int32_t kNoItem = 599;

class Variant6CommandRulesTest : public CopiedDataTest {
protected:
    void SetUp() override {
        std::string commands = "header\n";
        for (const int id : {1, 3, 5, 7, 8, 9, 25, 26, 30, 31, 40, 41, 99})
            commands += Line<game::CommandRecord>({{0, id}}) + "\n";
        WriteTable("command", commands);
        Append("content", Line<game::ContentRecord>({{0, kItemFor40}, {2, 7}, {3, 40}}, {{0, "k"}}) + "\n" +
                              Line<game::ContentRecord>({{0, kItemFor41}, {2, 7}, {3, 41}}, {{0, "k"}}) +
                              "\n");
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
    }
    std::unique_ptr<game::OwnedCharacter> Member(std::int32_t characterId, const Ids& commands,
                                                 const Ids& items = {}) const {
        game::CharacterSaveBlock block;
        block.Id = 1;
        block.CharacterId = characterId;
        auto character = std::make_unique<game::OwnedCharacter>(std::move(block));
        for (const std::int32_t id : commands)
            character->LinkedRecords().push_back(data->Get<game::CommandRecord>(id));
        character->IdListA() = items;
        return character;
    }
    static Ids Commands(const game::OwnedCharacter& character) {
        Ids ids;
        for (const game::MasterRecord* command : character.LinkedRecords())
            ids.push_back(command->GetId());
        return ids;
    }
    const game::MasterRecord* Command(std::int32_t id) const { return data->Get<game::CommandRecord>(id); }
};

TEST_F(Variant6CommandRulesTest, MembersAreReorderedByTheirCommandKeysStably) {
    struct Case {
        const char* what;
        std::int32_t characterId;
        Ids items;
        Ids before;
        Ids after;
    };
    const std::vector<Case> cases{
        {"keys 0, 0, 1, 2, 2, 3 already in order", kOther, {}, {1, 30, 5, 7, 31, 3}, {1, 30, 5, 7, 31, 3}},
        {"fixed keys", kOther, {}, {3, 9, 1}, {1, 9, 3}},
        {"the special member ignores the fixed keys", kSpecial, {}, {3, 9, 1}, {3, 9, 1}},
        {"command 25 first, then the items' commands in the items' order",
         kSpecial,
         {kItemFor40, kItemFor41, kNoItem},
         {41, 25, 99, 40},
         {25, 40, 41, 99}},
        // An id list shorter than the three places: the places it lacks match nothing, and each item places
        // one command only.
        {"a short id list", kSpecial, {kItemFor41}, {40, 41, 41, 25}, {25, 41, 40, 41}},
        {"an item that names nothing places nothing", kSpecial, {kNoItem}, {99, 25}, {25, 99}},
    };
    Variant6CommandOrder order;
    for (const Case& c : cases) {
        auto character = Member(c.characterId, c.before, c.items);
        order.Reorder(*character);
        EXPECT_EQ(Commands(*character), c.after) << c.what;
    }
}

TEST_F(Variant6CommandRulesTest, TheSpecialMembersPlacesAreRebuiltAtEachOfItsReorders) {
    Variant6CommandOrder order;
    auto first = Member(kSpecial, {41, 40}, {kItemFor40, kItemFor41});
    order.Reorder(*first);
    ASSERT_EQ(Commands(*first), (Ids{40, 41}));
    // The first reorder used up its places; the second character's items give places of their own.
    auto second = Member(kSpecial, {40, 41}, {kItemFor41, kItemFor40});
    order.Reorder(*second);
    EXPECT_EQ(Commands(*second), (Ids{41, 40}));
}

TEST_F(Variant6CommandRulesTest, OnlyTheSpecialMemberNeedsAGrantingItemForCommandTwentySix) {
    const Variant6CharacterChecks checks;
    const auto keeps = [&](std::int32_t characterId, const Ids& items, std::int32_t command) {
        auto character = Member(characterId, {}, items);
        return checks.CanUseCommand(*character, character->GetCharacterRecord(), Command(command));
    };
    // Without the command entry provider no member is the special one: the game rules' answer stands.
    EXPECT_TRUE(keeps(kSpecial, {kItemFor40}, 26));
    game::ServiceHub::Instance().InstallProvider(std::make_shared<game::Variant6CommandEntries>());
    EXPECT_FALSE(keeps(kSpecial, {kItemFor40}, 26));
    EXPECT_TRUE(keeps(kSpecial, {Variant6CharacterChecks::kGrantingItemA}, 26));
    EXPECT_TRUE(keeps(kSpecial, {kItemFor40, Variant6CharacterChecks::kGrantingItemB}, 26));
    EXPECT_TRUE(keeps(kSpecial, {}, 25));
    EXPECT_TRUE(keeps(kOther, {}, 26));

    // The game rules' match of the pair comes first, for every member.
    game::RecordFilterProvider::SetDefaultMatch(
        [](const game::MasterRecord*, const game::MasterRecord* command) { return command->GetId() != 26; });
    EXPECT_FALSE(keeps(kOther, {}, 26));
    EXPECT_FALSE(keeps(kSpecial, {Variant6CharacterChecks::kGrantingItemA}, 26));
    EXPECT_TRUE(keeps(kOther, {}, 25));
    game::RecordFilterProvider::SetDefaultMatch(nullptr);
}

// Record 8 waits for save value 156 to pass 7; every other record is open at any value, no record never.
TEST_F(Variant6CommandRulesTest, RecordEightWaitsForSaveValue156ToReachEight) {
    const Variant6CharacterChecks checks;
    struct Case {
        std::int32_t value156;
        std::int32_t record;
        bool usable;
    };
    for (const Case& c : {Case{7, 8, false}, Case{8, 8, true}, Case{30, 8, true}, Case{0, 8, false},
                          Case{0, 9, true}, Case{-1, 7, true}}) {
        auto character = Member(kOther, {});
        character->SetSavedIntD(c.value156);
        EXPECT_EQ(checks.CanUseRecord(*character, Command(c.record)), c.usable)
            << "record " << c.record << " at " << c.value156;
    }
    auto character = Member(kOther, {});
    character->SetSavedIntD(30);
    EXPECT_FALSE(checks.CanUseRecord(*character, nullptr));

    character->SetSavedIntD(5);
    EXPECT_TRUE(Variant6CharacterChecks::HasLevel(*character, 5));
    EXPECT_FALSE(Variant6CharacterChecks::HasLevel(*character, 6));
}

// The rules' command check asks the record filter first: with the provider a member below the value loses
// command 8 whatever else allows it; without one the check goes on to its own tests.
TEST_F(Variant6CommandRulesTest, TheCommandCheckAsksTheRecordRuleThroughTheHub) {
    auto character = Member(kOther, {8});
    const auto usable = [&] {
        return game::CommandRules::CanUseCommand(character.get(), Command(8), {}, {});
    };
    ASSERT_TRUE(usable()) << "no provider: the rules' own tests only";
    game::ServiceHub::Instance().InstallProvider(std::make_shared<Variant6CharacterChecks>());
    EXPECT_FALSE(usable());
    character->SetSavedIntD(8);
    EXPECT_TRUE(usable());
}

// Installed in the hub, the two answer through their hooks; without them the refresh leaves the order and
// the filter keeps every command.
TEST_F(Variant6CommandRulesTest, TheHooksAnswerThroughTheProvidersAndTheirDefaultsWithout) {
    game::ServiceHub& hub = game::ServiceHub::Instance();
    const auto ask = [&] {
        auto character = Member(kSpecial, {3, 9, 26, 25});
        hub.GetSideHook<game::CommandRefreshHook>().Process(*character);
        const auto* filter = hub.Hook<game::RecordFilterHook>();
        const bool keeps26 = filter != nullptr && filter->Provider() != nullptr
                                 ? filter->Provider()->CanUseCommand(*character, nullptr, Command(26))
                                 : true;
        return std::pair{Commands(*character), keeps26};
    };
    EXPECT_EQ(ask(), (std::pair{Ids{3, 9, 26, 25}, true}));
    hub.InstallProvider(std::make_shared<Variant6CommandOrder>());
    hub.InstallProvider(std::make_shared<Variant6CharacterChecks>());
    hub.InstallProvider(std::make_shared<game::Variant6CommandEntries>());
    EXPECT_EQ(ask(), (std::pair{Ids{25, 3, 9, 26}, false}));
}

}  // namespace variant6_command_rules
