/*
 * Runs whole mode changes: LoadScene starts the work, frames pass until the registry is idle, and
 * CompleteLoad makes the new controller current, enters it and activates its scene. The scene
 * roots write their enter and leave calls to a shared journal, which the tests compare line by
 * line and clear when only later calls matter. Other tests cover a scene shared by two modes, the
 * lifetime of the parameters, and the calls that fail because a scene, the job runner or a
 * finished load is absent.
 */
#include "game/system/scenes/SceneRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/SceneManager.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneOnlyController.h"
#include "game/system/scenes/SceneSetControllerA.h"
#include "game/system/scenes/SceneSetControllerC.h"
#include "game/system/scenes/SceneTestSupport.h"

namespace {

using game::ParameterSet;
using game::SceneOnlyController;
using game::SceneSetControllerA;
using game::SceneSetControllerC;
using scene_test::Journal;
using Lines = std::vector<std::string>;

class SceneRegistryTest : public scene_test::SceneFixture {};

TEST_F(SceneRegistryTest, TheFirstModeIsRegisteredEnteredAndMadeTheActiveScene) {
    // Idle says only that no load is pending: at the start the registry is idle and yet has no
    // current controller.
    EXPECT_TRUE(Registry().IsIdle());
    EXPECT_EQ(Registry().GetCurrentController(), nullptr);

    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetInt("mode", 3);
    Registry().LoadScene<SceneOnlyController>(parameters);
    EXPECT_FALSE(Registry().IsIdle());
    ASSERT_TRUE(host.RunUntil([&] { return Registry().IsIdle(); }, 30));
    EXPECT_TRUE(Journal().empty()) << "nothing is entered before CompleteLoad";
    Registry().CompleteLoad();

    auto current = Registry().GetCurrentControllerAs<SceneOnlyController>();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(Registry().GetCurrentName(), "SceneOnly");
    ASSERT_NE(current->GetMainEntry(), nullptr);
    EXPECT_TRUE(current->GetMainEntry()->loaded);
    EXPECT_TRUE(eng::SceneManager::GetActiveScene() == current->GetMainEntry()->scene);
    EXPECT_TRUE(current->GetMainEntry()->root->gameObject()->activeSelf())
        << "the loader delivers roots inactive";
    EXPECT_EQ(Journal(), Lines{"enter SceneOnly"});
    // Compares pointers: the registry holds the caller's own set and not a copy.
    EXPECT_EQ(Registry().GetParameters(), parameters);
    EXPECT_EQ(Registry().GetParameters()->GetInt("mode", 0), 3);
}

TEST_F(SceneRegistryTest, TheOldModeIsDisposedAndUnloadedBeforeTheNewOneEnters) {
    auto a = ChangeTo<SceneSetControllerA>();
    ASSERT_NE(a, nullptr);
    Preload(*a);
    // State 1 shows SetA0 alone, but SetA1 stays loaded, so both must appear among the leave lines
    // below.
    a->ChangeState(1);
    // The scene handles are copied now because the change disposes the old set and empties its
    // entries, after which they can no longer be reached through it.
    const eng::Scene main = a->GetMainEntry()->scene;
    const eng::Scene sub0 = a->FindEntry("SetA0")->scene;
    const eng::Scene sub1 = a->FindEntry("SetA1")->scene;
    Journal().clear();

    auto c = ChangeTo<SceneSetControllerC>();
    ASSERT_NE(c, nullptr);
    // Sub-scenes leave before their main scene, and the new mode enters only after the whole old
    // set has left.
    EXPECT_EQ(Journal(), (Lines{"leave SetA0", "leave SetA1", "leave SetA", "enter SetC"}));
    EXPECT_EQ(Registry().GetCurrentController(), c);
    EXPECT_EQ(a->GetMainEntry(), nullptr);
    EXPECT_EQ(a->EntryCount(), 0u);
    EXPECT_EQ(a->CurrentState(), 0) << "a disposed set has no state machine left";
    // A disposed set throws InvalidOperationException, whereas a live one answers an unknown state
    // with KeyNotFoundException.
    EXPECT_THROW(a->ChangeState(1), eng::InvalidOperationException);

    // Unloading may still be going on when the change is complete, so it gets up to 10 frames.
    ASSERT_TRUE(host.RunUntil([&] { return !main.isLoaded() && !sub0.isLoaded() && !sub1.isLoaded(); }, 10));
    EXPECT_FALSE(loader->IsLoadedByName("scene", "SetA"));
    EXPECT_TRUE(c->GetMainEntry()->scene.isLoaded());
    EXPECT_TRUE(eng::SceneManager::GetActiveScene() == c->GetMainEntry()->scene);
}

TEST_F(SceneRegistryTest, ReloadingTheCurrentModeKeepsTheSceneBothShare) {
    auto first = ChangeTo<SceneOnlyController>();
    auto second = ChangeTo<SceneOnlyController>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Registry().GetCurrentController(), second);
    EXPECT_EQ(Journal(), (Lines{"enter SceneOnly", "leave SceneOnly", "enter SceneOnly"}));
    // Leaves the old mode's unload time to run. Both controllers name the same scene, so an unload
    // that ignored the second user would take the new mode's root away here.
    Frames(5);
    EXPECT_TRUE(second->GetMainEntry()->scene.isLoaded());
    EXPECT_TRUE(second->GetMainEntry()->root) << "the new mode's root survives the old mode's unload";
    EXPECT_TRUE(second->GetMainEntry()->root->gameObject()->activeInHierarchy());
}

TEST_F(SceneRegistryTest, ParametersTravelWithOneChangeAndAreClearedByTheNext) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetString("from", "title");
    ChangeTo<SceneOnlyController>(parameters);
    // Old and new parameters are the same object here; clearing the old ones without comparing the
    // two would empty the set just handed in.
    Registry().SetParameters(parameters);
    EXPECT_EQ(parameters->GetString("from"), "title") << "handing the held set in again keeps its content";

    ChangeTo<SceneSetControllerC>();
    EXPECT_EQ(Registry().GetParameters(), nullptr);
    // The clearing reaches the caller's own pointer, so "title" is gone from it too. Code that
    // needs a value after the next change has to copy it first.
    EXPECT_EQ(parameters->GetString("from"), "") << "the set of the previous change was cleared";
}

// Names a scene that the registry does not know, and has no key lists, so the main scene is the
// only thing it can wait for.
class GhostController final : public game::SceneSetController {
public:
    const KeyList* GetKeyList(int) const override { return nullptr; }
    std::string GetSceneGroup() const override { return "scene"; }
    std::string GetSceneName() const override { return "Ghost"; }
};

TEST_F(SceneRegistryTest, AnUnknownSceneKeepsTheRegistryBusyAndALostRunnerThrows) {
    // Cleared so that the count below covers only errors from this load.
    console().Clear();
    Registry().LoadScene<GhostController>();
    EXPECT_GE(console().Count(eng::LogType::Error, "Ghost"), 1u);
    Frames(20);
    // A load that failed stays pending, so waiting for idle alone does not tell a caller about the
    // failure; the logged error does.
    EXPECT_FALSE(Registry().IsIdle());

    // Removes the runner within this call, so the very next registry calls already meet its
    // absence.
    eng::Object::DestroyImmediate(eng::GameObject::Find(game::SteppedJobRunner::kObjectName));
    EXPECT_THROW(Registry().IsIdle(), eng::InvalidOperationException);
    EXPECT_THROW(Registry().LoadScene<SceneOnlyController>(), eng::InvalidOperationException);
}

TEST_F(SceneRegistryTest, CompleteLoadWithoutAFinishedLoadFails) {
    ChangeTo<SceneOnlyController>();
    // ChangeTo has already completed its load, so this second call finds no finished one to take
    // over.
    EXPECT_THROW(Registry().CompleteLoad(), eng::ArgumentException);
}

}  // namespace
