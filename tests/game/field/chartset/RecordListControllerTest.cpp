/*
 * Runs the record list of set B from loading to leaving. Initialization picks the leading row of
 * each group from a lookup table and then marks the scene ready, so the tables and nodes must be
 * laid out before the list is made. Entry as set state 1 selects a node taken from the host's
 * parameters. A pick fades and hands its node on to state 2 or 4, while back goes to state 7
 * without a fade.
 */
#include "game/field/chartset/RecordListController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/chartset/ChartSetTestSupport.h"
#include "game/field/chartset/RecordListView.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ParameterSet.h"

namespace {

using game::ChartNode;
using game::RecordListController;

class RecordListControllerTest : public chart_test::ChartSetFixture {
protected:
    // The sample's grouping names the foes' battle objects, which these tests do not build: each test lays
    // out its own.
    RecordListControllerTest() { Grouping().Clear(); }
    // The lookup gives out a read-only table, so the const is cast away to let the tests edit it
    // in place. The table is the one the list itself reads, which is why clearing it has an
    // effect.
    static game::RecordDictionary<game::Table6Record>& Grouping() {
        return *const_cast<game::RecordDictionary<game::Table6Record>*>(
            game::RecordLookup::All<game::Table6Record>());
    }

    // The controller bound to set B's record list scene; true once it has marked itself ready.
    RecordListController* MakeList() {
        // The set is brought up on every call, unlike a helper that keeps its host, so a test
        // calls this once.
        root = BringUpSetB();
        if (root == nullptr)
            return nullptr;
        eng::GameObject* object = eng::GameObject::Create("RecordList");
        auto* list = object->AddComponent<RecordListController>();
        list->screenRoot = eng::GameObject::CreateUI("ListRoot");
        list->screenComponent = eng::GameObject::CreateUI("List")->AddComponent<eng::Image>();
        list->Bind(scene(), root);
        // Drops the marks made while the set came up. The list is returned without waiting, and
        // the tests wait on Ready() themselves.
        root->ClearReadyMask();
        list->Initialize();
        return list;
    }
    static std::string scene() { return game::SceneSetControllerB::Data().sceneNames[1]; }
    bool Ready() const { return root->IsSceneReady(scene()); }

    // Enters the list as the set's state 1 with the node selected.
    void Enter(RecordListController* list, ChartNode* node) {
        // The node is put in the host before the entry, which reads it from there.
        root->ChangeSetState(RecordListController::kOwnState, RecordListController::CreateParameters(node));
        list->OnStateEnter(RecordListController::kOwnState);
    }

    game::SceneSetHostB* root = nullptr;
};

TEST_F(RecordListControllerTest, TheGroupedTableLoadsTheFirstRowOfEachGroupBeforeTheListIsReady) {
    // Rows 1 and 3 lead groups 10 and 20; row 2 is a later member of group 10.
    auto* table = const_cast<game::RecordDictionary<game::Table6Record>*>(
        game::RecordLookup::All<game::Table6Record>());
    for (std::int32_t id : {1, 2, 3}) {
        // Ids 1 and 2 get group 10 and id 3 gets group 20, so three rows make two groups. Row 2 is
        // the one that must not appear in the cache.
        auto row = master_test::MakeRecord<game::Table6Record>(
            {{0, id}, {1, id == 3 ? 20 : 10}}, {{0, id == 3 ? "wisp" : "rat"}, {1, kModelGroup}});
        table->Put(std::move(row));
    }
    // One node gives the view one representative. It is separate from the two table rows counted
    // below.
    AddNode(4);
    RecordListController* list = MakeList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return Ready(); }, 30));
    const auto& rows = game::ChartAssetCache::Instance().listRows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(10)->GetInt(0), 1);
    EXPECT_EQ(rows.at(20)->GetInt(0), 3);
    EXPECT_EQ(list->View()->List().size(), 1u) << "the chart's representatives";
}

// With no group there is nothing to load, so readiness can't depend on a load finishing.
TEST_F(RecordListControllerTest, AnEmptyGroupedTableStillReportsReady) {
    RecordListController* list = MakeList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return Ready(); }, 30));
    EXPECT_TRUE(game::ChartAssetCache::Instance().listRows.empty());
}

TEST_F(RecordListControllerTest, TheFirstEntryIsTheFirstOpenAndTheTitleMusicIsLeftPlaying) {
    ChartNode* a = AddNode(1);
    ChartNode* b = AddNode(2);
    RecordListController* list = MakeList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return Ready(); }, 30));

    // The entry starts the title music and marks the view as opened for the first time. The second
    // entry further down must do neither.
    Enter(list, b);
    EXPECT_TRUE(list->View()->WasFirstOpen());
    EXPECT_EQ(list->View()->Selected(), b);
    EXPECT_EQ(sound->GetMusicChannelSoundId(0), RecordListController::kMusicId);
    // The set tells its state's roots every frame; this one is bound by hand.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            list->OnStateUpdate(RecordListController::kOwnState);
            return list->CurrentState() == 2;
        },
        60))
        << "the fade in ends";

    // Paused, the title track would resume if it were played again.
    sound->PauseMusicChannel(0, 0.0f);
    // The pause is given a frame to take effect before it serves as the marker for the second
    // entry.
    Frames(1);
    ASSERT_TRUE(sound->IsMusicChannelPaused(0));
    list->OnStateExit(RecordListController::kOwnState);
    Enter(list, a);
    EXPECT_FALSE(list->View()->WasFirstOpen());
    EXPECT_EQ(list->View()->Selected(), a);
    Frames(1);
    EXPECT_TRUE(sound->IsMusicChannelPaused(0)) << "the music is left alone";
    EXPECT_EQ(sound->GetMusicChannelSoundId(0), RecordListController::kMusicId);
    EXPECT_EQ(list->CurrentState(), 1) << "every entry starts at state 1 again";
}

TEST_F(RecordListControllerTest, PicksOpenTheChartOrTheViewerAfterTheFadeAndBackLeavesAtOnce) {
    ChartNode* node = AddNode(5);
    RecordListController* list = MakeList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return Ready(); }, 30));

    struct Case {
        int setState;
        bool numbered;
    };
    // The numbered pick leads to set state 2 and the viewing pick to set state 4. Both hand on the
    // same node under the same key.
    for (const Case c : {Case{2, true}, Case{4, false}}) {
        Enter(list, node);
        if (c.numbered)
            list->OnPickedWithNumber(node, 0);
        else
            list->OnPickedForViewing(node);
        // Two frames are too few for the fade to end, so the set must still be in the list's own
        // state.
        Frames(2);
        EXPECT_EQ(set->CurrentState(), 1) << "the fade comes first";
        ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == c.setState; }, 60)) << c.setState;
        EXPECT_TRUE(fader->IsAtTarget());
        ASSERT_NE(root->GetParameters(), nullptr);
        EXPECT_EQ(root->GetParameters()->Get<ChartNode*>(game::ChartSetKeys::kSelectedRecord), node);
        // Back to the list's state with no parameters, so the next round can check again that the
        // set stays in 1 until the fade is over.
        root->ChangeSetState(1, nullptr);
    }
    // A node whose collection entry is not obtained opens the chart on group 1.
    list->OnStateExit(1);
    Enter(list, node);
    list->OnPickedWithNumber(node, 0);
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 2; }, 60));
    // The fallback is 0, so reading 1 shows that the pick wrote the group.
    EXPECT_EQ(root->GetParameters()->GetInt(game::ChartSetKeys::kViewerDestination, 0), 1);

    Enter(list, node);
    // No frame is run between the call and the check, so the change of state has to happen inside
    // OnBack.
    list->OnBack();
    EXPECT_EQ(set->CurrentState(), 7) << "at once";
}

}  // namespace
