/*
 * Checks how a group of modifier rows becomes a table of kind to signed amount, and how the holder
 * decides whether a percent row turns into points or stays a bare percentage. The fixture writes
 * both row groups before it loads them, then sets up one foe status; the tests pass that foe, a
 * party member or no holder to the same static builder.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Console.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::ParameterKind;
using game::ParamRules;
using ModifierTable = ParamRules::IdTable;

// Modifier rows: id, group, parameter kind, operation (2 subtract, 3 percent, else add), amount.
class ParameterModifiersTest : public PartyDataTest {
protected:
    ParameterModifiersTest() {
        WriteTable("table63",
                   "id,int01,int02,int03,int04\n"
                   "1,1,6,3,50\n"
                   "2,1,5,3,50\n"
                   "3,1,9,2,10\n"
                   "4,1,10,1,4\n"
                   "5,2,6,1,5\n"
                   "6,2,6,1,6\n");
        Load();
        // An odd value shows the rounding: 50 percent of 7 is 3.5 and the built row holds 3.
        foe.SetBaseValue(ParameterKind::Kind6, 7);
        foe.SetBaseValue(ParameterKind::Kind5, 7);
    }
    game::BattleUnitStatus foe;
};

TEST_F(ParameterModifiersTest, PercentRowsTakeAShareOfTheHoldersValueWhereTheHolderQualifies) {
    // Kind 6 is converted for any holder; kind 5 only for a party member's status.
    EXPECT_EQ(ParamRules::BuildParameterModifiers(1, &foe),
              (ModifierTable{{6, 3}, {5, 50}, {9, -10}, {10, 4}}));
    // Without a holder there is no value to take a share of, so both percent rows keep their raw
    // 50.
    EXPECT_EQ(ParamRules::BuildParameterModifiers(1, nullptr),
              (ModifierTable{{6, 50}, {5, 50}, {9, -10}, {10, 4}}));

    game::PartyMemberStatus::BaseValues values{};
    values[1] = 100;
    game::PartyMemberStatus member(nullptr, values);
    member.SetBaseValue(ParameterKind::Kind5, 9);
    member.SetBaseValue(ParameterKind::Kind6, 4);
    const ModifierTable built = ParamRules::BuildParameterModifiers(1, &member);
    // Kind 5 is converted here, unlike for the foe: 9 gives 4, not 50.
    EXPECT_EQ(built.at(5), member.GetEffectiveValue(ParameterKind::Kind5) / 2);
    EXPECT_EQ(built.at(6), member.GetEffectiveValue(ParameterKind::Kind6) / 2);
    EXPECT_TRUE(ParamRules::BuildParameterModifiers(9, &foe).empty()) << "a group without rows";
}

TEST_F(ParameterModifiersTest, AGroupNamingAKindTwiceBuildsNothingAndSaysWhich) {
    // Clearing first makes the count of one below belong to this call alone.
    console().Clear();
    EXPECT_TRUE(ParamRules::BuildParameterModifiers(2, &foe).empty());
    EXPECT_EQ(console().Count(eng::LogType::Error, "parameter kind 6 is modified twice in modifier group 2"),
              1u);
}

}  // namespace
