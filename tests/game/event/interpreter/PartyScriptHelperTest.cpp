/*
 * Checks the party helper's effects on one owned member, Ada: healing, restoring charges and MP,
 * adding and removing conditions, and moving worn equipment to and from the item list. Each test
 * starts from the party built in SetUp, calls the helper and reads the result back from the
 * member's status or the held item counts. Several calls give 0 a special meaning, such as a full
 * heal or the removal of every condition.
 */
#include "game/event/interpreter/PartyScriptHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/data/master/ConditionRecord.h"
#include "game/event/commands/PartyMembershipTestSupport.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptException.h"

namespace membership_test {
namespace {

using game::PartyScriptHelper;

class PartyScriptHelperTest : public PartyMembershipTest {
protected:
    void SetUp() override {
        PartyMembershipTest::SetUp();
        AdaLeads(10);
        // The healing, restoring and condition calls take this owned id, while the equipment calls
        // are given 1, the number also passed to Owned.
        ada = Owned(1)->GetId();
    }
    game::PartyMemberStatus& Status() { return *Owned(1)->GetParameters(); }
    bool Holds(std::int32_t conditionId) {
        const auto& held = Status().Conditions();
        return std::any_of(held.begin(), held.end(), [conditionId](const game::ConditionRecord* c) {
            // Compares record ids, so it does not matter which record object the status points to.
            return c->GetId() == conditionId;
        });
    }
    std::int32_t ada = 0;
};

// The filter of RemoveCondition: keeps the condition whose record id is 2 (answers 0 for it).
int KeepPoison(game::ScriptContext& context) {
    return context.GetInt(0) == 2 ? 0 : 1;
}

TEST_F(PartyScriptHelperTest, HealingWithNoAmountFillsTheHpAndClearsTheLowHpCondition) {
    Status().SetCurrentHp(1);
    // Setting the HP to 1 brings the condition on by itself. This is asserted first, since its
    // later absence would otherwise prove nothing.
    ASSERT_TRUE(Holds(game::BattleUtility::kLowHpConditionId));
    PartyScriptHelper::HealHp(ada, 10, [] { return false; });
    EXPECT_EQ(Status().GetCurrentHp(), 1) << "a gate that answers false stops it";
    PartyScriptHelper::HealHp(ada, 0);
    EXPECT_EQ(Status().GetCurrentHp(), Status().GetMaxHp());
    EXPECT_FALSE(Holds(game::BattleUtility::kLowHpConditionId));
    Status().SetCurrentHp(5);
    // A nonzero amount is added to the current value, 5 + 7 = 12, whereas 0 above means fill to
    // the maximum.
    PartyScriptHelper::HealHp(ada, 7);
    EXPECT_EQ(Status().GetCurrentHp(), 12) << "an amount is added";
    EXPECT_THROW(PartyScriptHelper::HealHp(999, 0), eng::NullReferenceException);
}

TEST_F(PartyScriptHelperTest, RestoringEveryAbilityFillsEachToItsOwnMaximum) {
    for (const game::ChargeKind kind : game::kChargeKinds) {
        // Each kind's maximum is its own enum value, so a kind filled from another kind's maximum
        // would show.
        Status().BaseChargeMaximum()[kind] = static_cast<std::int32_t>(kind);
        Status().SetCurrentCharges(kind, 0);
    }
    // The last argument picks what is restored: true refills the charges and answers 8, false
    // refills the MP and answers 0.
    EXPECT_EQ(PartyScriptHelper::RestoreMp(ada, 0, true), 8);
    for (const game::ChargeKind kind : game::kChargeKinds)
        EXPECT_EQ(Status().GetCurrentCharges(kind), static_cast<std::int32_t>(kind));
    Status().SetCurrentMp(0);
    EXPECT_EQ(PartyScriptHelper::RestoreMp(ada, 0, false), 0);
    EXPECT_EQ(Status().GetCurrentMp(), Status().GetMaxMp());
}

TEST_F(PartyScriptHelperTest, ConditionsComeAndGoByRecord) {
    PartyScriptHelper::AddCondition(ada, 2);
    PartyScriptHelper::AddCondition(ada, 3);
    EXPECT_TRUE(Holds(2) && Holds(3));
    EXPECT_THROW(PartyScriptHelper::AddCondition(ada, 99), game::ScriptException);
    // Passing true here takes the condition away, as the next check shows.
    PartyScriptHelper::SetCondition(ada, 3, true);
    EXPECT_FALSE(Holds(3));
    // Ada still holds condition 2, so not every condition counts against being free.
    EXPECT_TRUE(PartyScriptHelper::IsFreeOfConditions(ada, false, false));
    PartyScriptHelper::AddCondition(ada, 5);  // a condition of kind 11
    EXPECT_FALSE(PartyScriptHelper::IsFreeOfConditions(ada, false, false));
    EXPECT_EQ(Status().GetCurrentHp(), 0) << "condition 5 takes the whole HP";
    // The last flag makes the check overlook condition 5. The HP is still 0 here, so the answer
    // does not come from the HP.
    EXPECT_TRUE(PartyScriptHelper::IsFreeOfConditions(ada, false, true));

    // Removing everything with the filter command in the shared table: the filter keeps record 2.
    game::EventScriptCommands::CommandTable shared{{PartyScriptHelper::kConditionFilterCommand, &KeepPoison}};
    game::EventScriptCommands::SetSharedTable(&shared);
    // Id 0 means every condition, and the context lets the filter be asked about each. For record
    // 5 the filter answers 1 and it is removed; for record 2 it answers 0 and it stays.
    PartyScriptHelper::RemoveCondition(ada, 0, &context);
    EXPECT_TRUE(Holds(2));
    EXPECT_FALSE(Holds(5));
    PartyScriptHelper::RemoveCondition(ada, 0, nullptr);
    EXPECT_FALSE(Holds(2)) << "without a context nothing is filtered";
}

TEST_F(PartyScriptHelperTest, RemovingTheDownConditionLeavesOneHp) {
    Status().SetCurrentHp(0);
    PartyScriptHelper::AddCondition(ada, 1);  // kind 5
    EXPECT_FALSE(PartyScriptHelper::IsFreeOfConditions(ada, false, false));
    // The first flag excuses the down condition, just as the second excuses condition 5 in the
    // test above.
    EXPECT_TRUE(PartyScriptHelper::IsFreeOfConditions(ada, true, false));
    PartyScriptHelper::RemoveCondition(ada, 1, nullptr);
    // Removal also lifts the HP from 0 to 1, so the member is not left at zero without the
    // condition.
    EXPECT_EQ(Status().GetCurrentHp(), 1);
    EXPECT_THROW(PartyScriptHelper::RemoveCondition(ada, 99, nullptr), game::ScriptException);
}

TEST_F(PartyScriptHelperTest, EquipmentMovesInAndOutOfTheItemListOneCopyAPiece) {
    // The new game's stock already holds the sword Ada starts wearing: the counts below are on top of it.
    const auto before = Held(kSword);
    Wear(1, 1, kSword);
    Wear(1, 3, kEmptyItem);
    game::PartyRules::AddItemById(kSword, 2);
    // Two swords were added and taking the records uses up one for the worn piece, leaving before
    // + 1. The empty piece costs nothing.
    EXPECT_TRUE(PartyScriptHelper::TakeMemberRecords(1));
    EXPECT_EQ(Held(kSword), before + 1);
    EXPECT_TRUE(PartyScriptHelper::ReturnMemberRecords(1));
    // Returning does not strip the member, so a second call adds another copy: before + 1 + 2 =
    // before + 3.
    EXPECT_TRUE(PartyScriptHelper::ReturnMemberRecords(1));
    EXPECT_EQ(Held(kSword), before + 3);
    EXPECT_EQ(Held(kEmptyItem), 0);
    EXPECT_FALSE(PartyScriptHelper::ReturnMemberRecords(4)) << "Dorn is not owned";
    try {
        // An id that belongs to no character throws and names the id, unlike the unowned member
        // above, for whom the call just answers false.
        game::PartyRules::ReturnEquipment(4242);
        FAIL() << "no character has the id";
    } catch (const eng::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("4242"), std::string::npos);
    }
}

}  // namespace
}  // namespace membership_test
