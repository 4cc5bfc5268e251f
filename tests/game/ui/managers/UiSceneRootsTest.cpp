/*
 * Checks the scene roots that show one canvas each and hand their start-up to the main scene root.
 * A recording main root keeps the tasks and scene requests it receives, so a test can inspect them
 * or run a task by hand. The canvas stays on layer 21 until the entry routine has finished its
 * wait, requested its scene and found the main root ready. The last test covers the static menu
 * operations, with and without their managers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRoot.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/ui/managers/SceneUiRoot.h"
#include "game/ui/managers/UiManagerD.h"
#include "game/ui/managers/UiSceneRootA.h"
#include "game/ui/managers/UiSceneRootB.h"
#include "game/ui/managers/UiScreenManager.h"
#include "support/EngineTest.h"

namespace {

// A main scene root standing in for the game's: it keeps the tasks handed to it.
class UiRecordingMainRoot : public game::SceneRoot, public game::MainSceneOwner {
public:
    void ChangeMainSceneState(int, std::shared_ptr<game::ParameterSet>) override {}
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return nullptr; }
    void EnqueueTask(game::TaskPtr task) override { tasks.push_back(std::move(task)); }
    bool RequestScene(const std::string& name) override {
        requested.push_back(name);
        return true;
    }
    // The entry routine keeps the canvas hidden until this turns true, so a test decides the
    // moment through the field.
    bool IsOwnerReady() const override { return ready; }
    std::string TypeName() const override { return "RecordingMainRoot"; }
    bool ready = false;
    std::vector<game::TaskPtr> tasks;
    std::vector<std::string> requested;
};

// A scene root that is not a main scene owner, so it has nowhere to put a task. It stands for any
// owner the start-up must pass over.
class OtherRoot : public game::SceneRoot {
public:
    std::string TypeName() const override { return "OtherRoot"; }
};

class UiSceneRootsTest : public EngineTest {
protected:
    UiSceneRootsTest() {
        camera = eng::GameObject::Create("UiCamera")->AddComponent<eng::Camera>();
        // Answers for the UI camera's entry alone. A root that asked for another entry would get
        // null and fail the check of its canvas camera.
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) {
            return entry == game::SceneRootHooks::kUiCameraEntry ? camera : nullptr;
        };
    }

    template <class Root>
    Root* MakeRoot(game::SceneRoot* owner) {
        eng::GameObject* object = eng::GameObject::CreateUI("Root");
        // Kept inactive so that the root does not start before its canvas and owner are set. Tests
        // then call StartScene themselves or activate the object.
        object->SetActive(false);
        auto* root = object->AddComponent<Root>();
        root->canvas = eng::GameObject::CreateUI("Canvas")->AddComponent<eng::Canvas>();
        root->Bind("UiScene", owner);
        return root;
    }

    eng::Camera* camera = nullptr;
};

TEST_F(UiSceneRootsTest, AStartingRootQueuesItsStartUpOnTheMainSceneRootOnly) {
    auto* main = eng::GameObject::Create("Main")->AddComponent<UiRecordingMainRoot>();
    auto* a = MakeRoot<game::UiSceneRootA>(main);
    const auto runner = a->StartScene();
    EXPECT_EQ(a->canvas->gameObject()->layer(), 21);
    EXPECT_EQ(a->canvas->worldCamera(), camera);
    ASSERT_EQ(main->tasks.size(), 1u);
    EXPECT_EQ(runner->GetActiveCount(), 1u) << "one coroutine task";

    auto* other = eng::GameObject::Create("Other")->AddComponent<OtherRoot>();
    auto* b = MakeRoot<game::UiSceneRootB>(other);
    // The runner is built whatever the owner is. Only handing it over depends on the owner being a
    // main scene owner.
    EXPECT_EQ(b->StartScene()->GetActiveCount(), 1u) << "the runner is built";
    auto* unbound = MakeRoot<game::UiSceneRootB>(nullptr);
    unbound->StartScene();
    EXPECT_EQ(main->tasks.size(), 1u) << "another owner, or none, gets nothing";

    // The owner runs the start-up: the (so far empty) routine ends at once.
    game::TaskPtr task = main->tasks.front();
    // Does the owner's part by hand: Start first, then a single Update, after which the task must
    // already be done.
    task->Start();
    task->Update();
    EXPECT_TRUE(task->IsDone());
}

TEST_F(UiSceneRootsTest, TheSceneUiRootReachesTheRunningMainSceneRoot) {
    // Bound to no owner at all. This root finds the main scene root through the current one
    // registered with MainSceneOwner, so the same calls do nothing until SetCurrent has run.
    auto* root = MakeRoot<game::SceneUiRoot>(nullptr);
    root->nextScene = "Shop";
    root->OnSceneReady();
    root->RequestNextScene();  // no main scene root: nothing

    auto* main = eng::GameObject::Create("Main")->AddComponent<UiRecordingMainRoot>();
    game::MainSceneOwner::SetCurrent(main, main);
    root->OnSceneReady();
    root->RequestNextScene();
    EXPECT_EQ(main->tasks.size(), 1u);
    EXPECT_EQ(main->requested, std::vector<std::string>{"Shop"});
    EXPECT_EQ(root->canvas->gameObject()->layer(), 21);
    // The current main root is static and would outlast this test, so it is cleared before the
    // object it points to goes away.
    game::MainSceneOwner::SetCurrent(nullptr, nullptr);
}

// The entry waits for its wait routine, then requests its own scene, then waits for the main scene root
// before the canvas shows; a wait routine that never finishes ends the entry with one error, nothing
// requested.
TEST_F(UiSceneRootsTest, TheEntryRequestsItsSceneAfterItsWaitAndShowsOnceTheMainSceneRootIsReady) {
    std::vector<std::string> errors;
    console().set_listener([&](const eng::LogEntry& entry) {
        if (entry.type == eng::LogType::Error)
            errors.push_back(entry.text);
    });
    auto* main = eng::GameObject::Create("Main")->AddComponent<UiRecordingMainRoot>();
    auto* root = MakeRoot<game::UiSceneRootA>(main);
    root->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_EQ(root->canvas->gameObject()->layer(), 21);

    bool waited = false;
    // The flag comes in as a parameter and not as a capture, so the suspended routine holds a
    // reference to the test's own variable. The two yields keep it unfinished when the first check
    // runs.
    auto wait = [](bool& done) -> eng::Routine {
        co_yield nullptr;
        co_yield nullptr;
        done = true;
    };
    root->StartCoroutine(root->SceneRootEnterRoutine(
        wait(waited), [&] { return waited; }, "the test's wait"));
    EXPECT_TRUE(main->requested.empty()) << "nothing is requested before the wait has finished";
    Frames(3);
    EXPECT_EQ(main->requested, std::vector<std::string>{"UiScene"});
    // The request has been made, but ready is still false. The canvas must stay hidden through all
    // these frames and show only after the flag changes.
    Frames(5);
    EXPECT_EQ(root->canvas->gameObject()->layer(), 21) << "the main scene root is not ready";
    main->ready = true;
    Frames(2);
    EXPECT_EQ(root->canvas->gameObject()->layer(), game::CanvasRootBase::kShownLayer);
    EXPECT_TRUE(errors.empty());

    auto* stuck = MakeRoot<game::UiSceneRootB>(main);
    stuck->gameObject()->SetActive(true);
    // Both roots share this main root, so the first root's request is removed before the empty
    // check below.
    main->requested.clear();
    // This routine ends at once, but its condition never turns true. The condition decides whether
    // the wait is over, so the entry has to run into its frame limit.
    stuck->StartCoroutine(stuck->SceneRootEnterRoutine([]() -> eng::Routine { co_return; }(),
                                                       [] { return false; }, "the test's wait"));
    // Two frames beyond the limit leave room for the entry to give up and log. Exactly one error
    // shows that it stops there and does not report again each frame.
    Frames(game::CanvasRootBase::kWaitFrameLimit + 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the test's wait did not finish"), std::string::npos) << errors[0];
    EXPECT_TRUE(main->requested.empty());
    EXPECT_EQ(stuck->canvas->gameObject()->layer(), 21);
}

TEST_F(UiSceneRootsTest, TheMenuOperationsCallTheManagersThatAreThere) {
    game::UiSceneRootA::RefreshMenus();  // no managers: nothing
    game::UiSceneRootA::ResetMenus();

    auto* manager = eng::GameObject::Create("UiManagerD")->AddComponent<game::UiManagerD>();
    eng::GameObject* part = eng::GameObject::Create("Part");
    // The manager is given a transform, and refreshing switches that transform's object on or off
    // to match the shown flag. Both directions are tried, since a new object is already active.
    manager->component = part->transform();
    manager->shown = false;
    game::UiSceneRootA::RefreshMenus();
    EXPECT_FALSE(part->activeSelf());
    manager->shown = true;
    game::UiSceneRootA::RefreshMenus();
    EXPECT_TRUE(part->activeSelf());

    eng::GameObject::Create("Screens")->AddComponent<game::UiScreenManager>();
    auto* screen = eng::GameObject::Create("Screen")->AddComponent<OtherRoot>();
    // The routine is started on the screen passed in, with the screen manager already present. An
    // error logged in its first frame would show up in the count below.
    game::UiSceneRootA::StartMenuRoutine(*screen);
    Frames(1);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u) << "the set-up routine ran on the screen";
}

}  // namespace
