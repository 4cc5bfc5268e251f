/*
 * Checks step by step how the map graphics loads, then how its scene root drives it. Starting the
 * load routine runs its first step at once, and later steps come with the frames, so the tests
 * tell ready from finished. The scene root sets the display up on entry, queues one task on its
 * owner for the load and the start, and clears the display's state on leaving. Between those, it
 * passes updates on according to the state and the owner.
 */
#include "game/field/render/MapGraphics.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/MapGraphicsSceneRoot.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/scenes/RecordingMainOwner.h"
#include "game/system/tasks/ITask.h"
#include "support/EngineTest.h"

namespace {

class MapGraphicsTest : public EngineTest {
protected:
    MapGraphicsTest() {
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        graphics = managers->AddComponent<game::MapGraphics>();
        // The registry has the single group master, with two entries. Prefabs from another group
        // therefore fail at the lookup.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "master", "value": {"entries": [{"key": "item", "value": "master/item"},
                                                    {"key": "enemy", "value": "master/enemy"}]}}]})"));
    }
    game::MapGraphics* graphics;
};

TEST_F(MapGraphicsTest, WithNothingToLoadTheRoutineFinishesOnItsFirstStepAndEndsOnTheNext) {
    // Clears the default prefabs, whose group this registry lacks, so there is nothing to wait
    // for.
    graphics->prefabList.clear();
    eng::Coroutine routine = graphics->StartCoroutine(graphics->LoadRoutine());
    EXPECT_TRUE(graphics->IsReady()) << "ready after the first step";
    EXPECT_TRUE(graphics->IsSetUp());
    // Ready is set before the routine's last wait, so code that watches the routine sees the end
    // one frame later than IsReady.
    EXPECT_FALSE(routine.IsFinished());
    Frames(1);
    EXPECT_TRUE(routine.IsFinished());
}

TEST_F(MapGraphicsTest, TheRoutineWaitsForEveryRequestThenClearsTheList) {
    graphics->prefabList.clear();
    // Pairs of group and key, both present in the registry. The two requests are made in the first
    // step and keep the display from being ready.
    graphics->extraList = {{"master", "item"}, {"master", "enemy"}};
    eng::Coroutine routine = graphics->StartCoroutine(graphics->LoadRoutine());
    EXPECT_EQ(graphics->GetLoadRequests().size(), 2u);
    EXPECT_FALSE(graphics->IsReady());
    ASSERT_TRUE(host.RunUntil([&] { return graphics->IsReady(); }, 10));
    // The list empties when loading ends, so it cannot be used afterwards to see what was loaded;
    // the loader is asked instead.
    EXPECT_TRUE(graphics->GetLoadRequests().empty());
    EXPECT_TRUE(game::AssetLoader::Instance()->IsLoaded("master/enemy"));

    // The number is stored in the first step, before a frame has passed.
    eng::Coroutine refresh = graphics->StartCoroutine(graphics->RefreshRoutine(4));
    EXPECT_EQ(graphics->GetLastRefresh(), 4);
    Frames(1);
    EXPECT_TRUE(refresh.IsFinished());
}

TEST_F(MapGraphicsTest, PrefabsOfAGroupTheRegistryLacksDoNotKeepTheDisplayWaiting) {
    console().Clear();
    eng::Coroutine routine = graphics->StartCoroutine(graphics->LoadRoutine());
    // One error for each of the five default prefabs, logged before StartCoroutine returns. The
    // console was cleared first so that older messages do not count.
    EXPECT_EQ(console().Count(eng::LogType::Error, "no group 'field_hud'"), 5u);
    // Every request has ended in the first step; the count taken there is checked on the next one.
    EXPECT_FALSE(graphics->IsReady()) << "counted done in the first step, checked in the second";
    // Step one counts, step two finds the count complete and sets ready, step three ends the
    // routine: one frame more than with an empty list.
    Frames(1);
    EXPECT_TRUE(graphics->IsReady());
    EXPECT_FALSE(routine.IsFinished());
    Frames(1);
    EXPECT_TRUE(routine.IsFinished());
}

// The scene root over a display, a camera manager with three cameras and a recording owner.
class MapGraphicsSceneRootTest : public MapGraphicsTest {
protected:
    MapGraphicsSceneRootTest() {
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        // Three cameras, because the root takes entry 2 for its canvas; a shorter list would not
        // have it.
        for (int i = 0; i < 3; ++i)
            cameras->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
        uiCamera = cameras->cameras[2].get();
        owner = eng::GameObject::Create("Owner")->AddComponent<RecordingMainOwner>();
        root = eng::GameObject::Create("MapGraphicsScene")->AddComponent<game::MapGraphicsSceneRoot>();
        root->canvas = eng::GameObject::CreateUI("Canvas")->AddComponent<eng::Canvas>();
        root->Bind("MapGraphicsScene", owner);
        graphics->prefabList.clear();
    }
    eng::Camera* uiCamera = nullptr;
    RecordingMainOwner* owner = nullptr;
    game::MapGraphicsSceneRoot* root = nullptr;
};

TEST_F(MapGraphicsSceneRootTest, EnteringSetsTheDisplayUpAndQueuesItsLoadThenTheStartOnTheOwner) {
    root->OnSceneEnter();
    EXPECT_TRUE(graphics->IsPresent());
    EXPECT_EQ(root->canvas->worldCamera(), uiCamera) << "the UI camera, entry 2";
    ASSERT_EQ(owner->tasks.size(), 1u);
    game::TaskPtr start = owner->tasks.front();
    // The recording owner keeps the task without running it, so the test starts and updates it
    // itself. The limit of 10 stops a task that never ends from hanging the test.
    start->Start();
    for (int frame = 0; frame < 10 && !start->IsDone(); ++frame)
        start->Update();
    EXPECT_TRUE(start->IsDone());
    EXPECT_TRUE(graphics->IsReady()) << "the display loaded first";
    EXPECT_TRUE(root->IsStarted());

    root->OnSceneLeave();
    EXPECT_FALSE(graphics->IsPresent());
    EXPECT_FALSE(graphics->IsReady());
}

TEST_F(MapGraphicsSceneRootTest, TheDisplayStepsInStates3And11WhileTheOwnerIsActiveOrAbsent) {
    struct Case {
        int state;
        bool ownerActive;
        int steps;
    };
    // The states are tried with the owner active, then state 3 again with it disabled, where the
    // same state gives no step. The update count keeps growing, so the difference is compared.
    for (const Case& c : {Case{3, true, 1}, Case{11, true, 1}, Case{5, true, 0}, Case{3, false, 0}}) {
        owner->set_enabled(c.ownerActive);
        const int before = graphics->GetUpdateCount();
        root->OnStateUpdate(c.state);
        EXPECT_EQ(graphics->GetUpdateCount() - before, c.steps) << "state " << c.state;
    }
    // The last case left the owner disabled. Dropping the reference lets the display step again,
    // so a missing owner is not treated like an inactive one.
    root->ResetRefs();
    const int before = graphics->GetUpdateCount();
    root->UpdateMapGraphics();
    EXPECT_EQ(graphics->GetUpdateCount() - before, 1) << "without an owner";
}

}  // namespace
