/*
 * Drives the condition tool the way a user would: start it, pick a foe through the enemy selector,
 * then choose a condition, which is put on if absent and taken off if held. LoadWithDivisor() must
 * run first in a test, since it writes the condition table, loads the data and builds the foe,
 * selector and tool that Toggle() and Holds() use. The tests then read the foe's condition list
 * and current HP to check the side effects of each toggle.
 */
#include "game/battle/debug/BattleConditionTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/debug/DebugEnemySelector.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using party_test::Line;

// Condition rows 40 (id 4, the low-HP condition) and 50 (id 5, the down condition); one foe of 100 HP in
// slot 2 with a condition tool over an enemy selector.
class BattleConditionToolTest : public PartyDataTest {
protected:
    void LoadWithDivisor(std::int32_t divisor) {
        WriteTable("condition", "header\n" + Line<game::ConditionRecord>({{0, 40}, {1, 4}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 50}, {1, 5}}) + "\n");
        // The table file has to be written before this call, because Condition() later looks rows
        // 40 and 50 up in the loaded data.
        Load({{"LowHpDivisor", divisor}});
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 100);
        status->SetCurrentHp(100);
        foe = std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(status));
        foe->SetSlotIndex(2);
        // The roster is given a raw pointer while the fixture keeps ownership, so TearDown()
        // clears the roster before the foe is destroyed.
        game::BattleManager::Instance().GetRoster().AddEnemyUnit(foe.get());

        enemies = eng::GameObject::CreateUI("Enemies")->AddComponent<game::DebugEnemySelector>();
        for (std::size_t i = 0; i < game::DebugEnemySelector::kButtonCount; ++i) {
            eng::GameObject* button = eng::GameObject::CreateUI("Button");
            button->transform()->SetParent(enemies->transform());
            enemies->buttons[i] = button->AddComponent<eng::Button>();
            enemies->labels[i] = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        }
        // Runs once the button and label arrays are filled, so the selector has its widgets to
        // work on.
        enemies->Setup();
        tool = eng::GameObject::CreateUI("Tool")->AddComponent<game::BattleConditionTool>();
        tool->enemySelector = enemies;
    }
    void TearDown() override { game::BattleManager::Instance().GetRoster().Clear(); }

    const game::ConditionRecord& Condition(std::int32_t row) const {
        return *game::MasterData::Instance()->Get<game::ConditionRecord>(row);
    }
    bool Holds(std::int32_t row) const {
        const auto& conditions = foe->GetParameters()->Conditions();
        // Compares addresses, not ids: a condition counts as held when the list points at the very
        // record the master data returns.
        return std::find(conditions.begin(), conditions.end(), &Condition(row)) != conditions.end();
    }
    // Picks the foe through the selector, then the condition.
    void Toggle(std::int32_t row) {
        tool->StartTool();
        // Button index is slot minus one, so the foe in slot 2 is behind buttons[1] and buttons[0]
        // stays hidden.
        ASSERT_TRUE(enemies->buttons[1]->gameObject()->activeSelf()) << "the foe's slot 2 is offered";
        EXPECT_FALSE(enemies->buttons[0]->gameObject()->activeSelf()) << "no foe stands in slot 1";
        ASSERT_TRUE(enemies->buttons[1]->Click());
        EXPECT_FALSE(enemies->gameObject()->activeSelf());
        ASSERT_EQ(tool->unit, foe.get());
        tool->ChooseCondition(Condition(row));
    }

    std::unique_ptr<game::EnemyBattleUnit> foe;
    game::DebugEnemySelector* enemies = nullptr;
    game::BattleConditionTool* tool = nullptr;
};

// With divisor 4 and 100 maximum HP the condition sets HP to 100 / 4 = 25, and taking it off gives
// 25 + 1 = 26, one point above the threshold.
TEST_F(BattleConditionToolTest, TheLowHpConditionBringsTheHpToTheQuarterAndOneAboveWhenTakenOff) {
    LoadWithDivisor(4);
    Toggle(40);
    EXPECT_TRUE(Holds(40));
    EXPECT_EQ(foe->GetParameters()->GetCurrentHp(), 25);
    Toggle(40);
    EXPECT_FALSE(Holds(40));
    EXPECT_EQ(foe->GetParameters()->GetCurrentHp(), 26);
    // The down condition taken off leaves 1 HP.
    foe->GetParameters()->Conditions().push_back(&Condition(50));
    // The condition was pushed straight into the list, so HP is still 26 here and the drop to 1
    // comes from this toggle alone.
    Toggle(50);
    EXPECT_FALSE(Holds(50));
    EXPECT_EQ(foe->GetParameters()->GetCurrentHp(), 1);
}

TEST_F(BattleConditionToolTest, WithoutADivisorTheLowHpConditionLeavesTheHpAsItIs) {
    // A divisor of 0 must not be divided by: the condition still goes on and off, but HP keeps its
    // 100 both times.
    LoadWithDivisor(0);
    Toggle(40);
    EXPECT_TRUE(Holds(40));
    EXPECT_EQ(foe->GetParameters()->GetCurrentHp(), 100);
    Toggle(40);
    EXPECT_FALSE(Holds(40));
    EXPECT_EQ(foe->GetParameters()->GetCurrentHp(), 100);
}

}  // namespace
