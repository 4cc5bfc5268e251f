/*
 * Checks a panel that gathers battle units into groups and gives each group a row, which it shows,
 * hides, counts and marks. A test builds a fixed number of rows with Build, makes units with Foe
 * and passes them to SetUnits, which fills rows in group order and hides the rest. The rows have
 * to exist first, since SetUnits shows none when there are more groups than rows. The unit lists
 * hold raw pointers, while the fixture's units vector owns the units.
 */
#include "game/menu/lists/TargetGroupPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/master/EnemyRecord.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleMenuParts.h"
#include "game/menu/lists/CommandRows.h"

namespace {

using battle_menu_test::TestUnit;
using game::lists::TargetGroupPanel;
using game::lists::TargetGroupRow;
using testing_support::Child;

using battle_menu_test::MakeGroupRow;

class TargetGroupPanelTest : public battle_menu_test::BattleMenuFixture {
protected:
    TargetGroupPanelTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Groups");
        panel = object->AddComponent<TargetGroupPanel>();
        panel->container = Child(object, "Rows")->AddComponent<game::lists::RowContainer>();
        panel->container->root = panel->container->gameObject();
        panel->rowMaker = MakeGroupRow;
        // Kind A (record 1) and kind B (record 2, listed first by its int 37); the name keys are unknown
        // texts.
        enemies.Add({{0, 1}}, {{0, "enemy.a"}});
        enemies.Add({{0, 2}, {37, 1}}, {{0, "enemy.b"}});
        conditions.Add({{0, 1}, {1, 437}});
    }
    void Build(std::int32_t count) {
        const eng::Coroutine build = panel->StartCoroutine(panel->BuildRows(count));
        ASSERT_TRUE(host.RunUntil([&] { return build.IsFinished(); }, count + 5));
    }
    // Each foe gets 1 as its first argument and differs by slot and record. The returned pointer
    // stays good while the vector grows, because only the unique_ptrs move and not the units.
    TestUnit* Foe(std::int32_t kind, std::int32_t slot) {
        units.push_back(std::make_unique<TestUnit>(1, slot));
        units.back()->record = enemies.Find(kind);
        return units.back().get();
    }
    // Gives one flag for each built row, hidden ones included, so its length is the number of rows
    // and not of groups.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& row : panel->rows())
            shown.push_back(row->gameObject()->activeSelf());
        return shown;
    }

    TargetGroupPanel* panel = nullptr;
    battle_menu_test::Table<game::EnemyRecord> enemies;
    std::vector<std::unique_ptr<TestUnit>> units;
};

TEST_F(TargetGroupPanelTest, OneRowPerKindTheListedGroupFirstAndCountsAboveOneLivingUnit) {
    Build(4);
    Build(4);
    ASSERT_EQ(panel->rows().size(), 4u) << "a second build adds no rows";
    // Three foes of kind 1 and one of kind 2 make two groups, which leaves two of the four rows
    // hidden.
    const TargetGroupPanel::UnitList all{Foe(1, 0), Foe(1, 1), Foe(1, 2), Foe(2, 3)};
    panel->SetUnits(all, all);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(panel->rows()[0]->GetGroupKey(), 2) << "int 37 = 1 lists kind B first";
    EXPECT_EQ(panel->rows()[1]->GetGroupKey(), 1);
    EXPECT_FALSE(panel->rows()[0]->label->countText->gameObject()->activeSelf()) << "one unit: no count";
    EXPECT_TRUE(panel->rows()[1]->label->countText->gameObject()->activeSelf());
    EXPECT_EQ(panel->rows()[1]->label->countText->text(), "3");

    all[0]->SetRemoved(true);
    panel->SetUnits(all, all);
    EXPECT_EQ(panel->rows()[1]->label->countText->text(), "2") << "a removed foe is not counted";

    all[1]->SetRemoved(true);
    all[2]->SetRemoved(true);
    panel->SetUnits(all, all);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}))
        << "a group whose foes are all out keeps its place, its row hidden";
}

TEST_F(TargetGroupPanelTest, ConditionFourThirtySevenMakesItsOwnGroupAndMarksFollowGroups) {
    Build(3);
    const TargetGroupPanel::UnitList all{Foe(1, 0), Foe(1, 1), Foe(1, 2)};
    // Field 1 of this condition is 437, so the middle foe leaves its kind's group and gets one
    // with the key -1.
    units[1]->status.Conditions().push_back(conditions.Find(1));
    panel->SetUnits(all, all);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(panel->rows()[1]->GetGroupKey(), -1);

    // A mark goes to the row of the unit's group; the other foes of the same kind stand in another
    // group and stay unmarked.
    panel->MarkUnits({all[1]}, true);
    EXPECT_FALSE(panel->rows()[0]->label->mark->gameObject()->activeSelf());
    EXPECT_TRUE(panel->rows()[1]->label->mark->gameObject()->activeSelf());
    panel->MarkUnits({}, true);
    EXPECT_FALSE(panel->rows()[1]->label->mark->gameObject()->activeSelf())
        << "an empty list clears the marks";
}

TEST_F(TargetGroupPanelTest, MoreGroupsThanRowsWarnsAndShowsNone) {
    Build(1);
    const TargetGroupPanel::UnitList all{Foe(1, 0), Foe(2, 1)};
    // Drops earlier messages, so the count of one covers just the warning from SetUnits.
    console().Clear();
    panel->SetUnits(all, all);
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u);
    EXPECT_EQ(Shown(), (std::vector<bool>{false}));
}

}  // namespace
