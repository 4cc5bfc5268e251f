#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "game/app/BootTestSupport.h"
#include "game/field/chartset/ChartMapView.h"
#include "game/field/chartset/ChartPanel.h"
#include "game/field/chartset/ChartPanelView.h"
#include "game/field/chartset/ChartViewer.h"
#include "game/field/chartset/EncounterPreviewModeController.h"
#include "game/field/chartset/RecordListController.h"
#include "game/field/chartset/RecordListView.h"
#include "game/field/chartset/RecordViewerController.h"
#include "game/state/chart/ChartBuilder.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerB.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/ui/title/TitleSceneController.h"
#include "support/EngineTest.h"

namespace {

class ChartSetPlayTest : public EngineTest {
protected:
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    int SetBState() {
        const auto set = game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerB>();
        return set != nullptr ? set->CurrentState() : -1;
    }
    bool WaitForState(int state) {
        return host.RunUntil([&] { return SetBState() == state; }, 300);
    }
};

TEST_F(ChartSetPlayTest,
       TheTitlesSceneEntryWalksSetBFromTheRecordListThroughTheChartToTheEncounterPreviewAndBack) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([&] { return LogHas("Title: the loading set is told 'Title' is up"); }, 1200));
    auto* title = eng::FindObjectOfType<game::TitleSceneController>();
    ASSERT_NE(title, nullptr);
    title->LeaveB();

    // The record list: the sample chart's six foes, each its own group.
    ASSERT_TRUE(WaitForState(1));
    auto* list = eng::FindObjectOfType<game::RecordListController>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return list->CurrentState() == 2; }, 120)) << "the list fades in";
    ASSERT_EQ(list->View()->List().size(), 6u);
    game::ChartNode* rat = list->View()->List().front();
    // The Warden's second phase is a node of the Warden's group, paired with it: the list shows the Warden
    // alone, and the phase stands for the Warden wherever a node is shown by its group.
    game::ChartNode* warden = list->View()->List().back();
    ASSERT_EQ(warden->id, 6);
    ASSERT_EQ(warden->linkedNodes.size(), 1u);
    game::ChartNode* phase = warden->linkedNodes.front();
    EXPECT_EQ(phase->id, 7);
    EXPECT_EQ(phase->groupKey, warden->groupKey);
    EXPECT_TRUE(phase->paired && warden->paired);
    EXPECT_FALSE(phase->representative);
    EXPECT_EQ(phase->Representative(), warden);

    // The chart, on the rat: not yet obtained, so on the first destination, Emberford, whose field map the
    // chart loads and builds in its own scene; its guide shows over it. Leaving goes back to the list.
    list->OnPickedWithNumber(rat, 0);
    ASSERT_TRUE(WaitForState(2));
    const auto setB = game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerB>();
    ASSERT_NE(setB, nullptr);
    auto* chart = dynamic_cast<game::ChartViewer*>(setB->GetViewerRoot());
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return chart->CurrentState() == 4; }, 600)) << chart->CurrentState();
    EXPECT_EQ(chart->MapView()->GetCurrentGroup(), 1);
    EXPECT_EQ(chart->MapView()->GetLoadedMapId(), 1);
    const auto guideEntry = setB->FindEntry(game::SceneSetControllerB::Data().sceneNames[3]);
    ASSERT_NE(guideEntry, nullptr);
    auto* guide = dynamic_cast<game::ChartPanel*>(guideEntry->root.get());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Viewer(), chart);
    EXPECT_FALSE(guide->View()->Lists(game::ChartPanelView::kPageEntry))
        << "the sample's chart does not page";
    guide->View()->Click(game::ChartPanelView::kLeaveEntry);
    ASSERT_TRUE(WaitForState(1));
    ASSERT_TRUE(host.RunUntil([&] { return list->CurrentState() == 2; }, 120));

    list->OnPickedForViewing(rat);

    // The record viewer, on the foe picked; choosing it opens its encounter preview.
    ASSERT_TRUE(WaitForState(4));
    auto* viewer = eng::FindObjectOfType<game::RecordViewerController>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return viewer->CurrentState() == 3; }, 120));
    EXPECT_EQ(viewer->SelectedNode(), rat);
    ASSERT_TRUE(host.RunUntil([&] { return viewer->PreviewInstance() != nullptr; }, 60))
        << "the foe's battle object is its preview";
    viewer->OnNodeChosen(viewer->SelectedNode());
    ASSERT_TRUE(WaitForState(5));
    auto* preview = eng::FindObjectOfType<game::EncounterPreviewModeController>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->SelectedId(), rat->id);

    // Back: the viewer again, on the same foe and in its mode, then the list, then out to the title.
    preview->GoBack();
    ASSERT_TRUE(WaitForState(4));
    ASSERT_TRUE(host.RunUntil([&] { return viewer->CurrentState() == 3; }, 120));
    EXPECT_EQ(viewer->SelectedNode(), rat);
    EXPECT_EQ(viewer->Mode(), 1);
    viewer->Back();
    ASSERT_TRUE(WaitForState(1));
    list->OnBack();
    ASSERT_TRUE(host.RunUntil(
        [] {
            return game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneSetControllerE>() !=
                   nullptr;
        },
        300));
    // The game's own lines are error-type entries labelled by their level ("[General] ..."); no other error.
    for (const eng::LogEntry& entry : console().entries())
        EXPECT_FALSE(entry.type == eng::LogType::Error && entry.text.rfind('[', 0) != 0) << entry.text;
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
