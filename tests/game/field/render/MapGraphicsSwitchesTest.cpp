/*
 * Exercises the handlers that tie two switches to a notice panel, by calling the switches'
 * listeners directly. A listener hears first whether the player made the change, then the new
 * value. A player's change shows or hides the panel, which the handler reaches through the map
 * graphics, while a change by code leaves the panel alone. The new value then goes to the
 * completion callback, which the first switch requires and the second can do without. Handlers can
 * also be added through the map graphics, whose Teardown takes them off again.
 */
#include "game/field/render/MapGraphicsSwitches.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/field/render/MapGraphics.h"
#include "game/ui/managers/SwitchToggle.h"
#include "game/ui/widgets/NoticePanel.h"
#include "support/EngineTest.h"

namespace {

using game::MapGraphicsSwitches;

// Map graphics with a hidden notice panel (label and animator) and two switches, each with its handler; the
// completion callbacks write down what they hear.
class MapGraphicsSwitchesTest : public EngineTest {
protected:
    // The switches are not assigned to the graphics here, so the last test can give it one and
    // leave the other out.
    MapGraphicsSwitchesTest() {
        graphics = eng::GameObject::Create("MapGraphics")->AddComponent<game::MapGraphics>();
        eng::GameObject* panelObject = eng::GameObject::Create("Notice");
        panel = panelObject->AddComponent<game::NoticePanel>();
        panel->label = panelObject->AddComponent<eng::Text>();
        panel->animator = panelObject->AddComponent<eng::Animator>();
        // Starts hidden, so a panel seen later was shown by the code under test.
        panel->Hide();
        graphics->noticePanel = panel;
        first = eng::GameObject::Create("First")->AddComponent<game::SwitchToggle>();
        second = eng::GameObject::Create("Second")->AddComponent<game::SwitchToggle>();
    }

    // Needs both the active object and the enabled component; either one off counts as hidden.
    bool PanelShown() const { return panel->gameObject()->activeSelf() && panel->enabled(); }
    int PanelState() const { return panel->animator->GetCurrentAnimatorStateInfo(0).shortNameHash; }

    game::MapGraphics* graphics = nullptr;
    game::NoticePanel* panel = nullptr;
    game::SwitchToggle* first = nullptr;
    game::SwitchToggle* second = nullptr;
    std::vector<bool> heard;
};

TEST_F(MapGraphicsSwitchesTest, ThePlayersToggleShowsOrHidesTheNoticeAndCodeLeavesItBothCallBack) {
    MapGraphicsSwitches::AddFirstHandler(*first, graphics, [this](bool on) { heard.push_back(on); });
    for (const auto& listener : first->onChanged)
        listener(true, true);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelState(), eng::Animator::StringToHash(game::NoticePanel::kShowState));
    for (const auto& listener : first->onChanged)
        listener(false, false);
    EXPECT_TRUE(PanelShown()) << "a switch set by code leaves the panel";
    // The player turns it off: the panel hides and the callback hears false. The call by code
    // before it also passed false, hence two of them in the list.
    for (const auto& listener : first->onChanged)
        listener(true, false);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false}));
}

TEST_F(MapGraphicsSwitchesTest, OnlyTheFirstSwitchNeedsItsCallbackAndAMissingPanelIsAnError) {
    MapGraphicsSwitches::AddFirstHandler(*first, graphics, nullptr);
    MapGraphicsSwitches::AddSecondHandler(*second, graphics, nullptr);
    // The change comes from code, so the panel is not touched and the error can be put down to the
    // empty callback.
    EXPECT_THROW(first->onChanged.front()(false, true), eng::NullReferenceException);
    EXPECT_NO_THROW(second->onChanged.front()(true, true));
    EXPECT_TRUE(PanelShown());

    // Set to null after the handlers were added: the panel is looked up when a switch changes, not
    // kept from the time of adding.
    graphics->noticePanel = nullptr;
    EXPECT_NO_THROW(second->onChanged.front()(false, true)) << "code's change needs no panel";
    EXPECT_THROW(second->onChanged.front()(true, false), eng::NullReferenceException);
}

TEST_F(MapGraphicsSwitchesTest, ANoticePanelWithoutItsLabelFailsNamingItAndStaysHidden) {
    panel->label = nullptr;
    // Caught by hand because the message has to name the missing field, which EXPECT_THROW does
    // not check.
    try {
        panel->Show(MapGraphicsSwitches::kFirstNoticeKey);
        FAIL() << "shown without its label";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("label"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(PanelShown());
}

TEST_F(MapGraphicsSwitchesTest, TheDisplayPutsItsHandlersOnlyOnTheSwitchesItHasAndTeardownTakesThemOff) {
    graphics->firstSwitch = first;
    // The result tells whether the display had the switch. The second switch exists as an object
    // but is not assigned, so nothing may be added to it.
    EXPECT_TRUE(graphics->AddFirstSwitchHandler([this](bool on) { heard.push_back(on); }));
    EXPECT_FALSE(graphics->AddSecondSwitchHandler([this](bool on) { heard.push_back(on); }))
        << "the display has no second switch";
    EXPECT_TRUE(second->onChanged.empty());
    ASSERT_EQ(first->onChanged.size(), 1u);
    first->onChanged.front()(true, true);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(heard, std::vector<bool>{true});

    // The listeners hold the graphics and the callback, and the switch can outlive the field.
    graphics->Teardown();
    EXPECT_TRUE(first->onChanged.empty()) << "a switch pressed after the field went calls nothing";
}

}  // namespace
