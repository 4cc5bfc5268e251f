#include "game/battle/time/CommandRecordUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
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
    EXPECT_EQ(CommandRecordUtil::GetHeldCommandEffect(), data->Get<game::EffectSetRecord>(8))
        << "the sample's first command of the held-input kind is Mend, with effect set 8";
}

TEST_F(CommandRecordUtilTest, EmptyHandsHoldNoTwoWeaponsAndGrantNoReactions) {
    const game::OwnedCharacter& ada = *party[0]->GetCharacter();
    EXPECT_EQ(CommandRecordUtil::GetSlotRecord1(ada), nullptr);
    EXPECT_EQ(CommandRecordUtil::GetSlotRecord2(ada), nullptr);
    EXPECT_FALSE(CommandRecordUtil::HasTwoWeaponClasses(ada));
    EXPECT_TRUE(CommandRecordUtil::GetEquipmentReactionIds(*party[0]).empty());
    EXPECT_TRUE(CommandRecordUtil::GetEquipmentReactionIds(*foes[0]).empty()) << "a foe has no equipment";
}

TEST_F(CommandRecordUtilTest, TwoHandsOfClass12Or13AndTheEquipmentsReactionMarksInSlotOrder) {
    using master_test::MakeRecord;
    const auto content = MakeRecord<game::ContentRecord>({{0, 11}, {2, 2}, {3, 1}}, {{0, "a"}, {2, "b"}});
    const auto sword = MakeRecord<game::EquipmentRecord>({{0, 1}, {3, 12}, {36, 0}});
    const auto axe = MakeRecord<game::EquipmentRecord>({{0, 2}, {3, 13}, {36, 33}});
    const auto vest = MakeRecord<game::EquipmentRecord>({{0, 3}, {3, 4}, {36, 55}});
    const auto extra = MakeRecord<game::Table44Record>({{0, 9}, {29, 44}});
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    ada.Equipment()[1] = std::make_shared<game::OwnedItem>(content.get(), sword.get(), 1, extra.get());
    EXPECT_FALSE(CommandRecordUtil::HasTwoWeaponClasses(ada)) << "the second hand is empty";
    ada.Equipment()[2] = std::make_shared<game::OwnedItem>(content.get(), vest.get(), 1, nullptr);
    EXPECT_FALSE(CommandRecordUtil::HasTwoWeaponClasses(ada)) << "a vest is not of a weapon class";
    ada.Equipment()[2] = std::make_shared<game::OwnedItem>(content.get(), axe.get(), 1, nullptr);
    EXPECT_TRUE(CommandRecordUtil::HasTwoWeaponClasses(ada));
    EXPECT_EQ(CommandRecordUtil::GetSlotRecord2(ada), axe.get());
    ada.Equipment()[3] = std::make_shared<game::OwnedItem>(content.get(), vest.get(), 1, nullptr);
    EXPECT_EQ(CommandRecordUtil::GetEquipmentReactionIds(*party[0]), (std::vector<std::int32_t>{33, 55, 44}))
        << "the equipment records' marks, then the extra records', without 0";
}

}  // namespace
