/*
 * Checks when battle code reports a unit as unable to act, asked through the unit's parameters,
 * and when a battle counts as idle. The fixture sets up the shared BattleManager and enters one
 * foe in its roster; the tests reach that foe's parameters through Status(), the same object the
 * roster lookup has to find. Conditions and commands are handed over as raw record pointers, so
 * the fixture's vectors own the records while a test runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUtility.h"
#include "support/EngineTest.h"

namespace {

using game::BattleUtility;

// A foe in the battle's roster, and condition records by category (int 18) and condition id (int 1).
class UnitAbilityTest : public EngineTest {
protected:
    UnitAbilityTest() {
        game::BattleManager::Instance().Setup(eng::Ref<eng::Object>(eng::GameObject::Create("battle")),
                                              nullptr);
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 10);
        status->SetCurrentHp(10);
        foe = std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(status));
        // The roster gets a raw pointer and the fixture keeps the ownership, so a test must not
        // replace the foe while the roster still lists it.
        game::BattleManager::Instance().GetRoster().AddEnemyUnit(foe.get());
    }
    const game::ConditionRecord* Condition(int id, int category) {
        records.push_back(master_test::MakeRecord<game::ConditionRecord>({{0, id}, {1, id}, {18, category}}));
        // The pointer stays valid when the vector grows, because growth moves the unique_ptr and
        // not the record it owns.
        return records.back().get();
    }
    const game::MasterRecord* Command(int id) {
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, id}}));
        return commands.back().get();
    }
    game::BattleUnitStatus& Status() { return *foe->GetParameters(); }

    std::unique_ptr<game::EnemyBattleUnit> foe;
    std::vector<std::unique_ptr<game::ConditionRecord>> records;
    std::vector<std::unique_ptr<game::MasterRecord>> commands;
};

TEST_F(UnitAbilityTest, ParametersOfNoUnitOrOfARemovedUnitCannotAct) {
    // A real status object that belongs to no unit, so the lookup in the roster finds nothing for
    // it.
    game::BattleUnitStatus stranger;
    EXPECT_TRUE(BattleUtility::IsUnableToAct(&stranger, nullptr));
    EXPECT_TRUE(BattleUtility::IsUnableToAct(nullptr, nullptr));
    EXPECT_FALSE(BattleUtility::IsUnableToAct(&Status(), nullptr));
    EXPECT_TRUE(BattleUtility::IsParameterInRoster(&Status()));
    foe->MarkRemoved();
    EXPECT_TRUE(BattleUtility::IsUnableToAct(&Status(), nullptr));
    EXPECT_TRUE(BattleUtility::IsUnitUnableToAct(foe.get()));
}

TEST_F(UnitAbilityTest, CategoriesDisableUnlessCondition680OrAnAlwaysUsableCommand) {
    struct Case {
        std::vector<const game::ConditionRecord*> held;
        const game::MasterRecord* command;
        bool unable, unableStrict;
    };
    const auto* category1 = Condition(60, 1);
    const auto* category3 = Condition(61, 3);
    const auto* lifting = Condition(680, 0);
    // Category 1 disables under both queries, while category 3 disables under the plain one and
    // not under the strict one. With category 1 held, commands 734 and 735 are still usable and
    // command 1 is not.
    const std::vector<Case> cases{{{category1}, nullptr, true, true},
                                  {{category1, lifting}, nullptr, false, false},
                                  {{category3}, nullptr, true, false},
                                  {{category1}, Command(734), false, false},
                                  {{category1}, Command(735), false, false},
                                  {{category1}, Command(1), true, true},
                                  {{}, nullptr, false, false}};
    for (const Case& c : cases) {
        // The assignment replaces the whole list, so conditions of one row do not carry over into
        // the next.
        Status().Conditions() = c.held;
        EXPECT_EQ(BattleUtility::IsUnableToAct(&Status(), c.command), c.unable) << c.held.size() << " held";
        EXPECT_EQ(BattleUtility::IsUnableToActStrict(&Status(), c.command), c.unableStrict) << c.held.size();
    }
    EXPECT_EQ(BattleUtility::GetAlwaysUsableCommandIds(), (std::vector<std::int32_t>{356, 734, 735}));
}

TEST_F(UnitAbilityTest, AllUnitsIdleHoldsForAnEmptyBattle) {
    EXPECT_TRUE(BattleUtility::AllUnitsIdle());
    // The foe object still exists after this; only the roster is emptied.
    game::BattleManager::Instance().GetRoster().Clear();
    EXPECT_TRUE(BattleUtility::AllUnitsIdle());
}

}  // namespace
