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
#include "game/app/BootTestSupport.h"
#include "game/menu/items/MenuCommandBar.h"
#include "game/menu/items/MenuCommandButton.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/MenuFramePrefabs.h"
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
    void OpenFrame() {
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
            if (button->entry().kind == 1)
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

}  // namespace
