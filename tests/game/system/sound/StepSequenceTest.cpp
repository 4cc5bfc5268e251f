/*
 * Tests sequences that run their steps over frames on an owner component, the scene and asset
 * loads built on them, and the asset facade's bookkeeping. Each step's answer decides what
 * follows: 0 goes on to the next step in the same frame, 1 goes on a frame later, and 2 repeats
 * the step in the next frame. Time moves only when a test runs frames, so exact frame numbers and
 * call counts can be expected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/system/assets/AssetOperationCount.h"
#include "game/system/assets/AssetSystemFacade.h"
#include "game/system/sound/AssetLoadSequence.h"
#include "game/system/sound/SceneLoadSequence.h"
#include "game/system/sound/StepSequence.h"
#include "support/EngineTest.h"

namespace {

using game::StepSequence;

class Owner final : public eng::MonoBehaviour {};

// Steps from a script of answers; records the frame of every call.
class ScriptedSequence final : public StepSequence {
public:
    // Setup sizes the calls and adds the steps from answers_, so it runs in the body, after the
    // members are built. The steps capture this, so the object must stay where it was created.
    explicit ScriptedSequence(std::vector<std::vector<std::int32_t>> answers) : answers_(std::move(answers)) {
        Setup();
    }
    std::vector<std::vector<int>> calls;
    int finished = 0;
    int stopped = 0;

protected:
    void Setup() override {
        calls.resize(answers_.size());
        for (std::size_t i = 0; i < answers_.size(); ++i)
            AddStep([this, i] {
                calls[i].push_back(eng::Time::frameCount());
                const auto& script = answers_[i];
                // The call is recorded first, so call 1 reads entry 0. Past the end the last
                // answer repeats: {2, 2, 0} gives 2, 2, 0, 0, and {2} repeats forever. A script
                // must hold at least one answer.
                return script[std::min(calls[i].size(), script.size()) - 1];
            });
    }
    void OnFinished() override { ++finished; }
    void OnStopped() override { ++stopped; }

private:
    std::vector<std::vector<std::int32_t>> answers_;
};

class StepSequenceTest : public EngineTest {
protected:
    Owner* owner = eng::GameObject::Create("Owner")->AddComponent<Owner>();
};

TEST_F(StepSequenceTest, StepsRunByTheirAnswers) {
    ScriptedSequence empty({});
    ASSERT_TRUE(empty.Start(owner));
    EXPECT_TRUE(empty.IsDone());  // on its first resume
    EXPECT_EQ(empty.finished, 1);

    ScriptedSequence sameFrame({{0}, {0}, {0}});
    sameFrame.Start(owner);
    // All three steps ran inside Start, in frame 0, yet the sequence counts as done only after a
    // further frame.
    EXPECT_EQ(sameFrame.calls, (std::vector<std::vector<int>>{{0}, {0}, {0}}));
    EXPECT_FALSE(sameFrame.IsDone());
    Frames(1);
    EXPECT_TRUE(sameFrame.IsDone());

    ScriptedSequence frameApart({{1}, {1}});
    frameApart.Start(owner);
    Frames(1);
    // Started in frame 1, after the single frame run above; the answer 1 puts the second step in
    // frame 2.
    EXPECT_EQ(frameApart.calls, (std::vector<std::vector<int>>{{1}, {2}}));

    ScriptedSequence retried(std::vector<std::vector<std::int32_t>>{{2, 2, 0}});
    retried.Start(owner);
    Frames(3);
    EXPECT_EQ(retried.calls[0], (std::vector<int>{2, 3, 4}));
    Frames(1);
    EXPECT_TRUE(retried.IsDone());
    // The extra frame must not call OnFinished again.
    EXPECT_EQ(retried.finished, 1);
}

TEST_F(StepSequenceTest, AStoppedSequenceNeverFinishesAndWithoutAnOwnerNothingStarts) {
    ScriptedSequence waiting(std::vector<std::vector<std::int32_t>>{{2}});
    EXPECT_FALSE(waiting.Start(nullptr));
    EXPECT_EQ(waiting.runState, StepSequence::kIdle);
    waiting.Start(owner);
    Frames(2);
    waiting.Stop(owner);
    Frames(3);
    // One call inside Start and one for each of the 2 frames before Stop; the 3 frames after it
    // add none.
    EXPECT_EQ(waiting.calls[0].size(), 3u);
    EXPECT_EQ(waiting.stopped, 1);
    EXPECT_EQ(waiting.finished, 0);
    EXPECT_FALSE(waiting.IsDone());
}

TEST_F(StepSequenceTest, AnAdditiveSceneComesInHiddenAndAssetLoadsWaitForTheirOperation) {
    // The builder runs when the scene loads and gives it one root object, which the sequence must
    // leave inactive.
    eng::SceneCatalog::Register("Extra", [](eng::Scene) { eng::GameObject::Create("ExtraRoot"); });
    game::SceneLoadSequence scene;
    scene.Set("Extra", game::AssetSystemFacade::LoadSceneAdditive("Extra"));
    scene.Start(owner);
    ASSERT_TRUE(host.RunUntil([&] { return scene.IsDone(); }, 10));
    const eng::Scene loaded = eng::SceneManager::GetSceneByName("Extra");
    ASSERT_TRUE(loaded.isLoaded());
    ASSERT_EQ(loaded.GetRootGameObjects().size(), 1u);
    EXPECT_FALSE(loaded.GetRootGameObjects()[0]->activeSelf());

    // Once released, a handle is outdated and counts as done.
    const game::AssetOperationHandle handle = scene.GetHandle();
    game::AssetSystemFacade::UnloadScene(handle);
    EXPECT_FALSE(handle.IsValid());
    // Without this answer, a sequence whose handle was released would wait forever.
    EXPECT_EQ(scene.WaitLoadDone(), StepSequence::kNext);

    game::AssetLoadSequence asset;
    asset.Set("registry", game::AssetSystemFacade::LoadAsync("registry"));
    // Asked directly before any frame has run, so the load is still pending and the step wants
    // repeating.
    EXPECT_EQ(asset.WaitLoadDone(), StepSequence::kAgain);
    asset.Start(owner);
    ASSERT_TRUE(host.RunUntil([&] { return asset.IsDone(); }, 10));
    auto load = std::dynamic_pointer_cast<eng::AssetLoadHandle>(asset.GetHandle().operation);
    ASSERT_NE(load->result.get(), nullptr);
    game::AssetSystemFacade::Release(static_cast<eng::TextAsset*>(load->result.get()));
    // The release must balance the one load, leaving no reference behind.
    EXPECT_EQ(eng::Addressables::ReferenceCount("registry"), 0);
}

// Every load hands out a versioned operation; the facade's list of them must not grow by one per load for
// the whole session, and the prune must not outdate a handle still held.
TEST_F(StepSequenceTest, TheFacadeForgetsOperationsNoHandleHoldsAnyMore) {
    const auto loadAndRelease = [&] {
        // The handle and the cast operation are locals, so nothing in the test holds this
        // operation once the lambda returns.
        game::AssetOperationHandle handle = game::AssetSystemFacade::LoadAsync("registry");
        EXPECT_TRUE(host.RunUntil([&] { return handle.operation->isDone(); }, 10));
        auto load = std::dynamic_pointer_cast<eng::AssetLoadHandle>(handle.operation);
        ASSERT_NE(load->result.get(), nullptr);
        game::AssetSystemFacade::Release(static_cast<eng::TextAsset*>(load->result.get()));
    };
    const game::AssetOperationHandle held = game::AssetSystemFacade::LoadAsync("registry");
    ASSERT_TRUE(host.RunUntil([&] { return held.operation->isDone(); }, 10));
    // One round before the baseline lets the list settle, so tracked already includes whatever a
    // finished load leaves behind.
    loadAndRelease();
    const std::size_t tracked = game::TrackedAssetOperationCount();
    for (int load = 0; load < 20; ++load)
        loadAndRelease();
    // If finished operations were kept, the count would be up to 20 higher here.
    EXPECT_EQ(game::TrackedAssetOperationCount(), tracked);
    EXPECT_TRUE(held.IsValid());
}

TEST_F(StepSequenceTest, InitialisationHandlersAreSubscriptions) {
    int calls = 0;
    auto handler = std::make_shared<game::AssetSystemFacade::InitializedHandler>(
        [&calls](const game::AssetOperationHandle&) { ++calls; });
    game::AssetSystemFacade::AddInitializedHandler(handler);
    game::AssetSystemFacade::AddInitializedHandler(handler);
    // Added twice and removed once, one subscription remains. A count of 0 would mean that removal
    // took both, 2 that it took none.
    game::AssetSystemFacade::RemoveInitializedHandler(handler);
    Frames(2);
    EXPECT_EQ(calls, 1);
    // A handler added after the initialisation completed is called at once.
    game::AssetSystemFacade::AddInitializedHandler(handler);
    EXPECT_EQ(calls, 2);

    // After a reset, the next handler starts a new initialisation.
    game::AssetSystemFacade::ResetCatalogues();
    game::AssetSystemFacade::AddInitializedHandler(handler);
    // Still 2: the reset undid the completed state, so this handler has to wait for the new
    // initialisation.
    EXPECT_EQ(calls, 2);
    Frames(2);
    // Only the newly added subscription fires; the earlier ones have been used up, or the count
    // would be higher.
    EXPECT_EQ(calls, 3);
}

}  // namespace
