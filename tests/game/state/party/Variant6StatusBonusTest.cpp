// Variant 6's bonuses from learned abilities and worn things: the largest percentage of a capped maximum,
// the flat sum per learned entry, the linked value of a flat-bonus ability and the worn thing's half again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/BonusAbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/party/Variant6StatusBonus.h"

namespace variant6_status_bonus {

using game::OwnedCharacter;
using game::Variant6StatusBonus;
using party_test::Line;

// Abilities 601 and 602 give a tenth and a quarter (effect sets 701 and 702), 603 a flat 5 (703), 604 a
// share with a divisor of 0 (704), 605 a half but belongs to no set (705). Set 2 holds 601, 604 and 602,
// set 3 holds 602, set 13 holds 603.
constexpr int kTenth = 601;
constexpr int kQuarter = 602;
constexpr int kFlat = 603;
constexpr int kNoDivisor = 604;
constexpr int kOutside = 605;
// Things of kind 3 (content 801 and 802) with the boosting armour detail 113 and another one, 114.
constexpr int kBoostingThing = 801;
constexpr int kPlainThing = 802;
constexpr int kHolderCharacter = 4;

class Variant6StatusBonusTest : public PartyDataTest {
protected:
    void SetUp() override {
        const auto ability = [this](int id, int effect, int flat, int numerator, int divisor) {
            Append("ability", Line<game::AbilityRecord>(
                                  {{0, id}, {Variant6StatusBonus::kEffectColumn, effect}}, {{0, "k"}}) +
                                  "\n");
            Append(
                "effect_set",
                Line<game::EffectSetRecord>({{0, effect}, {2, flat}, {3, numerator}, {4, divisor}}) + "\n");
        };
        ability(kTenth, 701, 0, 10, 100);
        ability(kQuarter, 702, 0, 25, 100);
        ability(kFlat, 703, 5, 0, 1);
        ability(kNoDivisor, 704, 0, 50, 0);
        ability(kOutside, 705, 9, 50, 100);
        std::string sets = "id,setId,abilityId\n";
        int row = 0;
        for (const auto& [set, id] : {std::pair{2, kTenth}, std::pair{2, kNoDivisor}, std::pair{2, kQuarter},
                                      std::pair{3, kQuarter}, std::pair{13, kFlat}})
            sets += Line<game::BonusAbilityRecord>({{0, ++row}, {1, set}, {2, id}}) + "\n";
        WriteTable("bonus_ability", sets);
        for (const auto& [content, detail] : {std::pair{kBoostingThing, 113}, std::pair{kPlainThing, 114}}) {
            Append("content",
                   Line<game::ContentRecord>({{0, content}, {2, 3}, {3, detail}}, {{0, "k"}, {2, "k.d"}}) +
                       "\n");
            Append("table11", Line<game::Table11Record>({{0, detail}}, {{0, "k"}}) + "\n");
        }
        Load();
        dorn.SetCharacterRecord(data->Get<game::CharacterRecord>(kHolderCharacter), true);
        dorn.GetParameters()->SetBaseValue(game::ParameterKind::MaxHp, 800);
        dorn.GetParameters()->SetBaseValue(game::ParameterKind::MaxMp, 40);
        ASSERT_EQ(dorn.GetParameters()->GetNaturalValue(game::ParameterKind::MaxHp), 800);
        ASSERT_EQ(dorn.GetParameters()->GetNaturalValue(game::ParameterKind::MaxMp), 40);
    }
    void Learn(int abilityId) {
        dorn.Pairs().push_back(
            std::make_shared<game::IdPairRecord>(data->Get<game::AbilityRecord>(abilityId), nullptr, 100));
    }
    void Wear(int slot, int content) {
        auto item = game::OwnedItem::FromStored(game::OwnedItemData{content, 1});
        ASSERT_NE(item, nullptr) << content;
        dorn.SetEquipment(slot, item);
    }

    OwnedCharacter dorn;
    Variant6StatusBonus bonus;
};

TEST_F(Variant6StatusBonusTest, APercentageBonusIsTheLargestShareOfTheCappedBase) {
    EXPECT_EQ(bonus.GetBonus(&dorn, 2), 0) << "nothing learned";
    Learn(kOutside);
    EXPECT_EQ(bonus.GetBonus(&dorn, 2), 0) << "an ability of no set counts for nothing";
    Learn(kTenth);
    EXPECT_EQ(bonus.GetBonus(&dorn, 2), 80);
    Learn(kNoDivisor);
    EXPECT_EQ(bonus.GetBonus(&dorn, 2), 80) << "a share with a divisor of 0 counts nothing";
    Learn(kQuarter);
    EXPECT_EQ(bonus.GetBonus(&dorn, 2), 200) << "the larger share, not the sum of 280";
    EXPECT_EQ(bonus.GetBonus(&dorn, 3), 10) << "the MP set's quarter of 40";

    // The base is the capped maximum: above the cap it counts as the cap.
    dorn.GetParameters()->SetBaseValue(game::ParameterKind::MaxHp, 5000);
    EXPECT_EQ(bonus.GetBonus(&dorn, 2), 249) << "a quarter of the cap 999";
}

TEST_F(Variant6StatusBonusTest, TheFlatBonusCountsEveryLearnedEntryOfItsAbilities) {
    Learn(kFlat);
    EXPECT_EQ(bonus.GetBonus(&dorn, 13), 5);
    Learn(kFlat);
    Learn(kOutside);
    EXPECT_EQ(bonus.GetBonus(&dorn, 13), 10) << "two entries of the ability";
    EXPECT_EQ(bonus.GetBonus(&dorn, 5), 0) << "a type without a rule";
    EXPECT_EQ(bonus.GetBonus(nullptr, 13), 0);
    const OwnedCharacter bare;
    EXPECT_EQ(bonus.GetBonus(&bare, 13), 0) << "a character without parameters";

    EXPECT_EQ(bonus.GetLinkedValue(kFlat), 5);
    EXPECT_EQ(bonus.GetLinkedValue(kOutside), 0) << "not of set 13";
    EXPECT_EQ(bonus.GetLinkedValue(999), 0);
}

TEST_F(Variant6StatusBonusTest, AThingWithTheBoostingDetailInSlotFiveOrSixAddsHalfAgain) {
    EXPECT_EQ(bonus.ApplyThingBonus(&dorn, 7), 7) << "nothing worn";
    Wear(5, kPlainThing);
    Wear(3, kBoostingThing);
    EXPECT_EQ(bonus.ApplyThingBonus(&dorn, 7), 7) << "another detail in slot 5, the booster in slot 3";
    Wear(6, kBoostingThing);
    struct Case {
        std::int32_t value;
        std::int32_t boosted;
    };
    for (const Case& c : {Case{7, 10}, Case{1, 1}, Case{0, 0}, Case{-7, -10}, Case{2000000000, 2147483647}})
        EXPECT_EQ(bonus.ApplyThingBonus(&dorn, c.value), c.boosted) << c.value;
    Wear(5, kBoostingThing);
    Wear(6, kPlainThing);
    EXPECT_EQ(bonus.ApplyThingBonus(&dorn, 7), 10) << "the booster in slot 5";

    EXPECT_TRUE(Variant6StatusBonus::ArrayContains({3, 8, 5}, 8));
    EXPECT_FALSE(Variant6StatusBonus::ArrayContains({}, 8));
}

// Installed in the hub, the provider answers the parameter formulas: the member's effective maximum HP and MP
// gain the largest share of their sets' learned abilities, and the strength sum half again while the booster
// is worn; before, each stays its natural value.
TEST_F(Variant6StatusBonusTest, TheParameterFormulasAddTheBonusesOnceTheHubHoldsTheProvider) {
    using game::ParameterKind;
    Learn(kTenth);
    Learn(kQuarter);
    Wear(5, kBoostingThing);
    game::PartyMemberStatus& status = *dorn.GetParameters();
    ASSERT_EQ(status.GetOwner(), &dorn);
    status.SetBaseValue(ParameterKind::Strength, 20);
    const std::int32_t naturalStrength = status.GetNaturalValue(ParameterKind::Strength);
    EXPECT_EQ(status.GetEffectiveValue(ParameterKind::MaxHp), 800);
    EXPECT_EQ(status.GetEffectiveValue(ParameterKind::MaxMp), 40);
    EXPECT_EQ(status.GetEffectiveValue(ParameterKind::Strength), naturalStrength);
    game::ServiceHub::Instance().InstallProvider(std::make_shared<Variant6StatusBonus>());
    EXPECT_EQ(status.GetEffectiveValue(ParameterKind::MaxHp), 999) << "800 and a quarter of it, capped";
    EXPECT_EQ(status.GetEffectiveValue(ParameterKind::MaxMp), 50) << "40 and a quarter of it";
    EXPECT_EQ(status.GetEffectiveValue(ParameterKind::Strength), naturalStrength * 3 / 2);
}

}  // namespace variant6_status_bonus
