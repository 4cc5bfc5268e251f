/*
 * Checks what the status panel writes into its view by changing the user data and timer singletons
 * and then calling Tick. The play time fills the time fields unless a countdown flagged for
 * display takes them over, which also changes their colour. Icons take a separate path:
 * RefreshIcons reads the switches and acts when the panel has an icon row. The singletons outlive
 * a test, so the fixture clears the user data at the start and the main timer entry at the end.
 */
#include "game/menu/options/StatusSummaryPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/widgets/IconRow.h"
#include "game/ui/widgets/PlayTimePanel.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"

namespace {

using game::StatusSummaryPanel;
using game::UiColorTable;
using testing_support::Child;

class StatusSummaryPanelTest : public EngineTest {
protected:
    // The view is complete and attached before Init runs. User data is cleared last, so play time,
    // money and switches from an earlier test cannot show up here.
    StatusSummaryPanelTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Status");
        panel = root->AddComponent<StatusSummaryPanel>();
        view = root->AddComponent<game::PlayTimePanel>();
        view->panelRoot = Child(root, "Root");
        // The list holds the addresses of the view's fields, so assigning through the pointer
        // fills the view itself and not a copy.
        for (auto* text : {&view->captionA, &view->valueA, &view->captionB, &view->valueB, &view->captionC,
                           &view->valueC, &view->noteLabel, &view->counterText})
            *text = Child(root, "Text")->AddComponent<eng::Text>();
        panel->view = view;
        panel->Init();
        game::UserDataManager::Instance().Clear();
    }
    // A countdown left in the manager would replace the play time in the next test.
    ~StatusSummaryPanelTest() override { game::TimerManager::Instance().SetMainEntry(nullptr); }

    // The time shown is the limit minus the elapsed time: 90 and 15 leave 75 seconds, which reads
    // "1:15". The panel uses the entry when shown is 1 and passes over it when it is 0.
    void Countdown(float limit, float elapsed, std::int32_t shown) {
        auto entry = std::make_shared<game::TimedEntry>();
        entry->timer = std::make_shared<game::TimeLimit>(limit);
        entry->timer->SetElapsed(elapsed);
        entry->value = shown;
        game::TimerManager::Instance().SetMainEntry(entry);
    }
    // The two fields hold hours and minutes for the play time, but minutes and seconds for a
    // countdown.
    std::string Time() const { return view->valueA->text() + ":" + view->valueB->text(); }
    // Both values and the caption B must carry the colour; the caption A is left out of the
    // comparison.
    bool Coloured(std::int32_t entry) const {
        return view->valueA->color() == UiColorTable::GetColor(entry) &&
               view->valueB->color() == UiColorTable::GetColor(entry) &&
               view->captionB->color() == UiColorTable::GetColor(entry);
    }

    StatusSummaryPanel* panel = nullptr;
    game::PlayTimePanel* view = nullptr;
};

TEST_F(StatusSummaryPanelTest, ThePlayTimeShowsWholeHoursAndMinutesInTheNormalColour) {
    const struct {
        double seconds;
        // Parts of a minute are cut, not rounded: 59.9 seconds is still "0:00" and 3599 is "0:59".
        // The largest case is 99 * 3600 + 59 * 60 = 359940.
        const char* shown;
    } cases[] = {{0.0, "0:00"}, {59.9, "0:00"}, {3599.0, "0:59"}, {3600.0, "1:00"}, {359940.0, "99:59"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        game::UserDataManager::Instance().SetPlayTime(c.seconds);
        panel->Tick();
        EXPECT_EQ(Time(), c.shown);
        EXPECT_TRUE(Coloured(UiColorTable::kNormalText));
    }
}

TEST_F(StatusSummaryPanelTest, AShownCountdownReplacesThePlayTimeInTheHighlightColour) {
    // One hour reads "1:00", which differs from both countdown texts below, so the source of the
    // time shown is clear.
    game::UserDataManager::Instance().SetPlayTime(3600.0);
    // 90 - 200 would be negative, and the panel has to stop at zero.
    Countdown(90.0f, 200.0f, 1);
    panel->Tick();
    EXPECT_EQ(Time(), "0:00") << "a countdown past its limit shows no time left";
    EXPECT_TRUE(Coloured(UiColorTable::kHighlight));

    Countdown(90.0f, 15.0f, 1);
    panel->Tick();
    EXPECT_EQ(Time(), "1:15");

    // The same 75 seconds are left as before, but the flag is 0. The colour must go back too, so
    // Tick has to set it on both paths.
    Countdown(90.0f, 15.0f, 0);
    panel->Tick();
    EXPECT_EQ(Time(), "1:00") << "a countdown not flagged for display leaves the play time";
    EXPECT_TRUE(Coloured(UiColorTable::kNormalText));
}

TEST_F(StatusSummaryPanelTest, MoneyAndTheCounterAreShownAsIntegersEveryTick) {
    game::UserDataManager::Instance().SetMoney(1250);
    game::UserDataManager::Instance().SetCappedCounter(7);
    panel->Tick();
    EXPECT_EQ(view->valueC->text(), "1250");
    EXPECT_EQ(view->counterText->text(), "7");
    // Zero has to be written as "0"; a panel that skipped it would still show 1250.
    game::UserDataManager::Instance().SetMoney(0);
    panel->Tick();
    EXPECT_EQ(view->valueC->text(), "0");
}

// Outside build variant 1 the panel has no icon row and the refresh does nothing; with a row, each switch
// shows or hides the icon of its id, and an id past the icons changes nothing.
TEST_F(StatusSummaryPanelTest, TheIconsFollowTheSwitchesOnlyWithAnIconRow) {
    // The checks below hold for a build outside the icon variant, so the test stops here if that
    // is not the case.
    ASSERT_NE(game::ConfigManager::GetVariantId(), StatusSummaryPanel::kIconVariant);
    EXPECT_FALSE(panel->icons) << "no icon row outside variant 1";
    game::UserDataManager::Instance().Switches() = {{0, true}, {1, false}, {2, true}, {5, true}};
    EXPECT_NO_THROW(panel->RefreshIcons());

    auto* row = Child(panel->gameObject(), "Icons")->AddComponent<game::IconRow>();
    row->root = row->gameObject();
    for (int i = 0; i < 3; ++i)
        row->icons.emplace_back(Child(row->gameObject(), "Icon"));
    // Switched on by hand so that Init has a visible icon to hide.
    row->icons[1]->SetActive(true);
    row->Init();
    EXPECT_FALSE(row->icons[1]->activeSelf()) << "Init hides every icon";
    EXPECT_TRUE(row->root->activeSelf());
    panel->icons = row;
    panel->RefreshIcons();
    // An icon's position in the row is its switch id: 0 is on, 1 is off and 2 is on, while id 5
    // lies past the three icons and is skipped.
    std::vector<bool> shown;
    for (const auto& icon : row->icons)
        shown.push_back(icon->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true})) << "switch 5 has no icon";
}

}  // namespace
