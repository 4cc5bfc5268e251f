/*
 * Runs the join, leave, reserve and row commands on a copy of the sample data and checks what they
 * leave behind: the joined flag, the place and row in the active formation, the level and the
 * count in the item list. These are separate pieces of state, so a character can be joined without
 * a place or owned without being joined. Most tests call AdaLeads first, because a newcomer's
 * level comes from the members already joined and Ada holds place 0. Rows outlive a departure as
 * bits in one script variable, which the leave and reserve commands write and a later join reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/event/commands/PartyMembershipTestSupport.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/party/GameProgressionRules.h"
#include "game/state/script/ScriptException.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/system/config/VariantImplSelector.h"

namespace membership_test {
namespace {

TEST_F(PartyMembershipTest, TheRememberedRowIsOneBitPerCharacterNumber) {
    struct Case {
        std::int32_t start;
        std::int32_t number;
        std::int32_t row;
        std::int32_t expected;
    };
    // Character n uses bit n - 1, set for row 2 and clear for row 1. Character 3 in row 2
    // therefore turns 0 into 4, and row 1 turns 4 back into 0. In the third case clearing bit 0
    // and keeping only the low 15 bits turns 0x3FFFF into 0x7FFE.
    for (const Case& c : std::vector<Case>{
             {0, 3, 2, 4},
             {4, 3, 1, 0},
             {0x3FFFF, 1, 1, 0x7FFE},  // row 1 also drops every bit above character 15's
             {5, 3, 7, 5},             // a row that is neither 1 nor 2 changes nothing
             {5, 0, 2, 5},             // numbers 0 and 16 have no bit
             {5, 16, 2, 5},
         }) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.number << " " << c.row);
        SetRememberedRows(c.start);
        EventCommands::SetRememberedRow(c.number, c.row);
        EXPECT_EQ(RememberedRows(), c.expected);
    }
    // With all bits set, the answer 1 for numbers 0 and 16 shows that they are never looked up,
    // not that their bit happens to be clear.
    SetRememberedRows(-1);
    EXPECT_EQ(EventCommands::GetRememberedRow(0), 1);
    EXPECT_EQ(EventCommands::GetRememberedRow(16), 1);
    EXPECT_THROW(EventCommands::GetRememberedRow(9), game::ScriptException)
        << "a number with a bit must be owned";
}

TEST_F(PartyMembershipTest, ANewcomerIsMadeJoinedPlacedAndRaisedToTheParty) {
    // The fields level and row hold the expected result; the others set up the case.
    struct Case {
        const char* what;
        std::int32_t adaLevel;  // 0: Ada owned but not joined
        std::int32_t number;
        std::int32_t rememberedRows;
        std::int32_t level;
        std::int32_t row;
    };
    // The bonus is looked up at number - 1. Brann beside Ada at 10 gets 10 + 3 = 13, Cela beside
    // Ada at 3 would get 3 - 5 = -2 and is held at 1, and 98 + 3 = 101 is held at 99.
    for (const Case& c : std::vector<Case>{
             {"the party's mean plus the bonus", 10, 2, 0, 13, 1},
             {"a remembered back row", 10, 2, 2, 13, 2},
             {"no one else joined: 1 plus the bonus", 0, 2, 0, 4, 1},
             {"a bonus taking it below 1", 3, 3, 0, 1, 1},
             {"never above 99", 98, 2, 0, 99, 1},
             {"a number past the bonus table", 7, 33, 0, 7, 1},
         }) {
        SCOPED_TRACE(c.what);
        // Starts the case with nobody owned, so that the character is really new to the join; the
        // assertion before the command relies on it.
        UserDataManager::Instance().Clear();
        SetRememberedRows(c.rememberedRows);
        if (c.adaLevel > 0) {
            AdaLeads(c.adaLevel);
        } else {
            // Ada keeps place 0 but loses the joined flag. No member is left to take a mean from,
            // yet the newcomer still lands in place 1.
            EventCommands::EnsureCharacterOwned(1);
            CharacterScriptHelper::JoinParty(1, 0, 1);
            CharacterScriptHelper::SetPartyFlag(Owned(1)->GetId(), false);
        }
        ASSERT_EQ(Owned(c.number), nullptr);
        EXPECT_EQ(Run(fmt::format("JoinMember{:02}", c.number)), 0);
        ASSERT_NE(Owned(c.number), nullptr);
        EXPECT_TRUE(Owned(c.number)->IsActive());
        EXPECT_EQ(PlaceOf(c.number), std::make_pair(1, c.row));
        EXPECT_EQ(Level(c.number), c.level);
    }
}

TEST_F(PartyMembershipTest, JoiningAgainChangesNoLevelAndNoPlace) {
    AdaLeads(10);
    Run("JoinMember02");
    ASSERT_EQ(Level(2), 13);
    // Raises the mean to 40, so a second join that worked the level out again would show as a
    // change from 13.
    SetLevel(1, 40);
    Run("JoinMember02");
    EXPECT_EQ(Level(2), 13);
    EXPECT_EQ(PlaceOf(2), std::make_pair(1, 1));
    EXPECT_EQ(UserDataManager::Instance().Formation()[2]->GetCharacterId(), 0) << "not placed a second time";
}

TEST_F(PartyMembershipTest, AVeteranCatchesUpWithoutBonusAndHandsItsEquipmentBack) {
    AdaLeads(9);
    EventCommands::EnsureCharacterOwned(3);
    SetLevel(3, 5);
    Wear(3, 1, kSword);
    const std::int32_t swords = Held(kSword);
    // Ada alone makes the mean of 9: counting Cela's own level 5 would give 7, and adding her
    // bonus would give 4.
    EventCommands::JoinMember(3, -1, 1, true, false, true);
    EXPECT_EQ(Level(3), 9) << "Cela's bonus (-5) is not added for a veteran";
    EXPECT_EQ(Held(kSword), swords + 1) << "the worn sword went back into the item list";
    EXPECT_TRUE(Owned(3)->IsActive());
}

// Being owned is not the same as having joined: Brann still counts as new here and gets 9 + 3 =
// 12.
TEST_F(PartyMembershipTest, AFreshOwnedCharacterHandsItsEquipmentBackAndGetsItsBonus) {
    AdaLeads(9);
    EventCommands::EnsureCharacterOwned(2);
    Wear(2, 1, kSword);
    Wear(2, 3, kEmptyItem);
    const std::int32_t swords = Held(kSword);
    Run("JoinMember02");
    EXPECT_EQ(Level(2), 12);
    EXPECT_EQ(Held(kSword), swords + 1);
    EXPECT_EQ(Held(kEmptyItem), 0) << "the empty item never moves";
}

TEST_F(PartyMembershipTest, AMemberJoinedAllAlongKeepsOneCopyOfWhatItWears) {
    // As a new character does: the sword goes into the item list and the member wears it from there.
    AdaLeads(1);
    game::PartyRules::AddItem(data->Get<game::ContentRecord>(kSword), 1);
    // Wear puts on a separate copy and leaves the list at 1, so handing the sword back would show
    // as 2.
    Wear(1, 1, kSword);
    ASSERT_EQ(Held(kSword), 1);
    // The reserve command frees the place but leaves the joined flag set, so the join that follows
    // meets a member who never left.
    EXPECT_EQ(Run("MoveToReserve01"), 0);
    EXPECT_EQ(Run("JoinMember01"), 0);
    EXPECT_EQ(PlaceOf(1), std::make_pair(0, 1)) << "back in the place it stepped out of";
    EXPECT_EQ(Held(kSword), 1) << "a fresh member who never left hands nothing back: no second sword";
    EXPECT_EQ(Owned(1)->Equipment().at(1)->GetItemId(), kSword);
}

TEST_F(PartyMembershipTest, LeavingAndJoiningAgainKeepsTheRow) {
    AdaLeads(5);
    Run("JoinMember02");
    // Moves Brann to row 2 by hand. Leaving has to store that row while he still has a place; the
    // 2 checked below is his bit, 1 << 1, and the second join reads it.
    game::PartyFacade::Instance().SetActiveEntry(1, Owned(2)->GetId(), 2);
    Run("LeaveMember02");
    EXPECT_FALSE(Owned(2)->IsActive());
    EXPECT_EQ(PlaceOf(2).first, -1);
    EXPECT_EQ(RememberedRows(), 2);
    Run("JoinMember02");
    EXPECT_EQ(PlaceOf(2), std::make_pair(1, 2));
}

TEST_F(PartyMembershipTest, AReserveCommandFreesOnlyThePlace) {
    AdaLeads(5);
    Run("JoinMember02");
    game::PartyFacade::Instance().SetActiveEntry(1, Owned(2)->GetId(), 2);
    EXPECT_EQ(Run("MoveToReserve02"), 0);
    EXPECT_TRUE(Owned(2)->IsActive());
    EXPECT_EQ(PlaceOf(2).first, -1);
    EXPECT_EQ(RememberedRows(), 2);
    // A character in no place: only the row is remembered (row -1 leaves the bits as they are).
    EXPECT_EQ(Run("MoveToReserve02"), 0);
    EXPECT_EQ(RememberedRows(), 2);
}

TEST_F(PartyMembershipTest, AReserveCommandForANumberNoOneHasChangesNothing) {
    AdaLeads(5);
    const auto before = PlaceOf(1);
    // Caught by hand because the message is checked too: it has to name the number that was not
    // found.
    try {
        Run("MoveToReserve05");
        FAIL() << "no character 5 is owned";
    } catch (const game::ScriptException& error) {
        EXPECT_NE(std::string(error.what()).find("number 5"), std::string::npos) << error.what();
    }
    EXPECT_EQ(PlaceOf(1), before);
}

TEST_F(PartyMembershipTest, LeavingWhileNotJoinedHandsTheEquipmentBackFirst) {
    AdaLeads(5);
    EventCommands::EnsureCharacterOwned(12);
    Wear(12, 1, kSword);
    const std::int32_t swords = Held(kSword);
    EXPECT_EQ(Run("LeaveMember12"), 0);
    EXPECT_EQ(Held(kSword), swords + 1);
    EXPECT_FALSE(Owned(12)->IsActive());
}

TEST_F(PartyMembershipTest, JoiningWithoutAPlaceAndLeavingFromNoPlace) {
    AdaLeads(5);
    CharacterScriptHelper::EnsureCharacter(2);
    // Place -1 sets the joined flag without touching the formation. Leaving from there still
    // clears the flag and logs a warning.
    CharacterScriptHelper::JoinParty(2, -1, 1);
    EXPECT_TRUE(Owned(2)->IsActive());
    EXPECT_EQ(PlaceOf(2).first, -1) << "the formation is left as it was";
    CharacterScriptHelper::LeaveParty(2);
    EXPECT_FALSE(Owned(2)->IsActive());
    EXPECT_EQ(console().Count(eng::LogType::Warning, "Character 2 left the party from no place"), 1u);
    // The helper only warns about a number nobody owns, whereas the reserve command throws for
    // one.
    CharacterScriptHelper::JoinParty(7, 0, 1);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "No owned character has the number 7"), 1u);
}

TEST_F(PartyMembershipTest, AStartingOverCharacterIsResetBeforeItJoinsHealed) {
    AdaLeads(10);
    EventCommands::EnsureCharacterOwned(17);
    SetLevel(17, 30);
    // Lowered so that the healing shows; a character already at full HP would pass either way.
    Owned(17)->GetParameters()->SetCurrentHp(1);
    EXPECT_EQ(Run("JoinMember17"), 0);
    EXPECT_EQ(Level(17), 10) << "back to level 1, then raised to the party's mean";
    EXPECT_EQ(Owned(17)->GetParameters()->GetCurrentHp(), Owned(17)->GetParameters()->GetMaxHp());
    EXPECT_EQ(PlaceOf(17), std::make_pair(1, 1));
    // Number 18 falls in the range the fixture drops from the character table and is not among the
    // copied numbers.
    EXPECT_THROW(Run("JoinMember18"), game::ScriptException) << "no character record 18: nothing to make";
}

TEST_F(PartyMembershipTest, AStartingOverCharacterStandsAtItsFirstLevelWithoutAGrowthRowForIt) {
    // Set up again from its record, the character stands at level 1 as a new one does; the growth rules
    // add only the levels above it, and the sample's growth table has no row for the first level.
    // The game's growth rules, which name a level they find no growth row for (this copy's table has none).
    auto& selector = game::VariantImplSelector::InstanceA();
    selector.SetSelected(std::make_unique<game::GameProgressionRules>());
    AdaLeads(1);
    EventCommands::EnsureCharacterOwned(17);
    SetLevel(17, 6);
    // Counted after SetLevel, whose own growth to level 6 may already have logged such errors;
    // only those added by the join matter.
    const std::size_t missing = console().Count(eng::LogType::Error, "Growth: no growth row");
    EXPECT_EQ(Run("JoinMember17"), 0);
    EXPECT_EQ(Level(17), 1) << "the party's mean is 1 and the bonus 0";
    EXPECT_EQ(console().Count(eng::LogType::Error, "Growth: no growth row"), missing)
        << "the reset grows into no level: it starts at its first";
    EXPECT_EQ(Owned(17)->GetParameters()->GetCurrentHp(), Owned(17)->GetParameters()->GetMaxHp());
    // Drops the rules selected above so that they do not stay selected after this test.
    selector.SetSelected(nullptr);
}

TEST_F(PartyMembershipTest, TheSnapshotKeepsTheCharactersOwnedWhenItWasTaken) {
    AdaLeads(5);
    EXPECT_THROW(EventCommands::ResolveSnapshotIdOrThrow(1), game::ScriptException) << "no snapshot yet";
    // Taken before Brann joins: he is then found among the owned characters but not in the
    // snapshot.
    CharacterScriptHelper::TakeSnapshot();
    Run("JoinMember02");
    EXPECT_EQ(EventCommands::ResolveSnapshotIdOrThrow(1), Owned(1)->GetId());
    EXPECT_THROW(EventCommands::ResolveSnapshotIdOrThrow(2), game::ScriptException);
    EXPECT_EQ(EventCommands::ResolveIdOrThrow(2), Owned(2)->GetId());
    CharacterScriptHelper::ClearSnapshot();
    EXPECT_EQ(CharacterScriptHelper::GetSnapshot(), nullptr);
    EXPECT_THROW(EventCommands::ResolveSnapshotIdOrThrow(1), game::ScriptException);
}

TEST_F(PartyMembershipTest, TheBackRowCommandMovesCharacter15Back) {
    AdaLeads(5);
    // Nobody owns character 15 yet, so the command throws instead of creating one.
    EXPECT_THROW(Run("SetMember15BackRow"), game::ScriptException);
    Run("JoinMember15");
    EXPECT_EQ(PlaceOf(15), std::make_pair(1, 1));
    Run("SetMember15BackRow");
    EXPECT_EQ(PlaceOf(15), std::make_pair(1, 2));
}

TEST_F(PartyMembershipTest, TheRememberedRowsGoToTheMembersOfTheFormationInTheRegister) {
    AdaLeads(5);
    Run("JoinMember02");
    game::PartyFacade::Instance().SetActiveEntry(1, Owned(2)->GetId(), 1);
    // Only bit 1 is set, so Brann goes from row 1 to row 2 while Ada, whose bit is clear, stays in
    // row 1.
    SetRememberedRows(2);
    game::ScriptContext context;
    // The command reads the formation's id from integer register 0. An id with no formation, such
    // as 77 below, throws before any row changes.
    context.SetInt(0, UserDataManager::Instance().GetActiveFormationId());
    EXPECT_EQ(EventCommands::ApplyRowsToFormation(context), 0);
    EXPECT_EQ(PlaceOf(2), std::make_pair(1, 2)) << "the remembered back row";
    EXPECT_EQ(PlaceOf(1).second, 1);

    context.SetInt(0, 77);
    EXPECT_THROW(EventCommands::ApplyRowsToFormation(context), eng::KeyNotFoundException);
    EXPECT_EQ(PlaceOf(2), std::make_pair(1, 2)) << "nothing changes";
}

}  // namespace
}  // namespace membership_test
