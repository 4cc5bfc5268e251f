#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/core/BattleChoicePanel.h"
#include "game/battle/core/BattleLogPanel.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/LoopTestSupport.h"

namespace {

class BattleStageOwnersTest : public loop_test::LoopTest {};

// The set-up hands the battle to the shared log panel, which keeps the newest 256 lines as one text and
// drops lines while hidden; an owner installed first keeps its place.
TEST_F(BattleStageOwnersTest, TheLogPanelTakesTheBattlesLinesUpToItsCapacity) {
    game::BattleLogPanel& panel = game::BattleLogPanel::Shared();
    panel.Clear();
    panel.SetVisible(true);
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    ASSERT_TRUE(Battle().HasLogView());
    Battle().AddLogLine("Ada attacks");
    Battle().AddLogLine("the rat falls");
    EXPECT_EQ(panel.GetText(), "Ada attacks\nthe rat falls\n");
    panel.SetVisible(false);
    Battle().AddLogLine("hidden");
    EXPECT_EQ(panel.GetLines().size(), 2U) << "a hidden panel drops the line";
    panel.SetVisible(true);
    for (int i = 0; i < 300; ++i)
        panel.AddLine(std::to_string(i));
    ASSERT_EQ(panel.GetLines().size(), game::BattleLogPanel::kCapacity);
    EXPECT_EQ(panel.GetLines().front(), "44") << "the oldest lines go first";
    EXPECT_EQ(panel.GetLines().back(), "299");
    panel.Clear();

    std::vector<game::BattleManager*> handed;
    game::BattleStageSeams::Current().handToLogPanel = [&handed](game::BattleManager& battle) {
        handed.push_back(&battle);
    };
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_EQ(handed.size(), 1U) << "the installed owner stays";
}

// The end's choice panel runs one answer once while it shows, and its close runs the close callback.
TEST_F(BattleStageOwnersTest, TheChoicePanelRunsOneAnswerOnceWhileItShows) {
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    game::BattleChoicePanel& panel = game::BattleChoicePanel::Shared();
    int closes = 0;
    panel.SetCloseCallback([&closes] { ++closes; });
    std::vector<int> answers;
    const auto& seams = game::BattleStageSeams::Current();
    ASSERT_TRUE(seams.openChoicePanel && seams.closeChoicePanel);
    EXPECT_FALSE(panel.Choose(1)) << "not shown";
    seams.openChoicePanel([&answers] { answers.push_back(1); }, [&answers] { answers.push_back(2); });
    EXPECT_TRUE(panel.IsShown());
    EXPECT_FALSE(panel.Choose(3));
    EXPECT_TRUE(panel.Choose(2));
    EXPECT_FALSE(panel.Choose(1)) << "answered once";
    EXPECT_EQ(answers, std::vector<int>{2});
    seams.closeChoicePanel();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(closes, 1);
    seams.closeChoicePanel();
    EXPECT_EQ(closes, 1) << "closing a hidden panel runs nothing";
    panel.SetCloseCallback(nullptr);
}

}  // namespace
