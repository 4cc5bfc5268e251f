/*
 * Checks how a debug number panel turns typed text into a bounded value, and that a click on its
 * confirm button calls back, stores the value and hides the panel.
 */
#include "game/ui/debug/DebugNumberPanel.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

TEST(DebugNumberPanelTest, TurnsNegativesIntoOneKeepsZeroAndCapsAtTheMaximum) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // A negative number becomes 1, not 0, and 100000 is cut to the maximum of 999. Text that is
    // not wholly a number gives 0, so "12x" is not read as 12.
    for (const Case& c : {Case{"-5", 1}, Case{"0", 0}, Case{"42", 42}, Case{"100000", 999}, Case{"abc", 0},
                          Case{"", 0}, Case{"12x", 0}}) {
        EXPECT_EQ(game::DebugNumberPanel::ParseValue(c.text, 999), c.expected) << c.text;
    }
}

class DebugNumberPanelConfirmTest : public EngineTest {};

TEST_F(DebugNumberPanelConfirmTest, TheConfirmButtonRunsTheCallbackReadsTheNumberAndHidesThePanel) {
    auto* panel = eng::GameObject::CreateUI("Panel")->AddComponent<game::DebugNumberPanel>();
    eng::GameObject* confirm = eng::GameObject::CreateUI("Confirm");
    confirm->transform()->SetParent(panel->transform());
    panel->confirmButton = confirm->AddComponent<eng::Button>();
    panel->numberText = eng::GameObject::CreateUI("Number")->AddComponent<eng::Text>();
    panel->Setup();
    int calls = 0;
    panel->Show([&calls] { ++calls; });
    // Set after Show, so the value must be read at the click; -5 then gives 1.
    panel->numberText->set_text("-5");
    ASSERT_TRUE(panel->confirmButton->Click());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(panel->GetValue(), 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
