/*
 * Runs the party commands for healing, damage, conditions, prices, random numbers and formations
 * as small scripts over the sample's master data. Each TableOp holds a command's name with its
 * string, integer and decimal arguments; Run plays the list, and Error() then gives the message of
 * a command that failed, or an empty string. The effects are read back from the user data, the
 * script variables and `field.refreshes`, which counts how often the field was told to show the
 * party again.
 */
#include "game/event/commands/PartyFormationCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/event/commands/MainTableTestSupport.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace {

using game::UserDataManager;
using main_table_test::TableOp;

// Ada (1) and Brann (2) owned, Ada in the first place of the active formation only when a test joins her;
// a priced entry with key 7 and price 30.
class PartyFormationCommandsTest : public main_table_test::MainTableTest {
protected:
    // The order matters: the price row has to be there before the base class sets up the tables,
    // and the characters can only be made from records once that is done.
    void SetUp() override {
        Append("table38", "900,0,7,30,0,0,0,0,0,0,0,0,0\n");
        MainTableTest::SetUp();
        game::CharacterScriptHelper::EnsureCharacter(1);
        game::CharacterScriptHelper::EnsureCharacter(2);
    }
    // Dereferences without a check, so the number has to be one that SetUp created: 1 or 2.
    static game::PartyMemberStatus& Status(std::int32_t number) { return *Owned(number)->GetParameters(); }
    // Both get the same value, so a later difference between the two tells whom a command reached.
    static void SetHp(std::int32_t hp) {
        Status(1).SetCurrentHp(hp);
        Status(2).SetCurrentHp(hp);
    }
    static std::pair<std::int32_t, std::int32_t> Hp() {
        return {Status(1).GetCurrentHp(), Status(2).GetCurrentHp()};
    }
    // PayPrice leaves its answer in this variable: 1 when the price was paid, 0 when the money
    // fell short.
    static std::int32_t Paid() {
        return game::ScriptVariables::Instance().GetByName(game::PartyFormationCommands::kPaidVariableKind,
                                                           game::PartyFormationCommands::kPaidVariableIndex);
    }
    static void SetMoney(std::int32_t money) { UserDataManager::Instance().Record().money = money; }
    // The character ids of a stored formation's first four slots.
    static std::vector<std::int32_t> Stored(std::int32_t formation) {
        // Stored formations count from 0 while scripts count from 1, so a script's formation 2 is
        // 1 here. An empty slot is a null entry and becomes 0, which keeps the later ids at their
        // own index.
        std::vector<std::int32_t> ids;
        for (const auto& entry : UserDataManager::Instance().FormationsById().at(formation))
            if (ids.size() < 4)
                ids.push_back(entry != nullptr ? entry->GetCharacterId() : 0);
        return ids;
    }
};

// The fifth integer is the selector: 0 takes the members present, -1 everyone owned, and a
// positive number that one character, in the party or not, as with Brann, who never joins here.
TEST_F(PartyFormationCommandsTest, TheSelectorChoosesThePresentMembersEveryOwnedCharacterOrOneByNumber) {
    const std::int32_t adaMax = Status(1).GetMaxHp();
    const std::int32_t brannMax = Status(2).GetMaxHp();
    // Nobody present yet: selector 0 heals no one.
    SetHp(1);
    Run({TableOp("RecoverHpOfTargets", {}, {0, 0, 0, 0, 0})});
    EXPECT_EQ(Hp(), std::pair(1, 1));
    game::CharacterScriptHelper::JoinParty(1, 0, 1);
    struct Case {
        std::int32_t selector;
        std::pair<std::int32_t, std::int32_t> hp;
    };
    for (const Case& c : {Case{0, {adaMax, 1}}, Case{-1, {adaMax, brannMax}}, Case{2, {1, brannMax}}}) {
        SCOPED_TRACE(c.selector);
        SetHp(1);
        // The counter keeps growing from case to case, so each case compares with its own starting
        // value.
        const int refreshes = field.refreshes;
        Run({TableOp("RecoverHpOfTargets", {}, {0, 0, 0, 0, c.selector})});
        EXPECT_EQ(Error(), "");
        EXPECT_EQ(Hp(), c.hp);
        EXPECT_GT(field.refreshes, refreshes) << "the field shows the party again";
    }
    // Nobody owns number 9. Both start at 1 HP again, so a heal that went through before the error
    // would show.
    SetHp(1);
    Run({TableOp("RecoverHpOfTargets", {}, {0, 0, 0, 0, 9})});
    EXPECT_NE(Error().find("9"), std::string::npos) << Error();
    EXPECT_EQ(Hp(), std::pair(1, 1));
}

// The sample's condition records: 1 knocked out (kind 5), 2 poison, 5 stone (kind 11). With int 1 = 1 the
// heal lets a downed member through and gets it up; a member the gate keeps out (stone) stays down at 0 HP.
TEST_F(PartyFormationCommandsTest, AHealThatLetsTheDownThroughGetsThemUp) {
    // The condition list can hold null entries, so each is checked before its id is read.
    const auto holds = [](std::int32_t record) {
        for (const game::ConditionRecord* held : Status(1).Conditions())
            if (held != nullptr && held->GetId() == record)
                return true;
        return false;
    };
    const std::int32_t max = Status(1).GetMaxHp();
    struct Case {
        const char* name;
        std::int32_t liftDown;
        bool stone;
        std::int32_t hp;
        bool down;
    };
    // Getting up depends on the heal passing, not on the flag alone: in the third case the flag is
    // 1, but the stone blocks the heal and the knocked-out condition stays as well.
    for (const Case& c : {Case{"the down lifted", 1, false, max, false},
                          Case{"the down keeps the heal out", 0, false, 0, true},
                          Case{"the stone keeps the heal out", 1, true, 0, true}}) {
        SCOPED_TRACE(c.name);
        // The case before leaves the poison behind, and perhaps the knocked-out condition or the
        // stone, so each case starts from an empty list.
        Status(1).Conditions().clear();
        Status(1).SetCurrentHp(0);
        Run({TableOp("AddConditionToTargets", {}, {1, 1}), TableOp("AddConditionToTargets", {}, {2, 1})});
        if (c.stone)
            Status(1).Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(5));
        // The second integer lets the heal through to a downed member. The selector 1 names Ada
        // directly, so she needs no place in the formation.
        Run({TableOp("RecoverHpOfTargets", {}, {0, c.liftDown, 0, 0, 1})});
        EXPECT_EQ(Error(), "");
        EXPECT_EQ(Status(1).GetCurrentHp(), c.hp);
        EXPECT_EQ(holds(1), c.down) << "the knocked-out condition";
        EXPECT_TRUE(holds(2)) << "a condition of another kind stays";
    }
}

// Record 0 means different things: adding it is an error, while removing it takes off every
// condition.
TEST_F(PartyFormationCommandsTest, ConditionsAreAddedAndTakenOffByTheSelector) {
    const auto held = [](std::int32_t number) { return Status(number).Conditions().size(); };
    Run({TableOp("AddConditionToTargets", {}, {0, -1})});
    EXPECT_NE(Error().find("condition 0"), std::string::npos) << Error();
    Run({TableOp("AddConditionToTargets", {}, {2, -1}), TableOp("AddConditionToTargets", {}, {3, 2})});
    EXPECT_EQ(Error(), "");
    // Ada holds only 2, Brann 2 and 3. Taking 2 off Brann leaves one each, and the removal with 0
    // then empties both lists although their last conditions differ.
    EXPECT_EQ(std::pair(held(1), held(2)), std::pair(std::size_t{1}, std::size_t{2}));
    Run({TableOp("RemoveConditionFromTargets", {}, {2, 2})});
    EXPECT_EQ(std::pair(held(1), held(2)), std::pair(std::size_t{1}, std::size_t{1}));
    Run({TableOp("RemoveConditionFromTargets", {}, {0, -1})});
    EXPECT_EQ(std::pair(held(1), held(2)), std::pair(std::size_t{0}, std::size_t{0}));
}

TEST_F(PartyFormationCommandsTest, ThePartysDamageTakesAnAmountOrAPercentageAndLeavesAtLeastOneHp) {
    game::CharacterScriptHelper::JoinParty(1, 0, 1);
    const std::int32_t max = Status(1).GetMaxHp();
    // With at least 20 HP, the loss of 10 and the loss of half both end at 10 or more, so they
    // cannot be mistaken for the floor of 1.
    ASSERT_GE(max, 20);
    struct Case {
        double amount;
        std::int32_t mode;
        std::int32_t hp;
    };
    // Mode 0 subtracts the amount itself and mode 2 a percentage. The loss is rounded down: with a
    // maximum of 25, 50 percent takes 12 and leaves 13.
    for (const Case& c :
         {Case{10.0, 0, max - 10}, Case{50.0, 2, max - max / 2}, Case{100.0, 1, 1}, Case{99999.0, 0, 1}}) {
        SCOPED_TRACE(c.mode);
        Status(1).SetCurrentHp(max);
        Run({TableOp("DamagePartyHp", {}, {0, c.mode}, {c.amount})});
        EXPECT_EQ(Error(), "");
        EXPECT_EQ(Status(1).GetCurrentHp(), c.hp);
    }
    EXPECT_EQ(Status(2).GetCurrentHp(), Status(2).GetMaxHp()) << "Brann is not in the party";
}

TEST_F(PartyFormationCommandsTest, APriceIsPaidWhenTheMoneyReachesItAndAKeyWithoutEntryPaysNothing) {
    // Exactly the price: 30 - 30 leaves 0, so equal money is enough. The 29 further down is one
    // short and stays untouched.
    SetMoney(30);
    Run({TableOp("PayPrice", {}, {7})});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Paid(), 1);
    EXPECT_EQ(UserDataManager::Instance().GetMoney(), 0);

    SetMoney(29);
    Run({TableOp("PayPrice", {}, {7})});
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(UserDataManager::Instance().GetMoney(), 29);

    // PayPrice itself writes only 0 or 1 here, so a 5 that is still there proves that the failed
    // command did not touch the variable Paid reads.
    game::ScriptVariables::Instance().SetByName("Choice", 0, 5);
    for (const char* command : {"PayPrice", "SetPriceMessageVariable"}) {
        SCOPED_TRACE(command);
        Run({TableOp(command, {}, {8})});
        EXPECT_NE(Error().find("key 8"), std::string::npos) << Error();
        EXPECT_EQ(UserDataManager::Instance().GetMoney(), 29);
        EXPECT_EQ(Paid(), 5);
    }

    Run({TableOp("SetPriceMessageVariable", {}, {7})});
    EXPECT_EQ(game::MessageTable::Instance()->Substitute("{price}"), "30");
}

// A maximum of 1 leaves a single possible draw, which pins the lower end without a fixed seed. For
// 3 only the bounds can be checked.
TEST_F(PartyFormationCommandsTest, TheRandomVariableDrawsFromOneToTheMaximum) {
    for (int i = 0; i < 5; ++i) {
        Run({TableOp("SetRandomVariable", {"Int"}, {5, 1}), TableOp("SetRandomVariable", {"Int"}, {6, 3})});
        EXPECT_EQ(game::ScriptVariables::Instance().GetByName("Int", 5), 1);
        const std::int32_t drawn = game::ScriptVariables::Instance().GetByName("Int", 6);
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 3);
    }
    Run({TableOp("SetRandomVariable", {"Nope"}, {5, 3})});
    EXPECT_NE(Error().find("'Nope'"), std::string::npos) << Error();
}

TEST_F(PartyFormationCommandsTest, AFormationOutsideOneToThreeChangesNothing) {
    for (const char* command : {"SelectFormation", "SetFormationMembers"})
        for (const std::int32_t number : {0, 4}) {
            SCOPED_TRACE(std::string(command) + " " + std::to_string(number));
            // Both commands get the same integers. For SelectFormation the second one is the
            // refresh flag, so a refresh count of 0 shows that the bad number stopped it earlier.
            Run({TableOp(command, {}, {number, 1, 1, 0, 0})});
            EXPECT_NE(Error().find("formation " + std::to_string(number)), std::string::npos) << Error();
            EXPECT_EQ(UserDataManager::Instance().GetActiveFormationId(), 0);
            EXPECT_EQ(field.refreshes, 0);
        }
    // The number is stored less one: formation 2 becomes id 1, and formation 3 becomes id 2.
    Run({TableOp("SelectFormation", {}, {2, 0})});
    EXPECT_EQ(UserDataManager::Instance().GetActiveFormationId(), 1);
    EXPECT_EQ(field.refreshes, 0) << "without the refresh flag";
    Run({TableOp("SelectFormation", {}, {3, 1})});
    EXPECT_EQ(UserDataManager::Instance().GetActiveFormationId(), 2);
    EXPECT_EQ(field.refreshes, 1);
}

TEST_F(PartyFormationCommandsTest, AFormationIsFilledByCharacterNumberAndEmptiedByZeroKeys) {
    // The formation's number comes first, then one character number per slot: Brann, nobody, Ada,
    // nobody. The gap is kept, and the later member does not move up.
    Run({TableOp("SetFormationMembers", {}, {2, 2, 0, 1, 0})});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Stored(1), (std::vector<std::int32_t>{Owned(2)->GetId(), 0, Owned(1)->GetId(), 0}));
    EXPECT_EQ(field.refreshes, 1);

    Run({TableOp("SetFormationMembers", {}, {2, 0, 0, 0, 0})});
    EXPECT_EQ(Stored(1), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(field.refreshes, 2) << "emptied, and still shown again";

    Run({TableOp("SetFormationMembers", {}, {2, 9, 0, 0, 0})});
    EXPECT_NE(Error().find("number 9"), std::string::npos) << Error();
}

// A plain function has no access to the fixture, so the numbers it was asked for are collected
// here. The test clears the list before its run.
std::vector<std::int32_t> memberValueAsked;
// Integer 0 is both question and answer: the character's number is read first, then overwritten
// with the value 2.
int MemberValue(game::ScriptContext& context) {
    memberValueAsked.push_back(context.GetInt(0));
    context.SetInt(0, 2);
    return 0;
}

TEST_F(PartyFormationCommandsTest, TheLargeTablesMemberValueCommandGivesEachPlaceItsValue) {
    game::EventScriptCommands::CommandTable shared;
    shared[game::PartyFormationCommands::kMemberValueCommand] = &MemberValue;
    // SetFormationMembers finds the member value command in this table while it fills the slots,
    // so the table has to be set before Run.
    game::EventScriptCommands::SetSharedTable(&shared);
    memberValueAsked.clear();
    Run({TableOp("SetFormationMembers", {}, {1, 0, 2, 0, 0})});
    EXPECT_EQ(Error(), "");
    // One entry only: the empty slots of the row 0, 2, 0, 0 are not asked about.
    EXPECT_EQ(memberValueAsked, (std::vector<std::int32_t>{2})) << "asked with the character's number";
    const auto& stored = UserDataManager::Instance().FormationsById().at(0);
    ASSERT_GE(stored.size(), 2u);
    EXPECT_EQ(stored[1]->GetCharacterId(), Owned(2)->GetId());
    EXPECT_EQ(stored[1]->GetPlacement(), 2);
}

}  // namespace
