/*
 * Checks which help lines the panel shows, and with which message texts, under the standard rules
 * and under a variant's rules taken from the shared service hub. The fixture builds a fresh panel
 * for each test, and a test installs its rules before it calls Setup, which fills the lines.
 */
#include "game/battle/windows/BattleHelpPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/ui/widgets/HelpLine.h"
#include "game/ui/widgets/IconLabelView.h"

namespace {

using game::BattleHelpPanel;

class AlternativeHelp final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetRuleVariantFlag() const override { return 1; }
    bool IsExtraHelpLineOn() const override { return true; }
};

class BattleHelpPanelTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        panel = BattleHelpPanel::Build(eng::GameObject::CreateUI("Help"));
    }
    void TearDown() override {
        // The hub is a single shared instance, so rules left in it would still apply to the next
        // test's panel.
        game::ServiceHub::Instance().SetVariantRules(nullptr);
        WindowTest::TearDown();
    }
    bool LineShown(std::size_t i) const { return panel->lines[i]->gameObject()->activeSelf(); }
    std::string LineText(std::size_t i) const { return panel->lines[i]->labels->label->text(); }

    BattleHelpPanel* panel = nullptr;
};

TEST_F(BattleHelpPanelTest, TheStandardTextsLeaveTheExtraLinesHiddenAndTheButtonCallsBack) {
    int presses = 0;
    panel->Setup([&] { ++presses; });
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(LineShown(i)) << "line " << i;
        EXPECT_EQ(LineText(i), Text(game::MessageKeys::At(259 + static_cast<std::int32_t>(i))));
    }
    EXPECT_FALSE(LineShown(6));
    EXPECT_FALSE(LineShown(7));
    panel->button->Click();
    EXPECT_EQ(presses, 1);
}

TEST_F(BattleHelpPanelTest, TheVariantsRulesHideLineTwoAndFillTheExtraLines) {
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<AlternativeHelp>());
    panel->Setup(nullptr);
    EXPECT_FALSE(LineShown(2));
    EXPECT_TRUE(LineShown(3));
    EXPECT_TRUE(LineShown(6));
    EXPECT_EQ(LineText(6), Text(game::MessageKeys::At(266)));
    EXPECT_EQ(LineText(7), Text(game::MessageKeys::At(265)));
    panel->OnPressed();  // no callback: nothing happens
}

}  // namespace
