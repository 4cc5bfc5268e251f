/*
 * Tests two helpers of the battle windows: a driver that puts units and their gauge values on a
 * party status panel, and a switcher between two tabs. The driver's intro routine has to run
 * first, because it builds the rows through the panel's factory; SetUnits then binds units to them
 * and SetGauge finds a unit's row. The switcher gets its objects while inactive, is activated and
 * initialised, and then answers clicks either by itself or through an action set by its owner.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/BattleUnitGaugeDriver.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/TwoTabSwitcher.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/ui/widgets/GaugeView.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

// --- the gauge driver
// -----------------------------------------------------------------------------------------

class BattleUnitGaugeDriverTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Window");
        panel = testing_support::Child(root, "Panel")->AddComponent<game::PartyStatusPanel>();
        panel->root = testing_support::Child(root, "Rows");
        // The panel gets its rows from this factory, so it must be set before the intro runs.
        // Build puts the row component on the new object, where GetComponent then finds it.
        panel->rowFactory = [](eng::GameObject* parent) {
            eng::GameObject* row = testing_support::Child(parent, "Row");
            game::PartyStatusRow::Build(row);
            return row->GetComponent<game::PartyStatusRow>();
        };
        driver = root->AddComponent<game::BattleUnitGaugeDriver>();
        driver->gauges = panel;
        driver->nameLabel = testing_support::Child(root, "Name")->AddComponent<eng::Text>();
    }
    void RunIntro() {
        const eng::Coroutine intro = driver->StartCoroutine(driver->CreateIntroRoutine());
        // A fatal assertion in a helper ends only the helper and not the calling test, so the
        // first test checks the row count itself before it uses the rows.
        ASSERT_TRUE(host.RunUntil([&] { return intro.IsFinished(); }, 10));
    }

    game::PartyStatusPanel* panel = nullptr;
    game::BattleUnitGaugeDriver* driver = nullptr;
};

TEST_F(BattleUnitGaugeDriverTest, TheIntroRebuildsTheRowsAndLeavesNoneSelectedOrHighlighted) {
    RunIntro();
    ASSERT_EQ(panel->rows.size(), 4u);
    driver->SetUnits(Party());
    // Units and selection are put on the first set of rows so that the second intro has something
    // to clear.
    panel->SetAllSelected(true);

    RunIntro();  // a second intro starts from fresh rows
    ASSERT_EQ(panel->rows.size(), 4u);
    for (const auto& row : panel->rows) {
        EXPECT_FALSE(row->selected);
        EXPECT_EQ(row->member, nullptr);
    }
}

TEST_F(BattleUnitGaugeDriverTest, GaugesFollowTheirUnitAndMoreUnitsThanRowsChangeNothing) {
    RunIntro();
    driver->SetUnits(Party());
    // SetGauge takes a percentage and the gauge holds a fraction: 100 becomes 1.0 and 0 becomes
    // 0.0. The full mark is on at 100 and off at 0.
    driver->SetGauge(party[1].get(), 100.0f);
    EXPECT_FLOAT_EQ(panel->rows[1]->view->gaugeA->value(), 1.0f);
    EXPECT_TRUE(panel->rows[1]->view->gaugeAFull->activeSelf());
    driver->SetGauge(party[1].get(), 0.0f);
    EXPECT_FLOAT_EQ(panel->rows[1]->view->gaugeA->value(), 0.0f);
    EXPECT_FALSE(panel->rows[1]->view->gaugeAFull->activeSelf());

    std::vector<game::BattleUnit*> crowd = Party();
    // Four members plus the first one again make five for four rows. The whole list is refused,
    // not cut to four. The console is cleared first so that the message must come from this call.
    crowd.push_back(party[0].get());
    console().Clear();
    driver->SetUnits(crowd);
    EXPECT_TRUE(console().Contains("5 members do not fit 4 rows"));
    EXPECT_EQ(panel->members, Party()) << "the units bound before stay bound";
}

TEST_F(BattleUnitGaugeDriverTest, TheNameLabelShowsTheFirstUnitsName) {
    AddFoe(1, 0);
    AddFoe(2, 1);
    driver->ShowFirstName(Foes());
    EXPECT_EQ(driver->nameLabel->text(), Text(game::UnitDisplay::GetDisplayName(foes[0].get())));
    // Rules out two empty strings passing the comparison above.
    EXPECT_FALSE(driver->nameLabel->text().empty());
    driver->ShowFirstName({});
    EXPECT_EQ(driver->nameLabel->text(), "");
}

// --- the tab switcher
// -----------------------------------------------------------------------------------------

class RecordingTabSwitcher : public game::TwoTabSwitcher {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

game::TwoTabSwitcher::Tab MakeTab(eng::GameObject* parent, const char* name) {
    eng::GameObject* object = testing_support::Child(parent, name);
    game::TwoTabSwitcher::Tab tab;
    tab.button = object->AddComponent<eng::Button>();
    tab.selectedLook = testing_support::Child(object, "Selected");
    tab.unselectedLook = testing_support::Child(object, "Unselected");
    return tab;
}

class TwoTabSwitcherTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Tabs");
        root->SetActive(false);  // the prefab's settings go in before Awake
        switcher = root->AddComponent<RecordingTabSwitcher>();
        switcher->pairView = testing_support::Child(root, "Pair");
        switcher->firstTab = MakeTab(switcher->pairView.get(), "First");
        switcher->secondTab = MakeTab(switcher->pairView.get(), "Second");
        root->SetActive(true);
        switcher->Initialize();
    }
    // The tab shows its selected look and hides its unselected one.
    static bool Selected(const game::TwoTabSwitcher::Tab& tab) {
        // False also when both looks are on or both are off, so a true result needs the pair in
        // one exact state.
        return tab.selectedLook->activeSelf() && !tab.unselectedLook->activeSelf();
    }

    RecordingTabSwitcher* switcher = nullptr;
};

TEST_F(TwoTabSwitcherTest, AClickOnTheOtherTabSelectsItWithTheConfirmSoundAndOnTheSelectedOneIsSilent) {
    EXPECT_EQ(switcher->CurrentTab(), 0);
    EXPECT_TRUE(Selected(switcher->secondTab)) << "tab 0 is the pair's second tab";
    EXPECT_FALSE(Selected(switcher->firstTab));

    switcher->secondTab.button->Click();
    EXPECT_TRUE(switcher->played.empty());
    EXPECT_EQ(switcher->CurrentTab(), 0);

    // The numbers run against the names: the first tab's button selects tab 1 and the second's
    // selects tab 0.
    switcher->firstTab.button->Click();
    EXPECT_EQ(switcher->played, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(switcher->CurrentTab(), 1);
    EXPECT_TRUE(Selected(switcher->firstTab));
    EXPECT_FALSE(Selected(switcher->secondTab));

    // The owner's own select action takes the clicks; cleared actions take none.
    std::vector<std::int32_t> chosen;
    // With an owner's action set, the click passes on tab 0 but the switcher itself stays on tab
    // 1, as the last check shows; changing the tab is then left to the owner.
    switcher->selectAction = [&chosen](std::int32_t tab) { chosen.push_back(tab); };
    switcher->secondTab.button->Click();
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{0}));
    switcher->ClearActions();
    switcher->secondTab.button->Click();
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_EQ(switcher->CurrentTab(), 1);
}

TEST_F(TwoTabSwitcherTest, ATabOutsideThePairLeavesBothLooksAndShowHideMoveTheState) {
    switcher->ApplyTab(1);
    // Only 0 and 1 name a tab; 2 changes neither look, so the first tab stays selected from the
    // call before.
    switcher->ApplyTab(2);
    EXPECT_TRUE(Selected(switcher->firstTab));
    EXPECT_FALSE(Selected(switcher->secondTab));

    EXPECT_EQ(switcher->stateMachine.CurrentKey(), 0);
    switcher->Show();
    EXPECT_TRUE(switcher->IsShown());
    EXPECT_TRUE(switcher->pairView->activeSelf());
    // The view is on as soon as Show returns, while the state key is read after an Update step.
    // Hide is likewise followed by a step before its results are checked.
    switcher->Update();
    EXPECT_EQ(switcher->stateMachine.CurrentKey(), 1) << "shown stays open over the next step";
    switcher->Hide();
    switcher->Update();
    EXPECT_FALSE(switcher->IsShown());
    EXPECT_FALSE(switcher->pairView->activeSelf());
    EXPECT_EQ(switcher->stateMachine.CurrentKey(), 0);
}

}  // namespace
