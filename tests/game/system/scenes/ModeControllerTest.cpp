/*
 * Starts scene set A with two test controllers and follows them from loading to leaving. Their
 * load and set-up work is queued with the set's host, so nothing of it happens until frames run;
 * state changes then reach the controllers through the set. A shared step list records the order
 * of loading, while counters in each controller record entries, exits and updates. A switch in the
 * fixture replaces the host with another kind of main root, to show what a controller does without
 * one.
 */
#include "game/system/scenes/ModeController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/scenes/SceneTestSupport.h"

namespace {

using game::SceneSetControllerA;
using game::SceneSetHost;

// What the test controllers did, in order ("load SetA1", "setup SetA1", ...).
std::vector<std::string>& Steps() {
    // One list serves both controller types, so their steps can be compared in a single order. It
    // outlives a test, which is why the fixture clears it.
    static std::vector<std::string> steps;
    return steps;
}

// A controller of set A whose own state is `Own`: it loads over two frames, and its set-up enters its
// state 1.
template <int Own>
class TestController final : public game::ModeController, public game::SceneSetRootA {
public:
    TestController() : ModeController(Own) {}
    int entered = 0;
    int exited = 0;
    int updates = 0;

protected:
    void AddStates(game::StateMachine<int>& states) override {
        // Only updates of state 1 are counted, so the counter stays at 0 until SetUp has changed
        // to that state.
        states.AddState(1, nullptr, [this] { ++updates; });
    }
    eng::Routine LoadRoutine() override {
        Steps().push_back("load " + GetSceneName());
        // The one yield leaves room for the other controller's load to begin before this one ends.
        co_yield nullptr;
        Steps().push_back("loaded " + GetSceneName());
    }
    bool SetUp() override {
        Steps().push_back("setup " + GetSceneName());
        // The own state machine moves from 0 to 1 here, which lets the tests tell from
        // CurrentState whether the set-up has run.
        States().ChangeState(1);
        return ModeController::SetUp();
    }
    void EnterOwnState() override { ++entered; }
    void ExitOwnState() override {
        // The base's exit still runs after the count, so its handling of the leave is tested along
        // with the override.
        ++exited;
        ModeController::ExitOwnState();
    }
};

// A mode's main root that is no scene-set host.
class OtherMainRoot final : public game::SceneRoot {
public:
    // It reports itself as the main root although it isn't a SceneSetHost, so a controller finds
    // an owner root but no host.
    bool IsMainRoot() const override { return true; }
};

// Makes the roots of set A as its scenes load. Each controller gets a canvas, which should receive
// the camera of entry 2, and a screen object, which should be hidden when its state is left.
class ModeControllerTest : public scene_test::SceneFixture {
protected:
    ModeControllerTest() {
        Steps().clear();
        camera = eng::GameObject::Create("UiCamera")->AddComponent<eng::Camera>();
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) {
            return entry == 2 ? camera : nullptr;
        };
        scene_test::RootMaker() = [this](const game::SampleScenes::Entry& scene, eng::GameObject* root) {
            if (scene.name == "SetA") {
                // Read when the main scene's root is made, so a test has to set hostIsOther before
                // it calls StartSetA.
                if (hostIsOther)
                    root->AddComponent<OtherMainRoot>();
                else
                    root->AddComponent<SceneSetHost>()->sceneNames = SceneSetControllerA::Data().sceneNames;
                return true;
            }
            game::ModeController* controller = nullptr;
            // SetA0's controller owns state 1 and SetA1's owns state 2, so the set's starting
            // state 0 belongs to neither.
            if (scene.name == "SetA0")
                controller = root->AddComponent<TestController<1>>();
            else if (scene.name == "SetA1")
                controller = root->AddComponent<TestController<2>>();
            else
                return false;
            eng::GameObject* canvas = eng::GameObject::CreateUI(scene.name + "Canvas");
            canvas->transform()->SetParent(root->transform(), false);
            controller->canvases.emplace_back(canvas->AddComponent<eng::Canvas>());
            eng::GameObject* screen = eng::GameObject::CreateUI(scene.name + "Screen");
            screen->transform()->SetParent(root->transform(), false);
            controller->AddObject(screen);
            return true;
        };
    }

    // Set A, current and preloaded: its sub-scene roots are bound and initialised.
    std::shared_ptr<SceneSetControllerA> StartSetA() {
        // The roots exist only after the preload, so they are looked up last. Under the other main
        // root the cast leaves set null, and tests that use hostIsOther must not touch it.
        auto a = ChangeTo<SceneSetControllerA>();
        Preload(*a);
        first = dynamic_cast<TestController<1>*>(a->FindEntry("SetA0")->root.get());
        second = dynamic_cast<TestController<2>*>(a->FindEntry("SetA1")->root.get());
        set = dynamic_cast<SceneSetHost*>(a->GetMainEntry()->root.get());
        return a;
    }

    eng::Camera* camera = nullptr;
    bool hostIsOther = false;
    SceneSetHost* set = nullptr;
    TestController<1>* first = nullptr;
    TestController<2>* second = nullptr;
};

TEST_F(ModeControllerTest, StartsUpThroughItsOwnersRunnerAndMarksItsSceneReadyOnceLoaded) {
    auto a = StartSetA();
    ASSERT_NE(set, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetOwnerAs<SceneSetHost>(), set);
    EXPECT_TRUE(first->HasStates());
    // The state machine exists but is still in state 0: the change to 1 waits for the queued
    // set-up.
    EXPECT_EQ(first->CurrentState(), 0);
    EXPECT_EQ(first->canvases.front()->worldCamera(), camera);
    EXPECT_EQ(set->GetReadyMask(), 0u) << "nothing is ready before the owner has run the graphs";

    ASSERT_TRUE(host.RunUntil([this] { return set->AreAllScenesReady(); }, 10));
    // Both loads begin before either ends, so the two graphs advance side by side, while each
    // set-up directly follows its own load.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"load SetA0", "load SetA1", "loaded SetA0", "setup SetA0",
                                                 "loaded SetA1", "setup SetA1"}));
    EXPECT_EQ(first->CurrentState(), 1);
    Frames(3);
    EXPECT_EQ(Steps().size(), 6u) << "each graph runs once";
}

TEST_F(ModeControllerTest, UnderAnOwnerOfAnotherTypeItSetsItselfUpButQueuesNothingAndNeverGetsReady) {
    hostIsOther = true;
    auto a = StartSetA();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetOwnerAs<SceneSetHost>(), nullptr);
    EXPECT_NE(first->GetOwnerRoot(), nullptr);
    EXPECT_TRUE(first->HasStates());
    EXPECT_EQ(first->canvases.front()->worldCamera(), camera);
    // The ordinary start finishes within ten frames, so an empty step list after as many shows
    // that nothing was queued.
    Frames(10);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(first->CurrentState(), 0);
    EXPECT_FALSE(first->OpenNext(2, nullptr, 0.0f));
    EXPECT_EQ(first->GetOwnerParameters(), nullptr);
}

TEST_F(ModeControllerTest, OnlyItsOwnStateNumberReachesIt) {
    auto a = StartSetA();
    ASSERT_TRUE(host.RunUntil([this] { return set->AreAllScenesReady(); }, 10));
    a->BuildRootTables();

    // One change and one update should give exactly one entry and one counted update.
    a->ChangeState(1);
    a->Update();
    EXPECT_EQ(first->entered, 1);
    EXPECT_EQ(first->updates, 1);
    // Told about another controller's state, it does nothing.
    second->OnStateEnter(1);
    // State 1 is the other controller's number. The second controller's own state machine is in
    // state 1 as well, so only the check of the number keeps its counter at 0.
    second->OnStateUpdate(1);
    second->OnStateExit(1);
    EXPECT_EQ(second->entered, 0);
    EXPECT_EQ(second->updates, 0);
    EXPECT_EQ(second->exited, 0);

    // Leaving its state hides its screen, not its own root.
    a->ChangeState(2);
    EXPECT_EQ(first->exited, 1);
    EXPECT_FALSE(first->GetObjects().front()->activeSelf());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(second->entered, 1);

    // Leaving the scene drops the state machine, the owner and the canvases, so each of them is
    // checked as gone.
    first->OnSceneLeave();
    EXPECT_FALSE(first->HasStates());
    EXPECT_EQ(first->GetOwnerRoot(), nullptr);
    EXPECT_TRUE(first->canvases.empty());
    // A late call with the right number must still do nothing: the counter stays at the 1 from
    // before the leave.
    first->OnStateUpdate(1);
    EXPECT_EQ(first->updates, 1);
}

TEST_F(ModeControllerTest, OpeningAnotherScreenChangesTheSetsStateWithTheTargetsParameters) {
    auto a = StartSetA();
    ASSERT_TRUE(host.RunUntil([this] { return set->AreAllScenesReady(); }, 10));
    auto parameters = game::ParameterSet::CreateWithId(4);
    // True means that the request was accepted, not that the state has changed; the set is still
    // in state 0 right after the call.
    ASSERT_TRUE(first->OpenNext(2, parameters, 0.5f));
    EXPECT_EQ(a->CurrentState(), 0) << "the change waits for the owner's runner";
    ASSERT_TRUE(host.RunUntil([&a] { return a->CurrentState() == 2; }, 10));
    // Pointers are compared here, so the host must hold the very set that was passed in and not a
    // copy with the same id.
    EXPECT_EQ(set->GetParameters(), parameters);
    EXPECT_EQ(second->GetOwnerParameters(), parameters) << "what the opened screen reads";
}

}  // namespace
