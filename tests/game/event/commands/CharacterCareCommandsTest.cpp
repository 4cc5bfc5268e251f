/*
 * Runs the naming, reviving, refilling and class commands by name as small event programs, then
 * checks the characters, the item list and the error they leave behind. A test sets up its party,
 * starts a program through the base fixture and steps frames until it ends, flipping the rename
 * facade's busy flag by hand where a command has to wait. User data and the facade are singletons,
 * so a second program in a test works on what the first one left. Commands name a character by
 * number while the helpers take its id, which is why calls go through Owned(number)->GetId().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/event/commands/CommandProgramSupport.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/field/events/FieldLoaderHost.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/UserDataRules.h"
#include "game/ui/facades/RenameFacade.h"

namespace membership_test {
namespace {

using game::PartyScriptHelper;
using game::RenameFacade;

// The knocked-out condition of the sample (its record 1 is of kind 5).
constexpr std::int32_t kKnockedOut = 1;

// The helpers that take a number dereference Owned(number) unchecked, so a test must have made
// that character owned before it calls them.
class CharacterCareTest : public CommandProgramTest {
protected:
    void SetUp() override {
        // This list and the extra class row are in place before the base SetUp runs, so the tests
        // start with both.
        copiedNumbers = {12, 14, 15, 17, 33};
        Append("table23", "19,job.warden,,1,2,0,0,0,0,0,0,0,0\n");  // the class NameMember01 takes away
        CommandProgramTest::SetUp();
    }
    void TearDown() override {
        // The facade outlives the test. Should one break off while the flag is up, the next test's
        // naming command would otherwise wait on it.
        RenameFacade::Instance().SetBusy(false);
        CommandProgramTest::TearDown();
    }
    // Adds up the counts of the entries, not the number of entries, so a piece of gear joining an
    // existing stack shows as well.
    static std::int32_t ItemsHeld() {
        std::int32_t total = 0;
        for (const auto& item : UserDataManager::Instance().StoredItemsA())
            total += item.Count;
        return total;
    }
    static bool KnockedOut(std::int32_t number) {
        return !PartyScriptHelper::IsFreeOfConditions(Owned(number)->GetId(), false, true);
    }
    static std::int32_t Hp(std::int32_t number) { return Owned(number)->GetParameters()->GetCurrentHp(); }
    // An empty slot reads as 0, so a test that compares hands first has to make sure the id it
    // compares with is not 0.
    static std::int32_t InSlot1(std::int32_t number) {
        const game::OwnedItem* item = game::CharacterEquipment::InSlot(*Owned(number), 1);
        return item == nullptr ? 0 : item->GetId();
    }
};

TEST_F(CharacterCareTest, NamingANewCharacterMakesItOwnedAndWaitsForTheRename) {
    AdaLeads(5);
    // Taken before the program starts, so that gear of the new character landing in the list would
    // raise the total.
    const std::int32_t held = ItemsHeld();
    Start({"NameMember05"});
    Frames(1);
    // Has to be an ASSERT: the next line dereferences the character.
    ASSERT_NE(Owned(5), nullptr);
    EXPECT_FALSE(Owned(5)->IsActive()) << "owned, not joined";
    EXPECT_EQ(ItemsHeld(), held) << "what it wears stays out of the item list";
    // Raised after one frame, while the program still runs: the character is already made by then,
    // and only the flag holds the command for the next three frames.
    RenameFacade::Instance().SetBusy(true);
    Frames(3);
    EXPECT_TRUE(manager->IsRunning()) << "waits while the rename is busy";
    RenameFacade::Instance().SetBusy(false);
    Frames(1);
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(Error(), "");

    // With no rename flow nothing starts: the command ends on its next frame.
    RunToEnd({"NameMember05"}, 2);
    EXPECT_EQ(Error(), "");
}

// The field's naming takes the character the map load names and makes no one: an id no owned character
// has, or no field, ends the command on its next frame with nothing made; a rename in progress holds it.
TEST_F(CharacterCareTest, TheFieldNamingRenamesTheLoadsCharacterAndMakesNoOne) {
    // Plays the field's side: the naming command asks the host which character to name, and the
    // test changes the answer through id.
    struct Loader : game::FieldLoaderHost {
        std::int32_t GetCharacterId() const override { return id; }
        std::int32_t id = 0;
    } loader;
    // Runs before any host is set, which is the case without a field.
    RunToEnd({"NameFieldCharacter"}, 2);
    EXPECT_EQ(Error(), "") << "no field: nothing to name";

    manager->SetLoaderHost(&loader);
    loader.id = 4242;
    const std::size_t owned = UserDataManager::Instance().GetCharacters(true).size();
    RunToEnd({"NameFieldCharacter"}, 2);
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(UserDataManager::Instance().GetCharacters(true).size(), owned) << "nothing is made";

    AdaLeads(5);
    // The host answers with a character's id, not its number.
    loader.id = Owned(1)->GetId();
    Start({"NameFieldCharacter"});
    Frames(1);
    RenameFacade::Instance().SetBusy(true);
    Frames(3);
    EXPECT_TRUE(manager->IsRunning()) << "waits while the rename is busy";
    RenameFacade::Instance().SetBusy(false);
    Frames(1);
    EXPECT_FALSE(manager->IsRunning());
    // The loader lives on this function's stack, so the manager must let go of it before the test
    // returns.
    manager->ClearLoaderHost(&loader);
}

TEST_F(CharacterCareTest, NumberTwelveCatchesUpOnlyWhenTheNameCommandMadeIt) {
    game::EventCommandData tables;
    // The table counts from 0, so entry 11 belongs to number 12. With the party at level 10 the
    // new character comes to 10 + 4 = 14.
    tables.LevelBonusTable[11] = 4;
    EventCommands::SetData(tables);
    AdaLeads(10);
    RunToEnd({"NameMember12"});
    EXPECT_EQ(Level(12), 14) << "the party's mean plus its bonus, once the screen closed";
    // Level 3 lies far below 14, so a second catch-up could not go unnoticed.
    SetLevel(12, 3);
    RunToEnd({"NameMember12"});
    EXPECT_EQ(Level(12), 3) << "an owned character keeps its level";
}

TEST_F(CharacterCareTest, RevivingThePartyIsAllOrNothing) {
    AdaLeads(5);
    Run("JoinMember02");
    PartyScriptHelper::AddCondition(Owned(1)->GetId(), kKnockedOut);
    ASSERT_TRUE(KnockedOut(1));
    // With the HP at 0, a revival shows twice: the condition goes and the HP becomes 1. The
    // refused revival below must leave both as they are.
    Owned(1)->GetParameters()->SetCurrentHp(0);
    RunToEnd({"ReviveCondition5PartyIfAll"});
    EXPECT_TRUE(KnockedOut(1)) << "Brann stands: nobody changes";
    EXPECT_EQ(Hp(1), 0);

    // Now both members are down, which is the one case in which the command acts.
    PartyScriptHelper::AddCondition(Owned(2)->GetId(), kKnockedOut);
    RunToEnd({"ReviveCondition5PartyIfAll"});
    for (const std::int32_t number : {1, 2}) {
        EXPECT_FALSE(KnockedOut(number)) << number;
        EXPECT_EQ(Hp(number), 1) << number;
    }

    // The member form revives whoever is down and leaves the others alone.
    PartyScriptHelper::AddCondition(Owned(2)->GetId(), kKnockedOut);
    const std::int32_t adaHp = Hp(1);
    RunToEnd({"ReviveCondition5Members"});
    EXPECT_FALSE(KnockedOut(2));
    EXPECT_EQ(Hp(2), 1);
    EXPECT_EQ(Hp(1), adaHp);
}

TEST_F(CharacterCareTest, TheRefillsChooseByPlaceAndNeverTouchCharacter14) {
    AdaLeads(5);
    Run("JoinMember14");
    EventCommands::EnsureCharacterOwned(2);
    CharacterScriptHelper::JoinParty(2, -1, 1);  // joined, in the reserve
    // Three empty items for three sword bearers, so a hand that keeps its sword was passed over
    // and did not merely find the stock used up.
    game::PartyRules::AddItemById(kEmptyItem, 3);
    for (const std::int32_t number : {1, 2, 14})
        Wear(number, 1, kSword);
    const std::int32_t sword = InSlot1(1);
    // If the hand were empty, the comparisons below would match empty slots and prove nothing.
    ASSERT_NE(sword, 0);
    RunToEnd({"RefillEquipmentActive"});
    EXPECT_EQ(Error(), "");
    EXPECT_NE(InSlot1(1), sword) << "the active member's hand takes the empty item";
    EXPECT_EQ(InSlot1(2), sword) << "the reserve is skipped";
    EXPECT_EQ(InSlot1(14), sword) << "character 14 is skipped";
    // The second command covers the other place, and character 14 still keeps its sword: it is
    // left out by number, not by where it stands.
    RunToEnd({"RefillEquipmentReserve"});
    EXPECT_NE(InSlot1(2), sword);
    EXPECT_EQ(InSlot1(14), sword);
}

TEST_F(CharacterCareTest, NamingTheFirstCharacterGivesItsOwnClassBack) {
    AdaLeads(5);
    // Class 19 is both learned by the party and worn by character 1, so the test can tell apart
    // the change back to class 1 and the removal of 19 from the known classes.
    game::UserDataRules::LearnForParty(19);
    Owned(1)->SetProgressId(19);
    RunToEnd({"NameMember01"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Owned(1)->GetProgressId(), 1);
    const auto known = UserDataManager::Instance().GetKnownJobs();
    const auto has = [&known](std::int32_t id) {
        return std::any_of(known.begin(), known.end(), [id](const auto* job) { return job->GetId() == id; });
    };
    EXPECT_TRUE(has(1));
    EXPECT_FALSE(has(19)) << "class 19 is locked again";
}

TEST_F(CharacterCareTest, ACommandForACharacterNoOneOwnsStopsTheScriptNamingIt) {
    AdaLeads(5);
    for (const auto& [command, number] :
         std::vector<std::pair<std::string, std::string>>{{"OptimizeEquipmentMember05", "number 5"},
                                                          {"MasterIdTableAForMember03", "number 3"},
                                                          {"MasterEntry139ForMember06", "number 6"}}) {
        SCOPED_TRACE(command);
        // JoinMember02 serves as a marker: had the script gone on after the failing command,
        // character 2 would be owned. Each start resets the listener, so Error() belongs to this
        // program alone.
        RunToEnd({command, "JoinMember02"});
        EXPECT_NE(Error().find(number), std::string::npos) << Error();
        EXPECT_EQ(Owned(2), nullptr) << "the script stopped there";
    }
    // Character 1 stays owned and only leaves the party, which gives NameMember01 a different
    // error from the unowned characters above.
    CharacterScriptHelper::SetPartyFlag(Owned(1)->GetId(), false);
    RunToEnd({"NameMember01"});
    EXPECT_NE(Error().find("Character 1 is not in the party"), std::string::npos) << Error();
}

}  // namespace
}  // namespace membership_test
