/*
 * Follows the state of one party member from construction through copying, saving and restoring. A
 * new status starts from its base values; conditions, charges, bonuses and current HP and MP are
 * then set through it, and a copy or a saved text carries over part of them. The saved text is a
 * JSON block whose lists are JSON texts in turn, so a broken list can be skipped while the rest is
 * restored. Restored conditions are looked up by row id in the master data, which the fixture must
 * load first.
 */
#include "game/state/owned/PartyMemberStatus.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::ChargeKind;
using game::ConditionRecord;
using game::ParameterKind;
using game::PartyMemberStatus;
using party_test::Line;

// Base values 1 to 23 in the constructor's order: kind 1 = 1, maximum HP = 2, ..., kind 22 = 23. Maximum HP
// and MP get values that leave room for current HP and MP.
PartyMemberStatus::BaseValues CountingValues() {
    // Counting up gives each position its own number, so a constructor that mixed up two positions
    // would be noticed. Index 1 is maximum HP and index 2 maximum MP, hence the two overrides.
    PartyMemberStatus::BaseValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::int32_t>(i) + 1;
    values[1] = 500;
    values[2] = 80;
    return values;
}

class PartyMemberStatusTest : public PartyDataTest {
protected:
    PartyMemberStatusTest() {
        // Four condition rows whose condition id is ten times the row id, so that mistaking one id
        // for the other shows. The table must be written before the load reads it.
        std::string conditions = "header\n";
        for (std::int32_t id = 1; id <= 4; ++id)
            conditions += Line<ConditionRecord>({{0, id}, {1, id * 10}}) + "\n";
        WriteTable("condition", conditions);
        Load();
    }

    // Asks the master data instead of building a record, so the pointer equals the one a restore
    // finds and lists can be compared by address.
    static const ConditionRecord* Condition(std::int32_t id) {
        return game::MasterData::Instance()->Get<ConditionRecord>(id);
    }

    // Every permanent bonus a distinct value.
    static void FillPermanentBonuses(PartyMemberStatus& status) {
        // Values run upward from 101, so they differ from one another and from the base values of
        // 1 to 23.
        std::int32_t value = 100;
        for (ParameterKind kind : game::kParameterKinds)
            status.SetPermanentBonus(kind, ++value);
    }
};

TEST_F(PartyMemberStatusTest, ANewStatusHoldsItsBaseValuesEveryChargeKindAtZeroAndThreeEmptyBonusSets) {
    const PartyMemberStatus status(nullptr, CountingValues());
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Level), 1);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::MaxHp), 500);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::MaxMp), 80);
    // This base value has no parameter kind of its own and is read through a separate getter; it
    // is the fourth in the constructor's order, between maximum MP and Strength. The 22 further
    // down is another such case.
    EXPECT_EQ(status.GetBaseAfterMaxMp(), 4);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Strength), 5);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::CriticalRate), 20);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Kind203), 21);
    EXPECT_EQ(status.GetBaseFinal(), 22);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Kind22), 23);

    for (ChargeKind kind : game::kChargeKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(status.CurrentCharges().at(kind), 0);
        EXPECT_EQ(status.BaseChargeMaximum().at(kind), 0);
        EXPECT_EQ(status.PermanentChargeIncrease().at(kind), 0);
        EXPECT_EQ(status.ExtraChargeMaximum().at(kind), 0);
        EXPECT_EQ(status.GetChargeMaximum(kind), 0);
    }
    ASSERT_EQ(status.GetBonusSets().size(), 3u);
    // The sets are found by these keys and not by a position from 0.
    for (std::int32_t key : {3, 4, 5}) {
        const game::StatusBonusSet& set = status.GetBonusSet(key);
        EXPECT_EQ(set.GetTerm(ParameterKind::MaxHp), 0);
        EXPECT_TRUE(set.GrantedRecords().empty());
        // The terms start at 0, but the charge table already has an entry for each kind.
        EXPECT_EQ(set.ChargeMaximumIncrease().size(), game::kChargeKinds.size());
    }
}

TEST_F(PartyMemberStatusTest, AChargeMaximumCapsTheBaseAndPermanentPartOnly) {
    struct Case {
        std::int32_t base, permanent, extra, refresh, expected;
    };
    // The charge cap is 7.
    const Case cases[] = {{5, 3, 2, 1, 10}, {-9, 2, 2, 1, 3}, {3, 1, 0, 0, 4}, {0, 0, 0, 0, 0}};
    // The first case adds 5 + 3 = 8, stops at 7, then adds 2 and 1 for 10. The second clamps -9 +
    // 2 to 0 before adding 2 and 1, which gives 3; clamping at the end would give 0.
    for (const Case& c : cases) {
        PartyMemberStatus status(nullptr, CountingValues());
        status.BaseChargeMaximum()[ChargeKind::Charge3] = c.base;
        status.PermanentChargeIncrease()[ChargeKind::Charge3] = c.permanent;
        status.ExtraChargeMaximum()[ChargeKind::Charge3] = c.extra;
        status.GetRefreshBonusSet().ChargeMaximumIncrease()[ChargeKind::Charge3] = c.refresh;
        EXPECT_EQ(status.GetChargeMaximum(ChargeKind::Charge3), c.expected) << c.base << " + " << c.permanent;
        // Taking the extra and refresh parts off again leaves the capped part, 7 in the first
        // case.
        EXPECT_EQ(status.GetBaseChargeMaximum(ChargeKind::Charge3), c.expected - c.extra - c.refresh);
    }
}

TEST_F(PartyMemberStatusTest, ACopyKeepsEveryPermanentBonusLowersChargesAndSharesTheBonusSetLists) {
    PartyMemberStatus source(nullptr, CountingValues());
    FillPermanentBonuses(source);
    source.Conditions() = {Condition(1), Condition(2)};
    source.BaseChargeMaximum()[ChargeKind::Charge1] = 5;
    // Above the maximum of 5 on purpose: the copy lowers it to 5, while the 2 of the next kind is
    // within range and stays.
    source.CurrentCharges()[ChargeKind::Charge1] = 9;
    source.BaseChargeMaximum()[ChargeKind::Charge2] = 5;
    source.CurrentCharges()[ChargeKind::Charge2] = 2;
    // This modifier, the value after kind 19 and the current HP are set so that the copy can be
    // seen to drop them: all three read 0 there.
    source.SetBattleModifier(ParameterKind::Kind5, 40);
    source.SetBaseAfterKind19(77);
    source.SetCurrentHp(300);
    source.GetRefreshBonusSet().SetTerm(ParameterKind::Strength, 6);

    PartyMemberStatus copied(source, nullptr);
    // Kinds 7, 21, 23 and 24 included: the copied keeps what the saved block keeps.
    for (ParameterKind kind : game::kParameterKinds)
        EXPECT_EQ(copied.GetPermanentBonus(kind), source.GetPermanentBonus(kind)) << static_cast<int>(kind);
    EXPECT_EQ(copied.Conditions(), source.Conditions());
    EXPECT_EQ(copied.CurrentCharges().at(ChargeKind::Charge1), 5);
    EXPECT_EQ(copied.CurrentCharges().at(ChargeKind::Charge2), 2);
    EXPECT_EQ(copied.GetBaseValue(ParameterKind::CriticalRate),
              source.GetBaseValue(ParameterKind::CriticalRate));
    EXPECT_EQ(copied.GetBaseAfterKind19(), 0);
    EXPECT_EQ(copied.GetBattleModifier(ParameterKind::Kind5), 0);
    EXPECT_EQ(copied.GetCurrentHp(), 0);
    EXPECT_EQ(copied.GetRefreshBonus(ParameterKind::Strength), 6);

    // The clone shares its lists: a change in place shows in both, a new list only in one.
    copied.GetRefreshBonusSet().ListAPart().push_back(42);
    EXPECT_EQ(source.GetRefreshBonusSet().ListAPart(), (std::vector<std::int32_t>{42}));
    // Setting a list gives the copy one of its own and ends the sharing; the source still has the
    // 42 that was added in place.
    copied.GetRefreshBonusSet().SetListAPart({1});
    EXPECT_EQ(source.GetRefreshBonusSet().ListAPart(), (std::vector<std::int32_t>{42}));
    // Terms, unlike lists, are held separately by each set, so the source stays at 6.
    copied.GetRefreshBonusSet().SetTerm(ParameterKind::Strength, 9);
    EXPECT_EQ(source.GetRefreshBonus(ParameterKind::Strength), 6);
}

TEST_F(PartyMemberStatusTest, TheSavedBlockRoundTripsWithItsListsAsJsonTextsOfTheirOwn) {
    PartyMemberStatus saved(nullptr, CountingValues());
    FillPermanentBonuses(saved);
    // Row 1 appears twice and out of order, so a save that sorted the list or removed repeats
    // would fail.
    saved.Conditions() = {Condition(1), Condition(3), Condition(1)};
    for (ChargeKind kind : game::kChargeKinds) {
        // The two charge tables get different numbers, kind 3 for example 6 and 13, so swapping
        // them on restore would show.
        saved.CurrentCharges()[kind] = static_cast<std::int32_t>(kind) * 2;
        saved.PermanentChargeIncrease()[kind] = static_cast<std::int32_t>(kind) + 10;
    }
    saved.SetCurrentHp(321);
    saved.SetCurrentMp(45);
    const std::string text = saved.ToJson();

    const auto block = eng::Json::FromJson<game::StatusSaveBlock>(text);
    ASSERT_TRUE(block.has_value());
    // Conditions are saved by row id, 1 and 3, not by condition id, 10 and 30.
    EXPECT_EQ(block->ConditionsJson, R"({"items":[1,3,1]})");
    // Charge kinds are written as their numbers, with keys and values in two parallel lists;
    // changing the numbers of the enum would change what old saves mean.
    EXPECT_EQ(block->ChargesJson, R"({"keys":[1,2,3,4,5,6,7,8],"values":[2,4,6,8,10,12,14,16]})");
    EXPECT_EQ(block->Bonus24, saved.GetPermanentBonus(ParameterKind::Kind24));
    EXPECT_EQ(block->CurrentHp, 321);

    // Built with the same base values, since a restore clamps current HP and MP to maxima that
    // come from the constructor and not from the text.
    PartyMemberStatus restored(nullptr, CountingValues());
    EXPECT_TRUE(restored.FromJson(text));
    EXPECT_EQ(restored.GetSaveBlock(), saved.GetSaveBlock());
    EXPECT_EQ(restored.Conditions(), saved.Conditions());
    EXPECT_EQ(restored.CurrentCharges(), saved.CurrentCharges());
    EXPECT_EQ(restored.PermanentChargeIncrease(), saved.PermanentChargeIncrease());
    EXPECT_EQ(restored.GetCurrentHp(), 321);
    EXPECT_EQ(restored.GetCurrentMp(), 45);
    EXPECT_EQ(restored.ToJson(), text);
}

TEST_F(PartyMemberStatusTest, ARestoreTakesOnlyTheSavedChargeKindsAndClampsHpToTheMaximum) {
    game::StatusSaveBlock block;
    block.CurrentHp = 5000;
    block.CurrentMp = -4;
    block.ChargesJson = game::JsonDictionary<ChargeKind, std::int32_t>::ToText({{ChargeKind::Charge2, 3}});
    block.ConditionsJson = game::JsonList<std::int32_t>::ToText({});
    PartyMemberStatus status(nullptr, CountingValues());
    ASSERT_TRUE(status.FromJson(eng::Json::ToJson(block)));
    // The restored table replaces the one filled at construction, so the other kinds have no entry
    // at all and at() would throw for them.
    EXPECT_EQ(status.CurrentCharges(), (PartyMemberStatus::ChargeTable{{ChargeKind::Charge2, 3}}));
    // A kind the restored table lacks reads as 0 rather than failing.
    EXPECT_EQ(status.GetCurrentCharges(ChargeKind::Charge5), 0);
    // 5000 is cut to the maximum of 500, and the saved MP of -4 is raised to 0.
    EXPECT_EQ(status.GetCurrentHp(), 500);
    EXPECT_EQ(status.GetCurrentMp(), 0);
}

TEST_F(PartyMemberStatusTest, AnUnreadableSaveLeavesAWarningAndAMemberAtFullHealth) {
    // Three ways to fail: no text, text that is not JSON, and valid JSON that is an array where an
    // object is needed.
    for (const std::string text : {"", "{not json", "[1,2]"}) {
        SCOPED_TRACE(text);
        console().Clear();
        PartyMemberStatus status(nullptr, CountingValues());
        status.Conditions() = {Condition(2)};
        EXPECT_FALSE(status.FromJson(text));
        EXPECT_EQ(console().Count(eng::LogType::Warning, "starts with full HP and MP"), 1u);
        EXPECT_EQ(status.GetCurrentHp(), 500);
        EXPECT_EQ(status.GetCurrentMp(), 80);
        // A failed restore leaves the conditions as they were and resets the save block to its
        // defaults, so nothing half read remains.
        EXPECT_EQ(status.Conditions(), (PartyMemberStatus::ConditionList{Condition(2)}));
        EXPECT_EQ(status.GetSaveBlock(), game::StatusSaveBlock{});
        // The member can be saved again.
        EXPECT_FALSE(status.ToJson().empty());
    }
}

TEST_F(PartyMemberStatusTest, AnUnknownConditionIdOrAnUnreadableListIsLeftOutWithAWarning) {
    game::StatusSaveBlock block;
    block.CurrentHp = 10;
    // The unknown id stands between two known ones, which shows that reading goes on after it and
    // the order is kept.
    block.ConditionsJson = R"({"items":[2,999,4]})";
    block.ChargesJson = "{broken";
    PartyMemberStatus status(nullptr, CountingValues());
    status.CurrentCharges()[ChargeKind::Charge1] = 6;
    console().Clear();
    // Broken parts do not fail the whole restore: the result is still true, and HP is the saved 10
    // and not the full 500.
    ASSERT_TRUE(status.FromJson(eng::Json::ToJson(block)));
    EXPECT_EQ(status.Conditions(), (PartyMemberStatus::ConditionList{Condition(2), Condition(4)}));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no condition record has the id 999"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "the charges do not read"), 1u);
    // An unreadable charge list leaves the table untouched, so the 6 set before the restore is
    // still there.
    EXPECT_EQ(status.GetCurrentCharges(ChargeKind::Charge1), 6);
    EXPECT_EQ(status.GetCurrentHp(), 10);
    // Nothing empty is left behind: the effect list and a new save work.
    EXPECT_EQ(status.GetEffectList().size(), 2u);
    // The quotes are escaped because the condition list is a JSON text inside a JSON string. The
    // id 999 is gone from the new save.
    EXPECT_NE(status.ToJson().find(R"(\"items\":[2,4])"), std::string::npos);
}

}  // namespace
