/*
 * Steps a destination screen through its life by hand against set B's scene host. A test first
 * stages table rows and flags, since the choice of one row per group is made while the controller
 * initializes. The controller is then bound, initialized and waited for, and its chosen rows are
 * read from the shared chart asset cache. Entering it as set state 3 hands over a chart site
 * through the host's parameters, and leaving it is checked by the set's next state and the
 * parameters left there.
 */
#include "game/field/chartset/DestinationModeController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "game/field/chartset/ChartSetTestSupport.h"
#include "game/field/chartset/DestinationScreen.h"
#include "game/field/chartset/RecordViewerController.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/save/SystemRecord.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ParameterSet.h"

namespace {

using game::ChartNode;
using game::DestinationModeController;

class DestinationModeControllerTest : public chart_test::ChartSetFixture {
protected:
    DestinationModeControllerTest() {
        // The hook reads the member when it is called, so rows added after construction still
        // count, provided they are there before the controller initializes.
        game::ChartBuilder::GameTables().destinations = [this] { return destinations; };
    }

    // A destination row: int 0 id, int 1 group, int 2 flag number, texts 0 and 1 its picture's group and
    // name.
    void Destination(std::int32_t id, std::int32_t group, std::int32_t flag,
                     const std::string& picture = "pic") {
        // The record is owned by the list of rows and the table holds a bare pointer to it.
        // Records live on the heap, so later additions don't move them.
        rows.push_back(master_test::MakeRecord<game::Table18Record>({{0, id}, {1, group}, {2, flag}},
                                                                    {{0, kPictureGroup}, {1, picture}}));
        destinations.push_back(rows.back().get());
    }
    // Replaces the whole list. The index is the flag number, so {false, true, true, false} sets
    // flags 1 and 2 and has nothing at 4 or above.
    void Flags(std::vector<bool> flags) {
        game::SystemDataStore::Instance().Record().flags = std::move(flags);
    }

    // The controller bound to set B's destination scene; null when it did not become ready.
    DestinationModeController* MakeDestinations() {
        if (root == nullptr)
            root = BringUpSetB();
        if (root == nullptr)
            return nullptr;
        eng::GameObject* object = eng::GameObject::Create("Destinations");
        auto* screen = object->AddComponent<DestinationModeController>();
        screen->screenObject = eng::GameObject::CreateUI("DestinationScreen");
        screen->screenComponent = eng::GameObject::CreateUI("DestinationPanel")->AddComponent<eng::Image>();
        const std::string scene = game::SceneSetControllerB::Data().sceneNames[2];
        screen->Bind(scene, root);
        // Cleared so that the wait below can only end on a ready mark made after this point.
        root->ClearReadyMask();
        screen->Initialize();
        return host.RunUntil([&] { return root->IsSceneReady(scene); }, 60) ? screen : nullptr;
    }
    // Enters the set's state 3 with the parameters and waits for the screen's browsing state (3).
    bool Enter(DestinationModeController* screen, std::shared_ptr<game::ParameterSet> parameters) {
        // The parameters go to the host first, because the entry that follows takes its site or
        // its focus from there.
        root->ChangeSetState(DestinationModeController::kOwnState, std::move(parameters));
        screen->OnStateEnter(DestinationModeController::kOwnState);
        return host.RunUntil(
            [&] {
                // This controller was made by the test and not by the scene, so its per-frame
                // update is called here before the state is looked at.
                screen->OnStateUpdate(DestinationModeController::kOwnState);
                return screen->CurrentState() == 3;
            },
            120);
    }

    std::vector<const game::MasterRecord*> destinations;
    game::SceneSetHostB* root = nullptr;
};

// Row order matters as well as the flags. Group 10 keeps row 1 because flags 3 and 0 are both off.
// Group 20 keeps row 3, as flag 9 lies past the four entries and counts as off. Group 30 starts
// with row 6, moves to row 7 by flag 1 and ends on row 8 by flag 2.
TEST_F(DestinationModeControllerTest, EachGroupKeepsItsFirstRowUntilALaterFlaggedRowReplacesIt) {
    Flags({false, true, true, false});
    Destination(1, 10, 3);  // group 10: no later row flagged
    Destination(2, 10, 0);
    Destination(3, 20, 0);  // group 20: row 5's flag is outside the list
    Destination(4, 20, 3);
    Destination(5, 20, 9);
    Destination(6, 30, 0);  // group 30: two flagged rows, the later wins
    Destination(7, 30, 1);
    Destination(8, 30, 2);
    DestinationModeController* screen = MakeDestinations();
    ASSERT_NE(screen, nullptr);
    std::map<std::int32_t, std::int32_t> chosen;
    for (const auto& [group, row] : game::ChartAssetCache::Instance().destinations)
        chosen[group] = row->GetInt(0);
    EXPECT_EQ(chosen, (std::map<std::int32_t, std::int32_t>{{10, 1}, {20, 3}, {30, 8}}));
}

TEST_F(DestinationModeControllerTest, AnEmptyTableOpensAnEmptyScreenAndBackStillWorks) {
    DestinationModeController* screen = MakeDestinations();
    ASSERT_NE(screen, nullptr) << "an empty table counts as loaded";
    ASSERT_TRUE(Enter(screen, DestinationModeController::CreateParameters(nullptr)));
    EXPECT_TRUE(screen->Screen()->List().empty());
    screen->OnBack();
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 2; }, 60));
    EXPECT_TRUE(fader->IsAtTarget());
}

TEST_F(DestinationModeControllerTest, APictureTheRegistryLacksIsNamedAndNotWaitedFor) {
    // The screen must still become ready, so the missing picture costs a log line and not the
    // wait.
    Destination(1, 10, 0, "missing");
    DestinationModeController* screen = MakeDestinations();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(LogHas("the picture 'chart_test_pictures' / 'missing' of destination group 10"));
}

TEST_F(DestinationModeControllerTest, ChoosingOpensTheViewerAndComingBackFadesInWithoutLoadingAgain) {
    ChartNode* a = AddNode(1);
    ChartNode* b = AddNode(2);
    game::ChartSitePoint site;
    site.nodes = {a, b};
    DestinationModeController* screen = MakeDestinations();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Enter(screen, DestinationModeController::CreateParameters(&site)));
    EXPECT_EQ(screen->Screen()->List(), site.nodes);
    screen->OnChoose(b);
    Frames(2);
    EXPECT_EQ(set->CurrentState(), 3) << "the fade comes first";
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 4; }, 60));
    const auto& viewer = root->GetParameters();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Get<ChartNode*>(game::ChartSetKeys::kSelectedRecord), b);
    EXPECT_EQ(viewer->GetInt(game::ChartSetKeys::kViewMode, 0), 3);

    // The viewer comes back with its focus: state 1 (the loading) is skipped.
    const int opens = screen->Screen()->OpenCount();
    // These parameters carry the node alone. The site has to come from what the screen kept from
    // its first opening.
    root->ChangeSetState(DestinationModeController::kOwnState,
                         DestinationModeController::CreateFocusParameters(b));
    screen->OnStateEnter(DestinationModeController::kOwnState);
    // Read straight after the entry with no frame run, so the jump to state 2 happens inside the
    // entry itself.
    EXPECT_EQ(screen->CurrentState(), 2);
    EXPECT_EQ(screen->Screen()->Selected(), b);
    EXPECT_EQ(screen->Screen()->GetData(), &site) << "the site is kept";
    EXPECT_GT(screen->Screen()->OpenCount(), opens);
    ASSERT_TRUE(host.RunUntil(
        [&] {
            screen->OnStateUpdate(DestinationModeController::kOwnState);
            return screen->CurrentState() == 3;
        },
        120))
        << "and fades in again";
}

}  // namespace
