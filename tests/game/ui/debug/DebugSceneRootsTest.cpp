/*
 * Follows a debug scene root from StartScene to the end of its queued steps, and checks how mode
 * changes show or hide the debug overlay. A recording main root plays the owner: it stores tasks
 * and scene requests without acting on them, and the tests run the stored tasks by hand. Roots are
 * also started without an owner, in which case their steps are built but never run. The camera
 * comes from a global hook that the fixture installs before any root is made.
 */
#include "game/ui/debug/DebugSceneRoots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/system/modes/SceneRoot.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/debug/DebugOverlay.h"
#include "support/EngineTest.h"

namespace {

// The main scene root as the debug roots reach it: it keeps the tasks and the scene requests.
class RecordingMainRoot : public game::SceneRoot, public game::MainSceneOwner {
public:
    void ChangeMainSceneState(int, std::shared_ptr<game::ParameterSet>) override {}
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return nullptr; }
    // Tasks are only kept, in order of arrival. Nothing advances until a test passes one to
    // RunFrames.
    void EnqueueTask(game::TaskPtr task) override { tasks.push_back(std::move(task)); }
    // Accepts each request, so the steps under test never meet a refused scene.
    bool RequestScene(const std::string& name) override {
        requested.push_back(name);
        return true;
    }
    bool IsOwnerReady() const override { return ready; }
    std::string TypeName() const override { return "RecordingMainRoot"; }
    std::vector<game::TaskPtr> tasks;
    std::vector<std::string> requested;
    // Starts false, so the canvas is first expected to stay on the hidden layer; a test sets it
    // before starting another root.
    bool ready = false;
};

class DebugSceneRootsTest : public EngineTest {
protected:
    DebugSceneRootsTest() {
        camera = eng::GameObject::Create("UiCamera")->AddComponent<eng::Camera>();
        // Answers only for the UI camera entry and returns null for others, so a root asking for a
        // different entry would fail the worldCamera check.
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) {
            return entry == game::SceneRootHooks::kUiCameraEntry ? camera : nullptr;
        };
    }
    // The object is inactive before the component is added and stays so, which leaves it to the
    // tests to call StartScene. Canvas, button and hint are set before Bind, which supplies the
    // scene name later seen in the requests and the owner, which may be null.
    template <class Root>
    Root* MakeRoot(game::SceneRoot* owner) {
        eng::GameObject* object = eng::GameObject::CreateUI("Root");
        object->SetActive(false);
        auto* root = object->AddComponent<Root>();
        root->canvas = eng::GameObject::CreateUI("Canvas")->AddComponent<eng::Canvas>();
        root->button = eng::GameObject::CreateUI("Button")->AddComponent<eng::Button>();
        root->hint = eng::GameObject::CreateUI("Hint");
        root->Bind("DebugScene", owner);
        return root;
    }
    // The panel in root is an object of its own, so its visibility can change while the overlay's
    // object stays active.
    game::DebugOverlay* MakeOverlay() {
        auto* overlay = eng::GameObject::CreateUI("Overlay")->AddComponent<game::DebugOverlay>();
        overlay->root = eng::GameObject::CreateUI("Panel");
        eng::GameObject* log = eng::GameObject::CreateUI("Log");
        overlay->battleLog = log->AddComponent<game::LogListView>();
        overlay->battleLog->scrollRect = log->AddComponent<eng::ScrollRect>();
        overlay->battleLog->text = eng::GameObject::CreateUI("LogText")->AddComponent<eng::Text>();
        return overlay;
    }
    // Runs the task a frame at a time, as the owner's runner does.
    static void RunFrames(const game::TaskPtr& task, int frames) {
        // Start comes once, before the first Update. The frame limit makes a task that never
        // finishes end the loop and fail the IsDone check instead of hanging the test.
        task->Start();
        for (int i = 0; i < frames && !task->IsDone(); ++i)
            task->Update();
    }
    eng::Camera* camera = nullptr;
};

TEST_F(DebugSceneRootsTest, RootAQueuesItsTwoStepsAtTheOwnerAndWithoutOneBuildsThemOnly) {
    // Without an owner the two steps stay in the returned runner. Engine frames do not advance it,
    // so the hint is still active after three of them.
    auto* unowned = MakeRoot<game::DebugSceneRootA>(nullptr);
    const auto runner = unowned->StartScene();
    EXPECT_EQ(runner->GetActiveCount(), 2u);
    Frames(3);
    EXPECT_TRUE(unowned->hint->activeSelf()) << "nothing runs the steps";
    EXPECT_EQ(unowned->canvas->gameObject()->layer(), game::DebugSceneRootBase::kHiddenLayer);

    auto* main = eng::GameObject::Create("Main")->AddComponent<RecordingMainRoot>();
    auto* root = MakeRoot<game::DebugSceneRootA>(main);
    root->StartScene();
    // The owner receives one task that stands for both steps, not one task per step.
    ASSERT_EQ(main->tasks.size(), 1u);
    // Checked before the task runs: the camera is assigned by StartScene itself, not by a step.
    EXPECT_EQ(root->canvas->worldCamera(), camera);
    // Ten is an upper bound, as RunFrames stops as soon as the task is done.
    RunFrames(main->tasks.front(), 10);
    EXPECT_TRUE(main->tasks.front()->IsDone());
    EXPECT_FALSE(root->hint->activeSelf());
    EXPECT_TRUE(root->button->gameObject()->activeSelf());
    EXPECT_EQ(root->button->onClick.listenerCount(), 1u);
    EXPECT_EQ(main->requested, std::vector<std::string>{"DebugScene"});
    EXPECT_EQ(root->canvas->gameObject()->layer(), game::DebugSceneRootBase::kHiddenLayer)
        << "the owner is not ready";

    // The flag is set before the new root starts. The first root's finished task is still at the
    // front of the list, so the new one is taken from the back.
    main->ready = true;
    auto* ready = MakeRoot<game::DebugSceneRootA>(main);
    ready->StartScene();
    RunFrames(main->tasks.back(), 10);
    EXPECT_EQ(ready->canvas->gameObject()->layer(), game::DebugSceneRootBase::kUiLayer);
}

// Unlike root A, whose button ends up active with a listener, this root leaves its button
// inactive. Both request their own scene once.
TEST_F(DebugSceneRootsTest, RootBHidesItsButtonAndMarksItsScene) {
    auto* main = eng::GameObject::Create("Main")->AddComponent<RecordingMainRoot>();
    auto* root = MakeRoot<game::DebugSceneRootB>(main);
    root->StartScene();
    ASSERT_EQ(main->tasks.size(), 1u);
    RunFrames(main->tasks.front(), 10);
    EXPECT_FALSE(root->button->gameObject()->activeSelf());
    EXPECT_EQ(main->requested, std::vector<std::string>{"DebugScene"});
}

TEST_F(DebugSceneRootsTest, TheModeHooksShowTheOverlayOnlyWhileItIsEnabled) {
    // No owner is needed, since the mode hooks are called directly and no step is run.
    auto* root = MakeRoot<game::DebugSceneRootB>(nullptr);
    root->ApplyOverlayForMode(3);  // no overlay: nothing
    game::DebugOverlay* overlay = MakeOverlay();
    overlay->root->SetActive(false);

    // With rootEnabled off, mode 3 must not bring up the panel.
    overlay->rootEnabled = false;
    root->ApplyOverlayForMode(3);
    EXPECT_FALSE(overlay->IsRootVisible());
    overlay->rootEnabled = true;
    // Mode 13 shows the panel, 4 leaves it as it is and 5 hides it. Mode 4 is tried while the
    // panel is visible, so a hook that hid it for unknown modes would be caught.
    root->ApplyOverlayForMode(13);
    EXPECT_TRUE(overlay->IsRootVisible());
    root->ApplyOverlayForMode(4);
    EXPECT_TRUE(overlay->IsRootVisible()) << "other modes change nothing";
    root->ApplyOverlayForMode(5);
    EXPECT_FALSE(overlay->IsRootVisible());

    // OnModeChanged does the overlay's part and also switches the root's button and stores the
    // mode: 6 turns both on, 5 turns both off.
    root->OnModeChanged(6);
    EXPECT_TRUE(overlay->IsRootVisible());
    EXPECT_TRUE(root->button->gameObject()->activeSelf());
    EXPECT_EQ(root->currentMode, 6);
    root->OnModeChanged(5);
    EXPECT_FALSE(overlay->IsRootVisible());
    EXPECT_FALSE(root->button->gameObject()->activeSelf());
}

}  // namespace
