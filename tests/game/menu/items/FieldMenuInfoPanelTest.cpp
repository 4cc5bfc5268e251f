/*
 * Checks what the menu's side panel writes into its view from shared game state: play time or
 * countdown, money, a counter, the location and the switch icons. MakePanel builds the panel's
 * tree and initialises it, a test then changes the user data or the main timer, and TickTimer or
 * Refresh carries the values into the view. The user data, timer and variant holder are singletons
 * that outlive a test, so SetUp and TearDown reset them.
 */
#include "game/menu/items/FieldMenuInfoPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/menu/items/FieldMenuInfoView.h"
#include "game/menu/items/MenuFramePrefabs.h"
#include "game/menu/items/SaveFlowFixture.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/widgets/IconRow.h"

namespace {

using game::items::FieldMenuInfoPanel;
using game::items::FieldMenuInfoView;

// Reports variant 6, the one in which the counter is expected to show.
class SixBuild final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 6; }
};

// The sample's side panel over the sample's message tables and a fresh user record.
class FieldMenuInfoPanelTest : public save_flow_test::SaveFlowFixture {
protected:
    void SetUp() override {
        SaveFlowFixture::SetUp();
        // Play time, money or a countdown left by an earlier test would otherwise appear in this
        // one's panel.
        game::UserDataManager::Instance().Clear();
        game::TimerManager::Instance().ClearMainTimer();
    }
    void TearDown() override {
        // Done here rather than at the end of a test, so variant 6 is removed even when an
        // assertion ends the test early.
        game::BuildVariantHolder::Instance().Install(nullptr);
        game::TimerManager::Instance().ClearMainTimer();
        SaveFlowFixture::TearDown();
    }
    FieldMenuInfoPanel* MakePanel() {
        eng::GameObject* root = eng::GameObject::CreateUI("Side");
        game::items::MenuFramePrefabs::BuildSidePanel(root);
        panel = root->GetComponent<FieldMenuInfoPanel>();
        view = panel->view.get();
        // Initialize runs after the tree is built and under the variant installed at that moment.
        // The counter test therefore installs its variant first and then makes a second panel.
        panel->Initialize();
        return panel;
    }
    // Reads the text object's own flag, not whether its parents are active.
    static bool Shown(const eng::Text* text) { return text->gameObject()->activeSelf(); }

    FieldMenuInfoPanel* panel = nullptr;
    FieldMenuInfoView* view = nullptr;
};

TEST_F(FieldMenuInfoPanelTest, ThePlayTimeShowsAsHoursAndMinutesAndTheMoneyFollowsEveryFrame) {
    MakePanel();
    // 3725 seconds are 1 hour and 125 seconds, which hold 2 full minutes. The hours stand without
    // padding, the minutes take two digits and the remaining 5 seconds are dropped.
    game::UserDataManager::Instance().SetPlayTime(3725.0);
    game::UserDataManager::Instance().SetMoney(480);
    panel->TickTimer();
    EXPECT_EQ(view->timeFirst->text(), "1");
    EXPECT_EQ(view->timeSecond->text(), "02");
    EXPECT_EQ(view->moneyValue->text(), "480");
    EXPECT_EQ(view->timeLabel->text(), Text(10));
    EXPECT_TRUE(Shown(view->timeLabel.get()));
    game::UserDataManager::Instance().SetMoney(20);
    panel->TickTimer();
    EXPECT_EQ(view->moneyValue->text(), "20");
}

TEST_F(FieldMenuInfoPanelTest, AShownCountdownReplacesThePlayTimeAndAHiddenOneDoesNot) {
    MakePanel();
    game::UserDataManager::Instance().SetPlayTime(3725.0);
    // The last argument is the display flag: with 0 the play time stays in the fields, with 1 the
    // countdown takes them over.
    game::TimerManager::Instance().SetMainTimer(125.0f, {}, std::nullopt, 0);
    panel->TickTimer();
    EXPECT_EQ(view->timeFirst->text(), "1") << "a countdown without its display flag";
    game::TimerManager::Instance().SetMainTimer(125.0f, {}, std::nullopt, 1);
    panel->TickTimer();
    // 125 seconds are 2 minutes and 5 seconds, so the same two fields now hold minutes and
    // seconds, where the play time would give 1 and 02.
    EXPECT_EQ(view->timeFirst->text(), "2");
    EXPECT_EQ(view->timeSecond->text(), "05");
}

TEST_F(FieldMenuInfoPanelTest, TheCounterShowsOnlyInVariantSix) {
    MakePanel();
    EXPECT_FALSE(Shown(view->counterLabel.get()));
    EXPECT_FALSE(Shown(view->counterValue.get()));
    EXPECT_FALSE(view->counterObject->activeSelf());

    game::BuildVariantHolder::Instance().Install(std::make_unique<SixBuild>());
    MakePanel();
    EXPECT_TRUE(Shown(view->counterLabel.get()));
    EXPECT_EQ(view->counterLabel->text(), Text(585));
    EXPECT_TRUE(view->counterObject->activeSelf());
}

TEST_F(FieldMenuInfoPanelTest, RefreshShowsTheLocationAndOneIconPerSwitch) {
    MakePanel();
    // The id picks the icon, not the entry's position: switch 1 comes first in the list yet lights
    // icons[1]. Switch 2 is present but off, and nothing names icon 0, so both stay dark. Refresh
    // also has to get past the id 99.
    game::UserDataManager::Instance().Switches() = {{1, true}, {2, false}, {99, true}};
    panel->Refresh();
    EXPECT_EQ(view->locationValue->text(), game::UserDataManager::Instance().BuildLocationCaption());
    EXPECT_TRUE(panel->flagStrip->icons[1]->activeSelf());
    EXPECT_FALSE(panel->flagStrip->icons[2]->activeSelf());
    EXPECT_FALSE(panel->flagStrip->icons[0]->activeSelf());
}

}  // namespace
