#include "game/ui/message/MessageWindow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using game::MessageWindow;

class MessageWindowTest : public EngineTest {};

TEST_F(MessageWindowTest, TheMessageSpeedOptionSetsTheRevealInterval) {
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(0), 0.06f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(1), 0.04f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(2), 0.03f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(3), 0.02f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(4), 0.015f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(5), 0.03f);
    EXPECT_FLOAT_EQ(MessageWindow::CharIntervalForSpeed(std::nullopt), 0.03f);

    auto* window = eng::GameObject::Create("Messages")->AddComponent<MessageWindow>();
    window->charInterval = 1.0f;
    window->Initialize();
    EXPECT_FLOAT_EQ(window->charInterval, 0.03f);
}

}  // namespace
