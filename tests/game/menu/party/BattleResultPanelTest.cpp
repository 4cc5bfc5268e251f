/*
 * Checks the panel that passes entry values on to a widget of three gauges and plays the widget's
 * routine. Entries are ids whose place in the list picks the gauge, and a value is turned into a
 * fill by dividing it by 100. The panel and the widget sit on one object, and the tests read the
 * result from the widget.
 */
#include "game/menu/party/BattleResultPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/menu/party/BattleResultWidget.h"
#include "support/EngineTest.h"

namespace {

using game::BattleResultPanel;
using game::BattleResultWidget;

class BattleResultPanelTest : public EngineTest {
protected:
    BattleResultPanelTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Result");
        panel = root->AddComponent<BattleResultPanel>();
        widget = root->AddComponent<BattleResultWidget>();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* part = eng::GameObject::CreateUI("Gauge");
            part->transform()->SetParent(root->transform(), false);
            widget->parts.emplace_back(part);
        }
        panel->results = widget;
        panel->nameLabel = root->AddComponent<eng::Text>();
    }
    BattleResultPanel* panel = nullptr;
    BattleResultWidget* widget = nullptr;
};

TEST_F(BattleResultPanelTest, EntryValuesFillTheirGaugesAHundredthAtATime) {
    panel->SetEntries({7, 8, 9});
    // Ids 7, 8 and 9 get 0, 10 and 20, so the fills are 0, 0.1 and 0.2; the fill is the gauge's
    // horizontal scale.
    for (std::int32_t i = 0; i < 3; ++i)
        panel->SetEntryValue(7 + i, i * 10);
    EXPECT_FALSE(widget->parts[0]->activeSelf()) << "a gauge at 0 is hidden";
    EXPECT_TRUE(widget->parts[2]->activeSelf());
    EXPECT_FLOAT_EQ(widget->parts[1]->transform()->localScale().x, 0.1f);
    // 250 would be a fill of 2.5, which is cut to 1.
    panel->SetEntryValue(9, 250);
    EXPECT_FLOAT_EQ(widget->fills()[2], 1.0f) << "full at most";
    panel->SetEntryValue(42, 50);  // not an entry
    EXPECT_EQ(widget->fills().size(), 3u);
}

TEST_F(BattleResultPanelTest, ThePlayRoutineResetsRunsTheWidgetsRoutineAndCloses) {
    panel->SetEntries({7});
    panel->SetEntryValue(7, 40);
    const eng::Coroutine play = panel->StartCoroutine(panel->PlayRoutine());
    // StartCoroutine runs the routine up to its first yield, so the reset shows before any frame
    // has passed.
    EXPECT_TRUE(widget->entries().empty()) << "the first step resets the widget";
    EXPECT_FALSE(widget->held());
    // The limit of 20 makes a routine that never ends fail the test instead of hanging it.
    ASSERT_TRUE(host.RunUntil([&play] { return play.IsFinished(); }, 20));
    EXPECT_TRUE(widget->held());
    EXPECT_FALSE(widget->parts[0]->activeSelf());
}

TEST_F(BattleResultPanelTest, NamingWithoutAUnitIsAnError) {
    EXPECT_THROW(panel->SetUnitName({}), eng::InvalidOperationException);
    EXPECT_THROW(panel->SetUnitName({nullptr}), eng::InvalidOperationException);
}

}  // namespace
