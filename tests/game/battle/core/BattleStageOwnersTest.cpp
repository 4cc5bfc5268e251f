#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleChoicePanel.h"
#include "game/battle/core/BattleDebugLog.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/LogListView.h"

namespace {

class BattleStageOwnersTest : public loop_test::LoopTest {};

// With the hand-over the boot installs beside the overlay, the set-up hands the battle to the overlay's log
// view while there is an overlay; without the hand-over (the developer switch off) or an overlay no view is
// handed.
TEST_F(BattleStageOwnersTest, TheOverlaysLogViewTakesTheBattlesLinesOnlyWhileThereIsAnOverlay) {
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_FALSE(Battle().HasLogView()) << "nothing installed, no view";
    game::BattleDebugLog::Install();
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_FALSE(Battle().HasLogView()) << "no overlay, no view";

    eng::GameObject* object = eng::GameObject::CreateUI("Overlay");
    auto* overlay = object->AddComponent<game::DebugOverlay>();
    eng::GameObject* logObject = eng::GameObject::CreateUI("Log");
    overlay->battleLog = logObject->AddComponent<game::LogListView>();
    overlay->battleLog->scrollRect = logObject->AddComponent<eng::ScrollRect>();
    overlay->battleLog->text = eng::GameObject::CreateUI("Text")->AddComponent<eng::Text>();
    Frames(1);
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    ASSERT_TRUE(Battle().HasLogView());
    Battle().AddLogLine("Ada attacks");
    Battle().AddLogLine("the rat falls");
    EXPECT_EQ(overlay->battleLog->GetText(), "Ada attacks\nthe rat falls\n");

    eng::Object::DestroyImmediate(logObject);
    Battle().AddLogLine("after the view went");  // a gone view is skipped

    std::vector<game::BattleManager*> handed;
    game::BattleStageSeams::Current().handToLogPanel = [&handed](game::BattleManager& battle) {
        handed.push_back(&battle);
    };
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_EQ(handed.size(), 1U) << "another owner installed instead takes the battle";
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
