/*
 * Checks how an ability is ruled out or let through by its own record and the target's status: a
 * divisor read from its key must divide the target's level, and a ward stops it on a target
 * holding one condition. The fixture writes ability and condition tables and loads them, then each
 * test fetches records by id and pairs them with freshly built targets. The level prefix, the
 * money-digit key and the warded id come from table02 and table79 of the FormulaTest base, so the
 * rows here must agree with those.
 */
#include "game/battle/formulas/CalcPreCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Console.h"
#include "game/battle/core/BattleLogRecorder.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/FormulaTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::AbilityRecord;
using game::CalcPreCheck;
using party_test::Line;

class CalcPreCheckTest : public FormulaTest {
protected:
    // The base constructor has already written its rule tables when this runs, so the single
    // Load() comes after all the tables are in place.
    CalcPreCheckTest() {
        // Abilities by key: a divisor of 5, the money digit, a key that names no number, and a plain one.
        WriteTable("ability", "header\n" + Line<AbilityRecord>({{0, 41}}, {{0, "lv_5"}}) + "\n" +
                                  Line<AbilityRecord>({{0, 42}}, {{0, "lv_gold"}}) + "\n" +
                                  Line<AbilityRecord>({{0, 43}}, {{0, "lv_five"}}) + "\n" +
                                  Line<AbilityRecord>({{0, 44}}, {{0, "ability.slash"}}) + "\n" +
                                  Line<AbilityRecord>({{0, 70}}, {{0, "ability.ward"}}) + "\n");
        WriteTable("condition", "header\n" + Line<game::ConditionRecord>({{0, 1}, {1, 409}}) + "\n");
        Load();
    }
    static const AbilityRecord* Ability(std::int32_t id) {
        return game::MasterData::Instance()->Get<AbilityRecord>(id);
    }
    // The caller owns the status; passing .get() of the temporary is fine because it lives until
    // the end of the full expression, after the check has returned.
    static std::unique_ptr<game::BattleUnitStatus> AtLevel(std::int32_t level) {
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::Level, level);
        return status;
    }
};

TEST_F(CalcPreCheckTest, ALevelMultipleAbilityHitsTheLevelsItsNumberDivides) {
    EXPECT_TRUE(CalcPreCheck::IsLevelMultipleAbility(Ability(41)));
    EXPECT_FALSE(CalcPreCheck::IsLevelMultipleAbility(Ability(44)));
    EXPECT_FALSE(CalcPreCheck::IsLevelMultipleAbility(nullptr));
    struct Case {
        std::int32_t level;
        bool passes;
    };
    // With divisor 5, level 12 leaves a remainder of 2 and misses, while 0 and -15 leave none and
    // pass.
    for (const Case c : {Case{10, true}, Case{12, false}, Case{0, true}, Case{-15, true}})
        EXPECT_EQ(CalcPreCheck::PassesLevelMultiple(Ability(41), AtLevel(c.level).get()), c.passes)
            << c.level;
    EXPECT_FALSE(CalcPreCheck::PassesLevelMultiple(Ability(41), nullptr)) << "no target";
}

TEST_F(CalcPreCheckTest, TheMoneyDigitKeyDividesByTheUnitsDigitOfTheMoney) {
    game::UserDataManager::Instance().SetMoney(1230);
    // Money 1230 ends in 0, which is no usable divisor, so even level 0 misses here although it
    // passes with divisor 5.
    for (std::int32_t level : {0, 1, 10, 99})
        EXPECT_FALSE(CalcPreCheck::PassesLevelMultiple(Ability(42), AtLevel(level).get())) << level;
    game::UserDataManager::Instance().SetMoney(1233);
    // Money 1233 gives divisor 3: 9 leaves no remainder, 10 leaves 1.
    EXPECT_TRUE(CalcPreCheck::PassesLevelMultiple(Ability(42), AtLevel(9).get()));
    EXPECT_FALSE(CalcPreCheck::PassesLevelMultiple(Ability(42), AtLevel(10).get()));
}

TEST_F(CalcPreCheckTest, AKeyThatNamesNoNumberIsReportedAtLoadAndMissesInBattle) {
    battle_test::BattleLogRecorder recorder;
    console().Clear();
    // One report out of five abilities: 42 also starts with the prefix but is the money-digit key,
    // and 44 and 70 lack the prefix.
    EXPECT_EQ(CalcPreCheck::ReportMalformedLevelKeys(), 1);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "ability 43 has the level-multiple key 'lv_five'"), 1u);

    EXPECT_FALSE(CalcPreCheck::PassesLevelMultiple(Ability(43), AtLevel(10).get()));
    const auto& log = recorder.Lines();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("ability 43"), std::string::npos) << log.back();
}

TEST_F(CalcPreCheckTest, ADivisorReadsAsADecimalNumberAfterThePrefix) {
    struct Case {
        const char* key;
        std::optional<std::int32_t> divisor;
    };
    // A sign and surrounding spaces are accepted, but trailing letters, a missing digit or a value
    // beyond 32 bits give no divisor at all, not a partial one.
    const Case cases[] = {
        {"lv_5", 5},
        {"lv_ 12 ", 12},
        {"lv_+3", 3},
        {"lv_-4", -4},
        {"lv_", std::nullopt},
        {"lv_5x", std::nullopt},
        {"lv_+", std::nullopt},
        {"lv_99999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcPreCheck::ParseDivisor(c.key, "lv_"), c.divisor) << c.key;
}

TEST_F(CalcPreCheckTest, AWardedAbilityMissesOnlyATargetHolding409) {
    auto warded = std::make_unique<game::BattleUnitStatus>();
    warded->Conditions().push_back(game::MasterData::Instance()->Get<game::ConditionRecord>(1));
    const auto plain = std::make_unique<game::BattleUnitStatus>();
    // True means the ability is stopped; both the listed ability and the held condition are
    // needed, as the next checks show by removing one at a time.
    EXPECT_TRUE(CalcPreCheck::IsWardedByTarget(Ability(70), warded.get()));
    EXPECT_FALSE(CalcPreCheck::IsWardedByTarget(Ability(70), plain.get()));
    EXPECT_FALSE(CalcPreCheck::IsWardedByTarget(Ability(44), warded.get())) << "not a warded ability";
    EXPECT_FALSE(CalcPreCheck::IsWardedByTarget(Ability(70), nullptr));
}

}  // namespace
