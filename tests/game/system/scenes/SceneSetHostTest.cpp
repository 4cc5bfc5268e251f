/*
 * Exercises a set host placed on a plain game object, without loading a scene for it. The ready
 * mask works from the names the test assigns, and queued tasks run as frames are stepped. State
 * changes go further: they reach the set that is current in the registry, so that test has to load
 * one first.
 */
#include "game/system/scenes/SceneSetHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneTestSupport.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace {

using game::SceneSetHost;

class SceneSetHostTest : public scene_test::SceneFixture {
protected:
    SceneSetHost* MakeHost(std::vector<std::string> names) {
        auto* made = eng::GameObject::Create("SetHost")->AddComponent<SceneSetHost>();
        // The order matters: a name's position in this list is the number of its ready bit.
        made->sceneNames = std::move(names);
        return made;
    }
};

TEST_F(SceneSetHostTest, ReadyBitsFollowTheSetsSceneNamesAndANameOutsideTheSetChangesNothing) {
    SceneSetHost* set = MakeHost({"SetA0", "SetA1"});
    EXPECT_TRUE(set->IsMainRoot());
    EXPECT_TRUE(set->MarkSceneReady("SetA1"));
    // "SetA1" is at index 1, so its bit is 1 << 1 = 0b10; bit 0 for "SetA0" is still clear.
    EXPECT_EQ(set->GetReadyMask(), 0b10u);
    EXPECT_FALSE(set->AreAllScenesReady());
    EXPECT_FALSE(set->MarkSceneReady("SetB0"));
    EXPECT_FALSE(set->MarkSceneReady(""));
    EXPECT_EQ(set->GetReadyMask(), 0b10u);
    EXPECT_TRUE(set->MarkSceneReady("SetA0"));
    EXPECT_TRUE(set->AreAllScenesReady());
    EXPECT_TRUE(set->IsSceneReady("SetA0"));
    EXPECT_FALSE(set->IsSceneReady("SetB0"));
}

TEST_F(SceneSetHostTest, AQueuedTaskStartsOnTheHostsNextUpdate) {
    SceneSetHost* set = MakeHost({});
    int runs = 0;
    set->EnqueueTask(game::ActionTask::Create([&runs] {
        ++runs;
        return true;
    }));
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(3);
    EXPECT_EQ(runs, 1) << "an action that answers true runs once";
}

TEST_F(SceneSetHostTest, AStateChangeKeepsItsParametersAndGoesToTheCurrentSet) {
    SceneSetHost* set = MakeHost({"SetA0", "SetA1"});
    EXPECT_THROW(set->ChangeSetState(1), eng::NullReferenceException) << "no set is current yet";

    auto a = ChangeTo<game::SceneSetControllerA>();
    auto parameters = game::ParameterSet::CreateWithId(7);
    set->ChangeSetState(2, parameters);
    EXPECT_EQ(a->CurrentState(), 2);
    EXPECT_EQ(set->GetParameters(), parameters);
    // The current set has no state 9, and its lookup error passes through the host to the caller.
    EXPECT_THROW(set->ChangeSetState(9), eng::KeyNotFoundException);
}

}  // namespace
