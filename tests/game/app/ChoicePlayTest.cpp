/*
 * Boots the sample game and drives its message UI from a script's side, checking state through the
 * singletons that the running UI updates. Both tests wait for the console line "UI scene: ready"
 * before touching a window. The first opens a question beside a message, taps Return and reads the
 * answer back from the script variables; the second checks the record text window before anything
 * is shown in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/app/BootTestSupport.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/RecordTextWidget.h"
#include "game/ui/managers/RecordTextWindow.h"
#include "game/ui/message/AnchoredListWindow.h"
#include "game/ui/message/ChoicePresenter.h"
#include "game/ui/message/IChoiceListView.h"
#include "game/ui/message/MessageConfirmWindow.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"
#include "support/EngineTest.h"

namespace {

class ChoicePlayTest : public EngineTest {
protected:
    // Substring search over the entries the console holds, so a line logged before the call also
    // matches; it cannot tell a new occurrence from an old one.
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : host.engine().console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

// The booted sample: the elder's message, then the yes/no question beside it, answered with the decide key
// as the UI scene root steps the window.
TEST_F(ChoicePlayTest, TheConfirmationBesideTheEldersMessageIsAnsweredWithTheDecideKey) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([this] { return LogHas("UI scene: ready"); }, 300));
    // Seeded with a value other than the expected answer: the final check for 1 can only pass if
    // answering overwrote the 7.
    game::ScriptVariables::Instance().SetChoiceResult(7);

    game::MessageWindowPresenter::Instance().Show("story.elder.road", 0, 0, true, 0, false, 0, 0.0f);
    game::ChoicePresenter& choices = game::ChoicePresenter::Instance();
    choices.ShowMarker(3, 1);
    const game::MessageConfirmWindow& confirm = *game::MessageConfirmWindow::Instance();
    ASSERT_TRUE(choices.IsOpen());
    // IsOpen() already holds right after ShowMarker, but the window's own state is given a few
    // steps to reach kOpen before the selection is read.
    ASSERT_TRUE(host.RunUntil([&] { return confirm.CurrentState() == game::AnchoredListWindow::kOpen; }, 5));
    ASSERT_NE(confirm.view(), nullptr);
    EXPECT_EQ(confirm.view()->SelectedIndex(), 1);
    EXPECT_TRUE(game::MessageWindow::Instance()->IsOpen()) << "beside the elder's message";

    // Scheduled one frame ahead, so the tap arrives while the RunUntil below is stepping the host.
    eng::InputScript::Current().Tap(eng::KeyCode::Return, eng::Time::frameCount() + 1);
    ASSERT_TRUE(host.RunUntil([&] { return !choices.IsOpen(); }, 5));
    EXPECT_EQ(confirm.CurrentState(), game::AnchoredListWindow::kClosed);
    EXPECT_EQ(game::ScriptVariables::Instance().GetChoiceResult(), 1);
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Warning), 0u);
}

// The record text window makes the sample's widget as the UI scene starts, hidden until a script shows it.
class RecordTextPlayTest : public ChoicePlayTest {};

TEST_F(RecordTextPlayTest, TheWindowIsReadyWithTheSamplesWidgetWhenTheUiSceneIs) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([this] { return LogHas("UI scene: ready"); }, 300));
    const game::RecordTextWindow& window = *game::RecordTextWindow::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return window.IsReady(); }, 30));
    // The cast gives null for a missing widget as well as for one of another type, so the
    // assertion below covers both.
    const auto* widget = dynamic_cast<const game::RecordTextWidget*>(window.widget());
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->gameObject()->activeSelf());
    EXPECT_FALSE(window.IsDone()) << "ready with its widget: a script waits for the player";
    EXPECT_FALSE(LogHas("RecordTextWindow:")) << "the window reports nothing it misses";
}

}  // namespace
