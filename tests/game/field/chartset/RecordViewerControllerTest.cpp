/*
 * Opens a record viewer as set state 4 and checks what it shows and where it leads. Two hooks are
 * set before the set comes up: one puts a gate that the test controls into the gate scene, the
 * other answers preview ids from a small map. Setting the viewer up loads preview 1 and leaves it
 * waiting in its state 1, and opening it with parameters brings it to browsing in state 3. Going
 * back and choosing a node end in a change of set state, with the parameters for the next screen
 * left in the host.
 */
#include "game/field/chartset/RecordViewerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/field/chartset/ChartSetTestSupport.h"
#include "game/field/chartset/RecordViewerView.h"
#include "game/field/render/FlatDistortionGrid.h"
#include "game/field/render/RenderTextureHelper.h"
#include "game/system/modes/SceneGate.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ParameterSet.h"

namespace {

using game::ChartNode;
using game::RecordViewerController;

// The gate scene of set B, open when the test says so.
class TestGate final : public game::SceneRootBase, public game::SceneSetRootB, public game::SceneGate {
public:
    void OnStateEnter(int) override {}
    void OnStateUpdate(int) override {}
    void OnStateExit(int) override {}
    // Read anew on each call, so a test can hold the viewer and let it go by changing the field.
    bool IsGateOpen() const override { return open; }
    // Open from the start, so tests that don't touch the gate aren't held by it.
    bool open = true;
};

class RecordViewerControllerTest : public chart_test::ChartSetFixture {
protected:
    RecordViewerControllerTest() {
        // The maker in place is copied into the new one before it is replaced. Scenes other than
        // the gate's are passed on to it, so they get their usual roots.
        scene_test::RootMaker() = [base = scene_test::RootMaker()](const game::SampleScenes::Entry& scene,
                                                                   eng::GameObject* made) {
            if (scene.name == game::SceneSetControllerB::Data().sceneNames[6]) {
                made->AddComponent<TestGate>();
                // True tells the caller that the root for this scene has been made.
                return true;
            }
            return base(scene, made);
        };
        // An id that isn't in the map gives null, which is how the tests ask for a preview without
        // a record.
        RecordViewerController::PreviewTable() = [this](std::int32_t id) -> const game::MasterRecord* {
            auto found = previews.find(id);
            return found != previews.end() ? found->second : nullptr;
        };
        // Only ids 1 and 2 have records. Ids 5 and 9 are used below because they have none.
        previews[1] = Record(1, "rat");
        previews[2] = Record(2, "wisp");
    }

    // The controller bound to set B's record viewer scene, set up and waiting in its state 1.
    RecordViewerController* MakeViewer(game::RenderTextureHelper* renderer = nullptr) {
        if (root == nullptr)
            root = BringUpSetB();
        if (root == nullptr)
            return nullptr;
        eng::GameObject* object = eng::GameObject::Create("Viewer");
        auto* viewer = object->AddComponent<RecordViewerController>();
        viewer->screenRoot = eng::GameObject::CreateUI("ScreenRoot");
        viewer->screenComponent = eng::GameObject::CreateUI("Screen")->AddComponent<eng::Image>();
        viewer->previewAnchor = eng::GameObject::Create("PreviewAnchor");
        // Without a renderer the view keeps a scale of one. The one that is given must be set
        // before Initialize, which works out the scale.
        viewer->previewRenderer = renderer;
        viewer->previewGroup = kModelGroup;
        viewer->Bind(game::SceneSetControllerB::Data().sceneNames[4], root);
        viewer->Initialize();
        // State 1 is reached only after some frames, so the viewer is waited for before it is
        // handed out. A failure here is recorded and the viewer is returned all the same.
        EXPECT_TRUE(host.RunUntil([&] { return viewer->CurrentState() == 1; }, 20));
        return viewer;
    }

    // Opens the viewer as the set's state 4 with the parameters; true once it is browsing (its state 3).
    bool Open(RecordViewerController* viewer, std::shared_ptr<game::ParameterSet> parameters) {
        root->ChangeSetState(RecordViewerController::kOwnState, std::move(parameters));
        viewer->OnStateEnter(RecordViewerController::kOwnState);
        // The viewer moves on with the host's frames alone, so no update is called by hand here.
        return host.RunUntil([&] { return viewer->CurrentState() == 3; }, 60);
    }

    std::map<std::int32_t, const game::MasterRecord*> previews;
    game::SceneSetHostB* root = nullptr;
};

// Mode 5 is not a destination of its own. Opened with 2 and then with 5, the viewer still reports
// mode 2 and back leads to set state 2.
TEST_F(RecordViewerControllerTest, BackReturnsWhereTheOpenerSaidAndModeFiveKeepsTheModeHeld) {
    ChartNode* node = AddNode(7);
    RecordViewerController* viewer = MakeViewer();
    ASSERT_NE(viewer, nullptr);
    // Opened with a mode, then (the encounter preview coming back) with 5: back goes by the first mode.
    for (const auto& [mode, expected] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}) {
        // A plain copy for the lambda below, since a structured binding can't be captured before
        // C++20.
        const int setState = expected;
        ASSERT_TRUE(Open(viewer, RecordViewerController::CreateParameters(node, {node}, mode))) << mode;
        ASSERT_TRUE(Open(viewer, RecordViewerController::CreateParameters(node, {node}, 5))) << mode;
        EXPECT_EQ(viewer->Mode(), mode);
        viewer->Back();
        ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == setState; }, 60)) << mode;
        EXPECT_TRUE(fader->IsAtTarget()) << "left under the black cover";
    }
    // The record list and the destinations are handed the node's representative.
    ASSERT_NE(root->GetParameters(), nullptr);
    // The last round was mode 3, so these are the parameters meant for the destination screen.
    EXPECT_EQ(root->GetParameters()->Get<ChartNode*>(game::ChartSetKeys::kDestinationFocus), node);
}

// The nodes are handed over out of order as 3, 2, 4, 1 and are shown as 1, 3, 4. From 1, four
// steps back give 4, 3, 1 and 4 again, so the walk passes the start of the list twice.
TEST_F(RecordViewerControllerTest, NextAndPreviousGoRoundTheShownNodesInIdOrder) {
    ChartNode* third = AddNode(3, 2);
    ChartNode* first = AddNode(1, 1);
    ChartNode* hidden = AddNode(2, 1, 0);
    ChartNode* fourth = AddNode(4, 9);
    RecordViewerController* viewer = MakeViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(
        Open(viewer, RecordViewerController::CreateParameters(first, {third, hidden, fourth, first}, 1)));
    const game::RecordViewerView& view = *viewer->View();
    EXPECT_EQ(view.List(), (std::vector<ChartNode*>{first, third, fourth})) << "the unshown node is left out";

    std::vector<ChartNode*> seen;
    std::vector<std::int32_t> previewsAsked;
    for (int step = 0; step < 4; ++step) {
        viewer->ShowPrevious();
        seen.push_back(viewer->SelectedNode());
        // The selection changes inside the call, but the preview follows by a load, so it gets a
        // few frames before its id is read.
        Frames(3);
        previewsAsked.push_back(viewer->PreviewId());
    }
    EXPECT_EQ(seen, (std::vector<ChartNode*>{fourth, third, first, fourth}))
        << "previous on the first: the final";
    // A node without a preview record shows preview 1.
    EXPECT_EQ(previewsAsked, (std::vector<std::int32_t>{1, 2, 1, 1}));
    // The walk ended on the last node, so one step forward has to wrap to the first.
    viewer->ShowNext();
    EXPECT_EQ(viewer->SelectedNode(), first) << "next on the final: the first";
}

TEST_F(RecordViewerControllerTest, APreviewAlreadyShownStartsNoLoadAndAnotherReplacesTheModel) {
    RecordViewerController* viewer = MakeViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return viewer->PreviewId() == 1; }, 20)) << "the set-up shows preview 1";
    // The reference turns false once the model is destroyed, so it can be checked after the
    // replacement without keeping the model alive.
    const eng::Ref<eng::GameObject> rat(viewer->PreviewInstance());
    ASSERT_TRUE(rat);
    EXPECT_EQ(rat->transform()->parent(), viewer->previewAnchor->transform());

    viewer->ShowPreview(1);
    Frames(5);
    // The same instance and not merely the same id, since a reload would have made a new object.
    EXPECT_EQ(viewer->PreviewInstance(), rat.get()) << "nothing loaded again";

    viewer->ShowPreview(2);
    ASSERT_TRUE(host.RunUntil([&] { return viewer->PreviewId() == 2; }, 20));
    EXPECT_NE(viewer->PreviewInstance(), nullptr);
    // The old model is removed with a delay, so it is checked one frame after the new one is in
    // place.
    Frames(1);
    EXPECT_FALSE(rat) << "the previous model goes";

    viewer->ShowPreview(5);
    Frames(3);
    EXPECT_TRUE(LogHas("no record 5")) << "a preview without a record is an error naming it";
    // The failed request changes nothing: preview 2 stays the one shown.
    EXPECT_EQ(viewer->PreviewId(), 2);
}

// Both cases fit a model size of 512 by 256. Bounds of 512 by 256 give 1 and 1, and bounds of 1024
// by 128 give 2 and 0.5. The depth scale stays 1 whether the bounds are 3 or 0 deep.
TEST_F(RecordViewerControllerTest, ThePreviewScaleIsTheRendererBoundsOverTheModelSize) {
    for (const auto& [size, scale] : std::vector<std::pair<eng::Vector3, eng::Vector3>>{
             {{512.0f, 256.0f, 3.0f}, {1.0f, 1.0f, 1.0f}}, {{1024.0f, 128.0f, 0.0f}, {2.0f, 0.5f, 1.0f}}}) {
        eng::GameObject* object = eng::GameObject::Create("PreviewRenderer");
        auto* grid = object->AddComponent<game::FlatDistortionGrid>();
        grid->meshFilter = object->AddComponent<eng::MeshFilter>();
        grid->meshRenderer = object->AddComponent<eng::MeshRenderer>();
        // The bounds come from the grid on the renderer's own object and must be set before the
        // viewer is made, because the scale is worked out during its set-up.
        grid->bounds = eng::Bounds({0.0f, 0.0f, 0.0f}, size);
        auto* renderer = object->AddComponent<game::RenderTextureHelper>();
        RecordViewerController* viewer = MakeViewer(renderer);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->View()->previewScale, scale);
        ASSERT_NE(viewer->ViewContainer(), nullptr);
        EXPECT_EQ(viewer->ViewContainer()->transform()->parent(), object->transform());
        // The camera draws into the renderer's texture, so each new viewer has to point it at its
        // own renderer.
        EXPECT_EQ(cameraManager->GetCamera05()->targetTexture(), renderer->GetTargetTexture());
    }
    RecordViewerController* plain = MakeViewer();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->View()->previewScale, (eng::Vector3{1.0f, 1.0f, 1.0f})) << "no renderer: scale one";
}

TEST_F(RecordViewerControllerTest, ChoosingTheNodeOpensTheEncounterPreviewWithItsRowIdOnceTheGateOpens) {
    // The row id 6 and the preview id 2 differ, so the entry id checked at the end shows which of
    // the two is handed on.
    ChartNode* node = AddNode(6, 2);
    RecordViewerController* viewer = MakeViewer();
    ASSERT_NE(viewer, nullptr);
    // The cast succeeds only if the set took its gate from the maker installed by the fixture.
    auto* gate = dynamic_cast<TestGate*>(set->GetGate());
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(Open(viewer, RecordViewerController::CreateParameters(node, {node}, 2)));
    // Closed before the node is chosen. The long run of frames that follows leaves the gate as the
    // only thing still holding the change.
    gate->open = false;
    viewer->OnNodeChosen(node);
    Frames(60);
    EXPECT_EQ(set->CurrentState(), RecordViewerController::kOwnState) << "held while the gate is closed";
    gate->open = true;
    // Only a few frames are allowed, as the viewer has nothing but the gate left to wait for.
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 5; }, 5));
    ASSERT_NE(root->GetParameters(), nullptr);
    EXPECT_EQ(root->GetParameters()->GetInt(game::BattleParameters::kEntryId, 0), 6);
    // The fallback is -1, so a 0 here was really written and isn't just an absent value.
    EXPECT_EQ(root->GetParameters()->GetInt(game::BattleParameters::kEntryMode, -1), 0);
}

TEST_F(RecordViewerControllerTest, OpeningWithoutANodeIsAnErrorAndAListOfAnotherKindKeepsTheList) {
    ChartNode* a = AddNode(1);
    ChartNode* b = AddNode(2);
    RecordViewerController* viewer = MakeViewer();
    ASSERT_NE(viewer, nullptr);
    // A proper opening first, so there is a list for the second opening to keep.
    ASSERT_TRUE(Open(viewer, RecordViewerController::CreateParameters(a, {a, b}, 1)));

    auto notAList = RecordViewerController::CreateParameters(b, {}, 1);
    // Puts a number under the list's key. The viewer finds no node list there, keeps {a, b}, and
    // still takes the new selection b.
    notAList->SetObject(game::ChartSetKeys::kRecordList, 42);
    ASSERT_TRUE(Open(viewer, notAList));
    EXPECT_EQ(viewer->View()->List(), (std::vector<ChartNode*>{a, b}));
    EXPECT_EQ(viewer->SelectedNode(), b);

    // The host takes parameters without a node, and the error comes only when the viewer is
    // entered.
    root->ChangeSetState(RecordViewerController::kOwnState,
                         RecordViewerController::CreateParameters(nullptr, {}, 1));
    EXPECT_THROW(viewer->OnStateEnter(RecordViewerController::kOwnState), eng::NullReferenceException);
    Frames(10);
    // The entry got as far as state 2 before it failed. The frames run above show that nothing
    // carries the viewer on to browsing.
    EXPECT_EQ(viewer->CurrentState(), 2) << "no opening was queued";
    EXPECT_EQ(viewer->View()->Current(), nullptr);
}

}  // namespace
