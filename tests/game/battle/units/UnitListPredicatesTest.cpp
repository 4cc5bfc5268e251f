/*
 * Checks how the battle's list queries filter units, and how an integer becomes text. The fixture
 * builds four equal foes and enters three of them in the roster, and the filter test then spoils
 * two of those, so that one foe is left able to act. SelectAbleUnits and PickRandomMatching are
 * asked about the same units and must agree on who can act.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUtility.h"
#include "support/EngineTest.h"

namespace {

using game::BattleUtility;

// The small tests the battle's list queries hand around, checked where the battle uses them: a unit that is
// absent, out of the roster, removed or held by a disabling condition cannot act; an integer's text is its
// decimal text.
class UnitListPredicatesTest : public EngineTest {
protected:
    UnitListPredicatesTest() {
        game::BattleManager::Instance().Setup(eng::Ref<eng::Object>(eng::GameObject::Create("battle")),
                                              nullptr);
        for (int i = 0; i < 4; ++i) {
            auto status = std::make_unique<game::BattleUnitStatus>();
            status->SetBaseValue(game::ParameterKind::MaxHp, 10);
            status->SetCurrentHp(10);
            // Each foe is made the same way with 10 of 10 HP, so a foe that is turned down later
            // owes it to its removal, its condition or its absence from the roster.
            foes.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(status)));
        }
        // The fourth foe is never added to the roster.
        for (int i = 0; i < 3; ++i)
            game::BattleManager::Instance().GetRoster().AddEnemyUnit(foes[i].get());
        // A condition of category 1. The foe that gets it holds a raw pointer, so the fixture owns
        // the record.
        disabling = master_test::MakeRecord<game::ConditionRecord>({{0, 60}, {1, 60}, {18, 1}});
    }

    std::vector<std::unique_ptr<game::EnemyBattleUnit>> foes;
    std::unique_ptr<game::ConditionRecord> disabling;
};

TEST_F(UnitListPredicatesTest, OnlyUnitsPresentAndAbleToActPassTheAbleFilters) {
    game::EnemyBattleUnit* able = foes[0].get();
    game::EnemyBattleUnit* removed = foes[1].get();
    game::EnemyBattleUnit* disabled = foes[2].get();
    game::EnemyBattleUnit* outside = foes[3].get();
    removed->MarkRemoved();
    disabled->GetParameters()->Conditions() = {disabling.get()};

    const struct {
        const char* name;
        game::BattleUnit* unit;
        bool canAct;
    } cases[] = {{"absent", nullptr, false},
                 {"removed", removed, false},
                 {"disabled", disabled, false},
                 {"outside the roster", outside, false},
                 {"able", able, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list holds one unit, so the result is that unit or nothing, and the random pick
        // below has no second candidate that could make the test vary.
        const game::BattleAction::UnitList kept = game::BattleAction::SelectAbleUnits({c.unit});
        EXPECT_EQ(kept.size(), c.canAct ? 1u : 0u);
        EXPECT_EQ(BattleUtility::PickRandomMatching({c.unit}), c.canAct ? c.unit : nullptr);
    }
    // The able foe is listed twice and must come back twice: the filter drops units that cannot
    // act, a null entry included, but does not merge duplicates.
    EXPECT_EQ(game::BattleAction::SelectAbleUnits({nullptr, removed, able, disabled, able}),
              (game::BattleAction::UnitList{able, able}))
        << "in list order";
}

// Needs neither engine nor battle, so it is a plain test without the fixture. INT_MIN is the edge
// case: its magnitude, 2147483648, is one more than INT_MAX, so the number cannot be negated in 32
// bits before its digits are written.
TEST(IntegerTextTest, AnIntegersTextIsItsDecimalText) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {-12, "-12"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleUtility::IntToText(c.value), c.text);
}

}  // namespace
