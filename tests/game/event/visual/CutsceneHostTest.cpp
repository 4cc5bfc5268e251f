/*
 * Tests the cut-scene host from loading to termination, with stages made by prefab functions. The
 * fixture fills a new object registry, registers the prefabs and only then creates the host, whose
 * loads and routines advance as the tests run frames. A test shapes the next stage through the
 * shared g_stage, calls the host, runs frames and reads its public state, such as stageObjects and
 * currentStage. A second fixture adds a ready host and a UI camera for the choice popup. Several
 * tests pin exact frame counts, so timing changes in the host show up here.
 */
#include "game/event/visual/CutsceneHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/event/visual/CutsceneStages.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/ui/message/ChoiceListPresenter.h"
#include "game/ui/message/ChoiceWindowFixture.h"

namespace {

using game::CutsceneHost;

// Counts the activations of a stage.
class EnableCounter : public eng::MonoBehaviour {
public:
    void OnEnable() override { ++enables; }
    // Static, so a test can read the count without holding the stage; it outlives a test, hence
    // the reset in the fixture's constructor.
    static inline int enables = 0;
};

// What the next stage built has: a camera, a timeline that plays on awake.
struct StageKind {
    bool camera = true;
    bool director = true;
    bool playOnAwake = true;
};
// Read when a stage is built, not when its prefab is registered, so a test has to set it before it
// starts the load.
StageKind g_stage;

// A stage prefab: a first child without a camera, a second with one, an animator on the root, a one-second
// timeline.
void BuildStage(eng::GameObject* root) {
    root->AddComponent<eng::Animator>();
    root->AddComponent<EnableCounter>();
    if (g_stage.director) {
        auto* director = root->AddComponent<eng::PlayableDirector>();
        director->duration = 1.0;
        director->playOnAwake = g_stage.playOnAwake;
    }
    // The child without a camera comes first, so a search that simply took the first child would
    // be caught.
    for (const char* name : {"Props", "StageCamera"}) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->transform()->SetParent(root->transform(), false);
        // Without the camera flag the child is still made, so the "has no camera" case turns on
        // the missing component and not on a missing child.
        if (std::string(name) == "StageCamera" && g_stage.camera)
            child->AddComponent<eng::Camera>();
    }
}

class CutsceneHostTest : public ChoiceWindowFixture {
protected:
    // The order matters: the old registry is read while the new one is filled, the swap follows,
    // and the host comes last because its loads look names up in the new one.
    CutsceneHostTest() {
        SetUpWindows();
        EXPECT_TRUE(ViewsMade());
        // The sample's registry with the stage groups beside it: 100 and 203 have prefabs, 101 names an
        // address nothing can load.
        auto store = std::make_unique<game::RegistryStore>();
        // SetStore replaces the whole registry, so the groups that have nothing to do with
        // cut-scenes are carried over by hand.
        for (const std::string& group : game::ObjectRegistry::Instance().GetGroupNames()) {
            if (group.starts_with("cutscene_"))
                continue;  // the sample's stages give way to the ones made here
            game::RegistryGroup& copy = store->AddGroup(group);
            for (const auto& [name, address] : game::ObjectRegistry::Instance().GetGroup(group)->entries())
                copy.Add(name, address);
        }
        game::RegistryGroup& first = store->AddGroup("cutscene_1");
        // 102 is left out on purpose: the host knows the id but finds no entry for it, which is a
        // different failure from 101, whose entry leads nowhere.
        first.Add("stage_100", "cutscene/stage_100");
        first.Add("stage_101", "cutscene/missing");
        game::RegistryGroup& second = store->AddGroup("cutscene_2");
        second.Add("stage_203", "cutscene/stage_203");
        second.Add(CutsceneHost::kScreenName, "cutscene/screen");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        eng::PrefabCatalog::Register("cutscene/stage_100", BuildStage);
        eng::PrefabCatalog::Register("cutscene/stage_203", BuildStage);
        eng::PrefabCatalog::Register("cutscene/screen", cutscene_test::BuildScreen);
        // The loader is reached through one shared instance, so another is made only when there is
        // none yet.
        if (!game::AssetLoader::HasInstance())
            eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        g_stage = StageKind{};
        EnableCounter::enables = 0;
        host_ = CutsceneHost::Create();
    }
    game::AssetLoader& Loader() { return *game::AssetLoader::Instance(); }

    // Not owned: the object lives in the engine and is gone a frame after Terminate, so a test
    // that looks past that point needs an eng::Ref.
    CutsceneHost* host_ = nullptr;
};

// The hundreds digit picks the group, so 203 gives "cutscene_2". Names come from the host's own
// tables and not from the registry: 302 has a name although the fixture registers no third group.
// 303 is one past the end of its table and throws, as do 104 and 207.
TEST_F(CutsceneHostTest, StageIdsNameTheirGroupAndAssetAndIdsOutsideTheTablesThrow) {
    EXPECT_EQ(host_->GetGroupName(203), "cutscene_2");
    EXPECT_EQ(host_->GetAssetName(203), "stage_203");
    EXPECT_EQ(host_->GetAssetName(100), "stage_100");
    EXPECT_EQ(host_->GetAssetName(302), "stage_302");
    for (const int id : {104, 207, 303, 99, 400})
        EXPECT_THROW(host_->GetAssetName(id), eng::IndexOutOfRangeException) << id;
    EXPECT_THROW(host_->GetGroupName(400), eng::IndexOutOfRangeException);
}

TEST_F(CutsceneHostTest, TheMusicFollowsTheConfiguredLanguage) {
    struct Case {
        int language, song, m101, m200, m301;
    };
    // Several languages share a song: 2, 10 and 12 use song 2, and 1, 8, 9 and 11 use song 1. The
    // three ids of a row lie 7 apart, as in 85, 92, 99, but the song number is no offset into
    // them: song 5 has 84 and song 1 has 88.
    for (const Case& c : {Case{2, 2, 85, 92, 99}, Case{10, 2, 85, 92, 99}, Case{12, 2, 85, 92, 99},
                          Case{8, 1, 88, 95, 102}, Case{9, 1, 88, 95, 102}, Case{11, 1, 88, 95, 102},
                          Case{1, 1, 88, 95, 102}, Case{3, 3, 86, 93, 100}, Case{4, 4, 87, 94, 101},
                          Case{5, 5, 84, 91, 98}, Case{6, 6, 90, 97, 104}, Case{7, 7, 89, 96, 103}}) {
        game::ConfigManager::Instance().SetLanguageId(c.language);
        EXPECT_EQ(CutsceneHost::GetSongLanguage(), c.song) << c.language;
        EXPECT_EQ(CutsceneHost::GetMusicId101(), c.m101) << c.language;
        EXPECT_EQ(CutsceneHost::GetMusicId200(), c.m200) << c.language;
        EXPECT_EQ(CutsceneHost::GetMusicId301(), c.m301) << c.language;
    }
}

TEST_F(CutsceneHostTest, TheHostIsReadyOnceBothWindowsAreThereAlsoWhenTheyWereLoadedBefore) {
    ASSERT_TRUE(RunUntil([this] { return host_->IsReady(); }, 60));
    // A second host finds both windows loaded: neither loader calls back, and it is ready all the same.
    CutsceneHost* second = CutsceneHost::Create();
    // The wait is for the screen alone, so that IsReady is checked on its own in the next line and
    // not made true by waiting for it.
    ASSERT_TRUE(RunUntil([second] { return static_cast<bool>(second->screen); }, 10));
    EXPECT_TRUE(second->IsReady());
    EXPECT_FALSE(second->screen->gameObject()->activeSelf()) << "made hidden";
    EXPECT_EQ(second->screen->transform()->parent(), second->transform());
    ASSERT_NE(second->screen->GetRenderTexture(), nullptr) << "set up";
}

TEST_F(CutsceneHostTest, ALoadedStageIsStoredHiddenTwoFramesAfterItsAssetIsLoaded) {
    host_->LoadObject(203);
    // RunUntil stops in the frame that sees the asset loaded. The two empty checks and the count
    // after them then fix the delay: storing the stage a frame earlier or later fails.
    ASSERT_TRUE(RunUntil([this] { return Loader().IsLoadedByName("cutscene_2", "stage_203"); }, 30));
    EXPECT_TRUE(host_->stageObjects.empty());
    Frames(1);
    EXPECT_TRUE(host_->stageObjects.empty());
    Frames(1);
    ASSERT_EQ(host_->stageObjects.count(203), 1u);
    eng::GameObject* stage = host_->stageObjects.at(203).get();
    EXPECT_FALSE(stage->activeSelf());
    EXPECT_EQ(stage->transform()->parent(), host_->transform());
    eng::Camera* camera = CutsceneHost::FindStageCamera(stage);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->name(), "StageCamera") << "the first child with a camera";
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(stage->GetComponent<eng::Animator>()->enabled());
    // "Props" has no camera below it, and the search answers with null instead of throwing, so
    // callers have to check the result.
    EXPECT_EQ(CutsceneHost::FindStageCamera(stage->transform()->GetChild(0)->gameObject()), nullptr);

    EXPECT_TRUE(host_->DestroyObject(203));
    // The first call erased the entry, so destroying the same id twice is an error and not a quiet
    // no-op.
    EXPECT_THROW(host_->DestroyObject(203), eng::KeyNotFoundException);
}

TEST_F(CutsceneHostTest, AStageThatCannotLoadEndsItsLoadWithALineNamingIt) {
    int called = 0;
    // Three ways to fail: 101 is registered at an address that cannot load, 102 has a name but no
    // registry entry, and 150 is outside the tables. The routine handles the last one itself,
    // where GetAssetName would throw. In none of them is the callback run, so a caller cannot use
    // it to learn of a failure.
    host_->StartCoroutine(host_->LoadObjectRoutine(101, 0, 0, [&called] { ++called; }));
    host_->StartCoroutine(host_->LoadObjectRoutine(102, 0, 0, [&called] { ++called; }));
    host_->StartCoroutine(host_->LoadObjectRoutine(150, 0, 0, [&called] { ++called; }));
    Frames(20);
    EXPECT_TRUE(host_->stageObjects.empty());
    EXPECT_EQ(called, 0);
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              "[General] CutsceneHost: stage 101 ('cutscene_1' / "
                              "'stage_101') did not load"),
              1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              "[General] CutsceneHost: stage 102 ('cutscene_1' / "
                              "'stage_102') is not in the registry"),
              1u);
    EXPECT_EQ(
        console().Count(eng::LogType::Warning, "[General] CutsceneHost: stage 150 is not in the catalogue"),
        1u);
}

TEST_F(CutsceneHostTest, AReleasedStageIsDestroyedAfterItsDelayAndUnloadedThirtyFramesLater) {
    host_->LoadObject(100);
    ASSERT_TRUE(RunUntil([this] { return host_->stageObjects.contains(100); }, 30));
    // The Ref is taken before the release, since the map entry goes away, and it turns false once
    // the object is destroyed, which a raw pointer could not show.
    eng::Ref<eng::GameObject> stage = host_->stageObjects.at(100);
    host_->StartCoroutine(host_->ReleaseObjectRoutine(100, 5));
    // With a delay of 5 the stage survives four frames and is gone after the fifth.
    Frames(4);
    EXPECT_TRUE(stage);
    Frames(1);
    EXPECT_FALSE(stage);
    EXPECT_FALSE(host_->stageObjects.contains(100));
    // The unload delay counts from the destruction: one frame short of it the asset is still
    // loaded, and the next frame unloads it.
    Frames(CutsceneHost::kUnloadDelayFrames - 1);
    EXPECT_TRUE(Loader().IsLoadedByName("cutscene_1", "stage_100"));
    Frames(1);
    EXPECT_FALSE(Loader().IsLoadedByName("cutscene_1", "stage_100"));
}

TEST_F(CutsceneHostTest, TheTimerFiresItsCallbackOnceAndStopTimerForgetsIt) {
    int fired = 0;
    host_->StartTimer(0.5f, [&fired] { ++fired; });
    EXPECT_FALSE(host_->timerElapsed);
    Frames(40);
    EXPECT_TRUE(host_->timerElapsed);
    EXPECT_EQ(fired, 1);
    // Firing also clears the callback, which is why it cannot run a second time.
    EXPECT_FALSE(host_->timer->IsSet());
    host_->StartTimer(0.5f, [&fired] { ++fired; });
    host_->StopTimer();
    // The same forty frames that were enough for the first timer pass without a call. The flag was
    // true after the first run, so finding it false also shows that it was reset.
    Frames(40);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host_->timerElapsed);
}

class CutsceneChoiceTest : public CutsceneHostTest {
protected:
    CutsceneChoiceTest() {
        // A choice is run only on a ready host, so the tests of this fixture need not wait for the
        // windows themselves.
        EXPECT_TRUE(RunUntil([this] { return host_->IsReady(); }, 60));
        // The window list is placed through the UI camera.
        auto* camera = eng::GameObject::Create("UiCamera")->AddComponent<eng::Camera>();
        game::SceneRootHooks::Current().camera = [camera](std::int32_t entry) {
            return entry == game::SceneRootHooks::kUiCameraEntry ? camera : nullptr;
        };
    }
    // Runs the choice, stepping the windows, until it ends or the frames run out; whether it ended.
    bool RunChoice(float timeout, int frames, const std::function<void()>& during = nullptr) {
        bool ended = false;
        // The coroutine takes what it needs as parameters, which are copied into its frame;
        // captures would stay in the closure object. The yield waits for the whole choice routine,
        // so the flag is set only after the choice has ended.
        auto wrapper = [](CutsceneHost* h, float t, bool* done) -> eng::Routine {
            co_yield h->ChoiceRoutine("", {"yes", "no"}, t, true);
            *done = true;
        };
        host_->StartCoroutine(wrapper(host_, timeout, &ended));
        // The end is checked before each step, but the callback still runs after the step in which
        // the choice ended.
        for (int i = 0; i < frames && !ended; ++i) {
            Step();
            if (during)
                during();
        }
        return ended;
    }
};

TEST_F(CutsceneChoiceTest, AnAnswerTakesItsOptionAndAChoiceStillOpenAtItsTimeoutTakesTheCursor) {
    // Answered: the decided index picks the option.
    int frame = 0;
    EXPECT_TRUE(RunChoice(0.0f, 120, [&] {
        // Selecting only moves the cursor; the decision is queued and takes effect in the step
        // after. Index 1 of {"yes", "no"} is "no".
        if (++frame == 5) {
            Panel(list->windowList()).Select(1);
            DecideInNextStep();
        }
    }));
    EXPECT_EQ(host_->choiceResult, "no");
    EXPECT_FALSE(host_->timer->IsSet()) << "timeout 0 starts no timer";

    // Not answered: at the timeout the option under the cursor is taken and the popup closes.
    frame = 0;
    // Here the cursor moves without a decision, so the choice stays open until its half second is
    // over and then takes index 1.
    EXPECT_TRUE(RunChoice(0.5f, 120, [&] {
        if (++frame == 3)
            Panel(list->windowList()).Select(1);
    }));
    EXPECT_EQ(host_->choiceResult, "no");
    EXPECT_TRUE(host_->timerElapsed);
    Step(2);
    EXPECT_FALSE(game::ChoiceListPresenter::Instance().IsShown());
}

TEST_F(CutsceneHostTest, Sequence100PlaysItsTimelineOnTheScreenAndEndsFinished) {
    host_->Play(102);
    EXPECT_FALSE(host_->IsBusy()) << "102 names no sequence";
    host_->LoadObject(100);
    // The stage may still be loading when Play is called; the sequence takes it up once it has
    // arrived.
    host_->Play(100);
    EXPECT_TRUE(host_->IsBusy());
    host_->Play(100);  // ignored while the first runs
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(host_->currentStage); }, 60));
    // Kept because the checks after the end still read the stage: the sequence hides it but does
    // not destroy it, so it stays in stageObjects.
    eng::GameObject* stage = host_->currentStage.get();
    EXPECT_TRUE(stage->activeSelf());
    EXPECT_TRUE(host_->screen->gameObject()->activeSelf());
    eng::Camera* camera = CutsceneHost::FindStageCamera(stage);
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->targetTexture(), host_->screen->GetRenderTexture());
    EXPECT_TRUE(host_->IsBusy());
    EXPECT_FALSE(host_->IsFinished());

    ASSERT_TRUE(RunUntil([this] { return !host_->IsBusy(); }, 90));
    EXPECT_TRUE(host_->IsFinished());
    EXPECT_FALSE(stage->activeSelf());
    EXPECT_FALSE(host_->screen->gameObject()->activeSelf());
    // The camera is detached from the screen's texture at the end, so the stage keeps no link to
    // it while hidden.
    EXPECT_EQ(camera->targetTexture(), nullptr);
}

TEST_F(CutsceneHostTest, ATimelineNotPlayingWhenItsStageIsShownEndsTheSequenceInThatFrame) {
    // The end of the sequence is read from the timeline no longer playing, so one that never
    // started counts as over, and the host still reports it as finished.
    g_stage.playOnAwake = false;
    host_->LoadObject(100);
    host_->Play(100);
    ASSERT_TRUE(RunUntil([this] { return !host_->IsBusy(); }, 60));
    EXPECT_TRUE(host_->IsFinished());
    // The prefab is built active and then hidden by the host, so OnEnable runs once at the build
    // and once more when the sequence shows it.
    EXPECT_EQ(EnableCounter::enables, 2) << "made, then shown";
}

TEST_F(CutsceneHostTest, ASequenceWhoseStageCannotComeEndsNotFinishedNamingTheStage) {
    struct Case {
        StageKind stage;
        bool load;
        std::string line;
    };
    // The braces follow StageKind's order of camera, director, playOnAwake, so {false, true, true}
    // is a stage lacking only its camera.
    for (const Case& c : {Case{{}, false, "stage 100 is not loaded"},
                          Case{{false, true, true}, true, "stage 100 has no camera"},
                          Case{{true, false, true}, true, "stage 100 has no timeline"}}) {
        g_stage = c.stage;
        CutsceneHost* host = CutsceneHost::Create();
        if (c.load)
            host->LoadObject(100);
        host->Play(100);
        EXPECT_TRUE(RunUntil([host] { return !host->IsBusy(); }, 60)) << c.line;
        EXPECT_FALSE(host->IsFinished()) << c.line;
        EXPECT_FALSE(host->screen->gameObject()->activeSelf()) << c.line;
        EXPECT_EQ(console().Count(eng::LogType::Error, "CutsceneHost: the cut-scene ends early: " + c.line),
                  1u);
        // Clears this case's host and stage, so that the next case builds its stage anew from the
        // changed g_stage.
        host->Terminate();
        Frames(1);
    }
    // A screen that cannot load ends the sequence as well.
    game::ObjectRegistry::Instance().SetStore([] {
        auto store = std::make_unique<game::RegistryStore>();
        store->AddGroup("cutscene_2").Add(CutsceneHost::kScreenName, "cutscene/no_screen");
        return store;
    }());
    // No prefab is registered at the screen's new address. The stage is not loaded either, yet the
    // error logged is the one about the screen.
    CutsceneHost* host = CutsceneHost::Create();
    host->Play(100);
    EXPECT_TRUE(RunUntil([host] { return !host->IsBusy(); }, 60));
    EXPECT_EQ(console().Count(eng::LogType::Error, "the cut-scene screen did not load"), 1u);
}

TEST_F(CutsceneHostTest, TerminateReleasesTheStagesAndTheHostAndASecondCallDoesNothing) {
    host_->LoadObject(100);
    ASSERT_TRUE(RunUntil([this] { return host_->stageObjects.contains(100); }, 30));
    eng::Ref<eng::GameObject> stage = host_->stageObjects.at(100);
    ASSERT_TRUE(RunUntil([this] { return host_->IsReady(); }, 60));
    eng::Ref<eng::RenderTexture> texture(host_->screen->GetRenderTexture());
    eng::Ref<CutsceneHost> self(host_);
    host_->Terminate();
    // Both assets are unloaded within the call, without the delay that a normal release keeps.
    EXPECT_FALSE(Loader().IsLoadedByName("cutscene_2", CutsceneHost::kScreenName));
    EXPECT_FALSE(Loader().IsLoadedByName("cutscene_1", "stage_100"));
    EXPECT_TRUE(host_->stageObjects.empty());
    // The second call has to come before the next frame, while host_ still points to a living
    // object.
    host_->Terminate();
    Frames(1);
    EXPECT_FALSE(stage);
    EXPECT_FALSE(self);
    EXPECT_FALSE(texture);
}

}  // namespace
