#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/ui/facades/CharacterPickerFacade.h"

namespace membership_test {
namespace {

using game::PartyFacade;

// Characters 1 to 34: the sample's and Brann's copies for every other number.
class PartyGroupingTest : public CommandProgramTest {
protected:
    void SetUp() override {
        copiedNumbers.clear();
        for (std::int32_t n = 5; n <= 34; ++n)
            if (n < 5 || n > 7)
                copiedNumbers.push_back(n);
        CommandProgramTest::SetUp();
        game::EventCommandData tables;
        tables.LevelBonusTable[18] = 2;  // character 19
        tables.LevelBonusTable[10] = 1;  // character 11
        EventCommands::SetData(tables);
    }

    // The character numbers of a formation's places (0 for a free place), and their rows.
    static std::vector<std::int32_t> Numbers(std::int32_t formation) {
        std::vector<std::int32_t> numbers;
        for (const auto& entry : UserDataManager::Instance().GetPartyEntriesOf(formation)) {
            const OwnedCharacter* character = game::CharacterLookup::Find(entry->GetCharacterId());
            numbers.push_back(character == nullptr ? 0 : character->GetCharacterId());
        }
        return numbers;
    }
    static std::vector<std::int32_t> Rows(std::int32_t formation) {
        std::vector<std::int32_t> rows;
        for (const auto& entry : UserDataManager::Instance().GetPartyEntriesOf(formation))
            rows.push_back(entry->GetPlacement());
        return rows;
    }
    static std::vector<std::int32_t> ActiveNumbers() {
        std::vector<std::int32_t> numbers;
        for (const auto& entry : UserDataManager::Instance().GetPartyEntries()) {
            const OwnedCharacter* character = game::CharacterLookup::Find(entry->GetCharacterId());
            numbers.push_back(character == nullptr ? 0 : character->GetCharacterId());
        }
        return numbers;
    }
    // Joins the characters into the active formation's places in order, each in the row given.
    static void Party(const std::vector<std::pair<std::int32_t, std::int32_t>>& members) {
        std::int32_t place = 0;
        for (const auto& [number, row] : members) {
            EventCommands::EnsureCharacterOwned(number);
            CharacterScriptHelper::JoinParty(number, place++, row);
        }
    }
    static std::int32_t IdOf(std::int32_t number) { return EventCommands::ResolveIdOrThrow(number); }
};

TEST_F(PartyGroupingTest, TheGridFillsThreeFormationsAroundTheLeader) {
    std::vector<std::pair<std::int32_t, std::int32_t>> grid;
    EventCommands::BuildSlotGrid([&grid](std::int32_t group, std::int32_t place, std::size_t index) {
        EXPECT_EQ(index, grid.size());
        grid.emplace_back(group, place);
    });
    EXPECT_EQ(grid,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{
                  {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}));

    AdaLeads(10);
    Owned(1)->GetParameters()->SetCurrentHp(1);
    RunToEnd({"FormGridParties"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Numbers(0), (std::vector<std::int32_t>{1, 19, 20, 21}));
    EXPECT_EQ(Numbers(1), (std::vector<std::int32_t>{11, 22, 23, 24}));
    EXPECT_EQ(Numbers(2), (std::vector<std::int32_t>{25, 26, 27, 28}));
    EXPECT_EQ(ActiveNumbers(), Numbers(0)) << "formation 0 is the active one";
    for (const std::int32_t number : EventCommands::GridMemberNumbers) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(Owned(number)->IsActive());
        EXPECT_EQ(Level(number), number == 19   ? 12
                                 : number == 11 ? 11
                                                : 10)
            << "the leader's level plus bonus";
        EXPECT_EQ(Owned(number)->GetParameters()->GetCurrentHp(), Owned(number)->GetParameters()->GetMaxHp());
    }
    EXPECT_EQ(Owned(1)->GetParameters()->GetCurrentHp(), 1) << "the leader is not healed";

    // Disbanding: every one of them leaves, the groups' places are free and formation 0 is the party again.
    RunToEnd({"DisbandGridParties"});
    EXPECT_EQ(Error(), "");
    for (const std::int32_t number : EventCommands::GridMemberNumbers)
        EXPECT_FALSE(Owned(number)->IsActive()) << number;
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(Numbers(1), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(Numbers(2), (std::vector<std::int32_t>{0, 0, 0, 0}));
}

// The picker opens on the first frame and the command waits while it shows; once it closes, the characters
// whose remembered bit is set go back to row 2 in whichever group the player put them.
TEST_F(PartyGroupingTest, APartySplitKeepsTheRememberedBackRows) {
    Party({{1, 1}, {2, 2}, {3, 1}});
    Start({"SplitIntoTwoParties"});
    Frames(1);
    EXPECT_EQ(RememberedRows(), 2) << "the active members' rows were remembered: Brann in the back";
    // The player's choice, written by the picker: Ada and Cela stay, Brann goes to the second group.
    game::CharacterPickerFacade::Instance().SetOpen(true);
    PartyFacade::Instance().SetFormationEntry(0, 1, IdOf(3), 2);
    PartyFacade::Instance().ClearFormationEntry(0, 2);
    PartyFacade::Instance().SetFormationEntry(1, 0, IdOf(2), 1);
    Frames(3);
    EXPECT_TRUE(manager->IsRunning()) << "waits while the picker shows";
    game::CharacterPickerFacade::Instance().SetOpen(false);
    Frames(1);
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Numbers(1)[0], 2);
    EXPECT_EQ(Rows(1)[0], 2) << "Brann's remembered back row";
    EXPECT_EQ(Numbers(0)[1], 3);
    EXPECT_EQ(Rows(0)[1], 2) << "a clear bit keeps the picker's row";
    EXPECT_EQ(Rows(0)[0], 1);
}

TEST_F(PartyGroupingTest, TheFixedPairMustBeOwnedAndAShortFormationCannotBeListed) {
    Party({{1, 1}, {2, 1}});
    const auto before = ActiveNumbers();
    RunToEnd({"ChoosePartyWithMembers07And02"});
    EXPECT_NE(Error().find("number 7"), std::string::npos) << Error();
    EXPECT_EQ(ActiveNumbers(), before);

    UserDataManager::Instance().FormationsById()[2].resize(2);
    RunToEnd({"SplitIntoThreePartiesAndList"});
    EXPECT_NE(Error().find("Formation 2 has no place 2"), std::string::npos) << Error();
}

TEST_F(PartyGroupingTest, TheThreeWaySplitListsTheOtherGroupsTwoPlacesAtATime) {
    Party({{1, 1}});
    for (std::int32_t place = 0; place < 4; ++place) {
        EventCommands::EnsureCharacterOwned(20 + place);
        EventCommands::EnsureCharacterOwned(30 + place);
        PartyFacade::Instance().SetFormationEntry(1, place, IdOf(20 + place), 1);
        PartyFacade::Instance().SetFormationEntry(2, place, place == 1 ? 0 : IdOf(30 + place), 1);
    }
    RunToEnd({"SplitIntoThreePartiesAndList"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(
        EventCommands::State().RememberedIdList,
        (std::vector<std::int32_t>{IdOf(20), IdOf(21), IdOf(30), IdOf(22), IdOf(23), IdOf(32), IdOf(33)}));
}

TEST_F(PartyGroupingTest, MembersMoveOutToTheGroupsAndComeBack) {
    // One member: it goes to formation 1 at its place; formation 2 ends empty, also of what it held.
    Party({{1, 2}});
    EventCommands::EnsureCharacterOwned(9);
    PartyFacade::Instance().SetFormationEntry(2, 3, IdOf(9), 1);
    RunToEnd({"MoveFirstTwoToFormations1And2"});
    EXPECT_EQ(Numbers(1), (std::vector<std::int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(Rows(1)[0], 2);
    EXPECT_EQ(Numbers(2), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int32_t>{0, 0, 0, 0}));

    // Back into its own place, which is free.
    RunToEnd({"ReturnMemberFromFormation1"});
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(Numbers(1), (std::vector<std::int32_t>{0, 0, 0, 0}));

    // Three members: the first two go, the third stays.
    Party({{1, 1}, {2, 1}, {3, 1}});
    RunToEnd({"MoveFirstTwoToFormations1And2"});
    EXPECT_EQ(Numbers(1), (std::vector<std::int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(Numbers(2), (std::vector<std::int32_t>{0, 2, 0, 0}));
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int32_t>{0, 0, 3, 0}));
    RunToEnd({"ReturnMemberFromFormation2"});
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int32_t>{0, 2, 3, 0}));
}

TEST_F(PartyGroupingTest, AMemberReturningToAFullPartyStaysInTheReserve) {
    Party({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    EventCommands::EnsureCharacterOwned(9);
    CharacterScriptHelper::JoinParty(9, -1, 1);
    PartyFacade::Instance().SetFormationEntry(1, 2, IdOf(9), 1);
    RunToEnd({"ReturnMemberFromFormation1"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Numbers(1), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_TRUE(Owned(9)->IsActive()) << "joined, in no formation";

    // A formation the party does not hold is an error naming it; the party stays as it was.
    UserDataManager::Instance().FormationsById().erase(2);
    RunToEnd({"ReturnMemberFromFormation2"});
    EXPECT_NE(Error().find("no formation 2"), std::string::npos) << Error();
    EXPECT_EQ(ActiveNumbers(), (std::vector<std::int32_t>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace membership_test
