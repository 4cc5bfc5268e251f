#include "game/state/owned/ParamRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/data/hooks/CharacterBuildProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::ChargeKind;
using game::ParameterKind;
using game::ParamRules;
using K = ParameterKind;
using master_test::MakeRecord;

class ParamRulesTest : public PartyDataTest {
protected:
    ParamRulesTest() {
        Load();
        character = MakeRecord<game::CharacterRecord>({{0, 1}});
        owner.SetCharacterRecord(character.get(), true);
    }

    game::PartyMemberStatus& Status() { return *owner.GetParameters(); }

    std::unique_ptr<game::CharacterRecord> character;
    game::OwnedCharacter owner;
};

// Accepts every item and character, so two hands of different sub-kinds pass the special-weapon rule.
class AcceptingBuild final : public game::CharacterBuildProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool UsesAltSetup(const game::OwnedCharacter*) const override { return true; }
    bool TestRecord(std::int32_t) const override { return true; }
};

TEST_F(ParamRulesTest, KindsWithoutAMaximumOrANameAnswerZeroAndTheEmptyKey) {
    EXPECT_EQ(ParamRules::GetCap(K::Kind7), 0) << "kind 7 has values and bonuses but no maximum";
    EXPECT_EQ(ParamRules::GetCap(K::Kind18), 200);
    EXPECT_EQ(ParamRules::GetNameKey(17), "parameter.evasion");
    for (std::int32_t kind : {0, 18, 19, 203})
        EXPECT_EQ(ParamRules::GetNameKey(kind), "") << "kind " << kind;
}

TEST_F(ParamRulesTest, TheSettersIgnoreTheKindsThatAreOnlyRead) {
    for (K kind : {K::Level, K::Kind23, K::Kind24, K::Charges, K::Kind22}) {
        const std::int32_t before = Status().GetBaseValue(kind);
        ParamRules::SetBaseValue(Status(), kind, 77);
        ParamRules::SetEquipmentValue(Status(), kind, 77);
        EXPECT_EQ(Status().GetBaseValue(kind), before) << "kind " << static_cast<int>(kind);
        EXPECT_EQ(Status().GetRefreshBonus(kind), 0) << "kind " << static_cast<int>(kind);
    }
    rules->value23 = 5;
    EXPECT_EQ(ParamRules::GetBlockValue(&owner, K::Kind23), 5) << "kind 23 is still read";
    EXPECT_EQ(ParamRules::GetValue(&owner, K::Kind23, true), 5);

    ParamRules::SetBaseValue(Status(), K::Kind5, 40);
    ParamRules::SetEquipmentValue(Status(), K::Kind5, 3);
    EXPECT_EQ(ParamRules::GetBlockValue(&owner, K::Kind5), 40) << "the block value leaves equipment out";
    EXPECT_EQ(ParamRules::GetValue(&owner, K::Kind5, true), 43);
    for (K kind : {K::Charges, K::Kind22, K::Kind202, static_cast<K>(205)})
        EXPECT_EQ(ParamRules::GetValue(&owner, kind, true), 0) << "kind " << static_cast<int>(kind);
    EXPECT_EQ(ParamRules::GetValue(nullptr, K::Kind5, true), 0);
    EXPECT_EQ(ParamRules::GetBlockValue(nullptr, K::Kind5), 0);
}

TEST_F(ParamRulesTest, Kind10PassesItsMaximumOnlyWithTheSpecialWeapon) {
    const auto content = MakeRecord<game::ContentRecord>({{0, 11}, {2, 2}});
    const auto blade = MakeRecord<game::EquipmentRecord>({{0, 1}, {2, 1}});
    const auto guard = MakeRecord<game::EquipmentRecord>({{0, 2}, {2, 2}});
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookG, std::make_shared<AcceptingBuild>());
    // The game's variant holds the natural value at the maximum and adds the bonus after it.
    RunAsVariant(6);
    rules->base10 = 250;
    rules->bonus10 = 40;
    EXPECT_EQ(ParamRules::GetValue(&owner, K::Attack, true), 255) << "an empty hand never passes the rule";

    owner.Equipment()[1] = std::make_shared<game::OwnedItem>(content.get(), guard.get(), 1, nullptr);
    owner.Equipment()[2] = std::make_shared<game::OwnedItem>(content.get(), blade.get(), 1, nullptr);
    ASSERT_TRUE(owner.CheckHandEquipmentRule());
    EXPECT_EQ(ParamRules::GetValue(&owner, K::Attack, true), 290);
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookG, nullptr);
}

TEST_F(ParamRulesTest, AnItemOutsideKindsTwoAndThreeContributesNothing) {
    const auto abilityItem = MakeRecord<game::ContentRecord>({{0, 21}, {2, 4}, {3, 1}});
    const auto use = MakeRecord<game::ItemRecord>({{0, 1}});
    const game::OwnedItem scroll(abilityItem.get(), use.get(), 1);
    for (K kind : game::kParameterKinds)
        EXPECT_EQ(ParamRules::GetItemBonus(&scroll, kind), 0) << "kind " << static_cast<int>(kind);
    EXPECT_TRUE(ParamRules::GetItemLinkedIds(&scroll).empty());
    EXPECT_TRUE(ParamRules::GetItemIdTable(&scroll, 0).empty());
    EXPECT_TRUE(ParamRules::GetItemIdTable(&scroll, 1).empty());
    EXPECT_TRUE(ParamRules::GetDetailIdTable(nullptr, 0).empty());
    EXPECT_TRUE(ParamRules::GetDetailLinkedIds(nullptr).empty());
}

TEST_F(ParamRulesTest, ABaseRecordSetsBaseValuesAndLowersChargesAboveTheirNewMaximum) {
    for (ChargeKind charge : game::kChargeKinds) {
        Status().BaseChargeMaximum()[charge] = 9;
        Status().SetCurrentCharges(charge, 6);
    }
    // Base values from ints 9 to 15, charge maxima 1 to 8 from ints 19 to 26.
    const auto record = MakeRecord<game::CharacterRecord>(
        {{9, 21}, {10, 22}, {11, 23}, {12, 24}, {13, 25}, {14, 26}, {15, 27}, {19, 4}, {20, 8}, {26, 6}});
    ParamRules::ApplyBaseRecord(Status(), *record);
    const std::pair<K, std::int32_t> bases[] = {{K::Strength, 21}, {K::Kind5, 22}, {K::Kind6, 23},
                                                {K::Kind8, 24},    {K::Kind9, 25}, {K::Magic, 26},
                                                {K::Kind15, 27}};
    for (const auto& [kind, value] : bases)
        EXPECT_EQ(Status().GetBaseValue(kind), value) << "kind " << static_cast<int>(kind);
    EXPECT_EQ(Status().BaseChargeMaximum()[ChargeKind::Charge1], 4);
    EXPECT_EQ(Status().GetCurrentCharges(ChargeKind::Charge1), 4) << "above the new maximum: lowered";
    EXPECT_EQ(Status().GetCurrentCharges(ChargeKind::Charge2), 6);
    EXPECT_EQ(Status().GetCurrentCharges(ChargeKind::Charge8), 6) << "equal to it: kept";
    EXPECT_EQ(Status().GetCurrentCharges(ChargeKind::Charge3), 0) << "a maximum of 0 empties the charges";
}

TEST_F(ParamRulesTest, RowsPairAndMarkTheirKinds) {
    for (std::int32_t kind = 0; kind <= 24; ++kind) {
        const bool paired = kind == 10 || kind == 11 || kind == 12 || kind == 16 || kind == 17;
        const bool marked = kind == 16 || kind == 18 || kind == 19;
        EXPECT_EQ(ParamRules::HasPairedValue(kind), paired) << "kind " << kind;
        EXPECT_EQ(ParamRules::ShowsMark(kind), marked) << "kind " << kind << " with both variant rules off";
    }
}

}  // namespace
