#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/menu/items/FieldMenuInfoPanel.h"
#include "game/menu/items/FieldMenuInfoView.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuCommandButton.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/OptionsScreen.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::items::MenuFrame;

// The booted sample with the pointer-driven menu frame built from the sample's parts and opened on its
// default page; a command button is placed where nothing else lies (the headless engine lays nothing out).
class PointerMenuPlayTest : public EngineTest {
protected:
    static constexpr float kX = 1700.0f;
    static constexpr float kY = 950.0f;

    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : host.engine().console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    void OpenFrame(std::int32_t kind = 1) {
        boot_test::Boot(host);
        ASSERT_TRUE(host.RunUntil([this] { return LogHas("UI scene: ready"); }, 300));
        game::items::MenuFramePrefabs::Register();
        frame = game::items::MenuFramePrefabs::BuildFrame(eng::GameObject::CreateUI("MenuFrame"));
        eng::Coroutine init = frame->StartCoroutine(frame->InitializeRoutine());
        ASSERT_TRUE(host.RunUntil([&init] { return init.IsFinished(); }, 60));
        frame->Open(true);
        Frames(12);
        ASSERT_EQ(frame->currentKind(), MenuFrame::kDefaultKind);
        for (const auto& button : frame->commandBar()->buttons())
            if (button->entry().kind == kind)
                target = button.get();
        ASSERT_NE(target, nullptr);
        target->transform()->set_position({kX, kY, 0.0f});
        dynamic_cast<eng::RectTransform*>(target->transform())->set_sizeDelta({200.0f, 40.0f});
    }
    // Plays the host's input script text.
    static void Play(const std::string& script) {
        eng::InputScript::Current().Merge(eng::InputScript::Parse(script));
    }
    // Whether the command's page shows within twenty frames, the command selected and nothing thrown.
    bool CommandPageOpens() {
        return host.RunUntil([this] { return frame->currentKind() == 1; }, 20) && target->IsSelected() &&
               host.engine().console().Count(eng::LogType::Exception) == 0;
    }

    MenuFrame* frame = nullptr;
    game::items::MenuCommandButton* target = nullptr;
};

// A finger down on the command for two frames, then lifted.
TEST_F(PointerMenuPlayTest, AScriptedTouchOnACommandOpensItsPage) {
    OpenFrame();
    const long at = eng::Time::frameCount() + 1;
    Play(fmt::format("touch 0 {} {} {} {}\n", kX, kY, at, at + 2));
    EXPECT_TRUE(CommandPageOpens());
}

// The same command clicked with the mouse.
TEST_F(PointerMenuPlayTest, AMouseClickOnACommandOpensItsPage) {
    OpenFrame();
    const long at = eng::Time::frameCount() + 1;
    Play(fmt::format("mouse {} {} {}\ntap Mouse0 {}\n", kX, kY, at, at + 1));
    EXPECT_TRUE(CommandPageOpens());
}

// The frame's side panel shows the running game's play time and money while the menu is open, and steps
// aside while the options page (a click on its command) shows.
TEST_F(PointerMenuPlayTest, TheSidePanelShowsThePlayTimeAndMoneyAndHidesForTheOptionsPage) {
    OpenFrame(7);
    auto* panel = dynamic_cast<game::items::FieldMenuInfoPanel*>(frame->sidePart());
    ASSERT_NE(panel, nullptr);
    game::UserDataManager::Instance().SetPlayTime(3725.0);
    // The menu overlay steps the open frame every frame (the frame here stands without the overlay).
    frame->Tick();
    EXPECT_EQ(panel->view->timeFirst->text(), "1");
    EXPECT_EQ(panel->view->timeSecond->text(), "02");
    EXPECT_EQ(panel->view->moneyValue->text(), std::to_string(game::UserDataManager::Instance().GetMoney()));
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    const long at = eng::Time::frameCount() + 1;
    Play(fmt::format("mouse {} {} {}\ntap Mouse0 {}\n", kX, kY, at, at + 1));
    ASSERT_TRUE(host.RunUntil([this] { return frame->currentKind() == 7; }, 20));
    auto* options = dynamic_cast<game::OptionsScreen*>(frame->PageOf(7));
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(
        host.RunUntil([options] { return options->CurrentState() == game::OptionsScreen::kTabMode; }, 5));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
