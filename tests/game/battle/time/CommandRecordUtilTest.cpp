#include "game/battle/time/CommandRecordUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/state/script/ScriptException.h"

namespace {

using CommandRecordUtilTest = time_test::TimeSystemTest;
using game::CommandRecordUtil;

TEST_F(CommandRecordUtilTest, TheDefaultActionTargetsOneFoeForAMemberAndOneMemberForAFoe) {
    const auto byMember = CommandRecordUtil::CreateDefaultAction(party[0].get(), foes[0].get(), 0);
    EXPECT_EQ(byMember->targetType, 3);
    EXPECT_EQ(byMember->targets, (game::BattleAction::UnitList{foes[0].get()}));
    EXPECT_EQ(byMember->actor, party[0].get());
    const auto byFoe = CommandRecordUtil::CreateDefaultAction(foes[0].get(), party[1].get(), 2);
    EXPECT_EQ(byFoe->targetType, 1);
    EXPECT_EQ(byFoe->kind, 2);
}

TEST_F(CommandRecordUtilTest, TheEffectTableIsTwoTriplesOfTheEffectSetOrANamedScriptError) {
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 900}, {29, 1}});
    const auto table = CommandRecordUtil::GetEffectTable(*command);
    EXPECT_EQ(table[0], (CommandRecordUtil::Triple{1, 50, 0})) << "Herb Tonic's effect set";
    EXPECT_EQ(table[1], (CommandRecordUtil::Triple{0, 0, 0}));

    const auto broken = master_test::MakeRecord<game::AbilityRecord>({{0, 901}, {29, 77}});
    try {
        CommandRecordUtil::GetEffectTable(*broken);
        FAIL() << "an effect set that does not exist";
    } catch (const game::ScriptException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("901"), std::string::npos) << message;
        EXPECT_NE(message.find("77"), std::string::npos) << message;
    }
    EXPECT_EQ(CommandRecordUtil::GetHeldCommandEffect(), nullptr) << "the sample has no held-input command";
}

TEST_F(CommandRecordUtilTest, EmptyHandsHoldNoTwoWeaponsAndGrantNoReactions) {
    const game::OwnedCharacter& ada = *party[0]->GetCharacter();
    EXPECT_EQ(CommandRecordUtil::GetSlotRecord1(ada), nullptr);
    EXPECT_EQ(CommandRecordUtil::GetSlotRecord2(ada), nullptr);
    EXPECT_FALSE(CommandRecordUtil::HasTwoWeaponClasses(ada));
    EXPECT_TRUE(CommandRecordUtil::GetEquipmentReactionIds(*party[0]).empty());
    EXPECT_TRUE(CommandRecordUtil::GetEquipmentReactionIds(*foes[0]).empty()) << "a foe has no equipment";
}

}  // namespace
