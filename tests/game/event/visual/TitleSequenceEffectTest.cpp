/*
 * Drives the title sequence effect through its run, its idle wait and its two ends: broken off by
 * the owner, which leads back to the title music and the wait, or played out, which leads through
 * an end fade to main scene state 14. Two clocks matter: once the music plays, the run's elapsed
 * time follows the wall clock, which is fixed here and moved with ClockAt, while the covers, the
 * end fade and the wait timer advance with frames. SequenceOwner gives the effect its answers and
 * records what it is told. The last tests cover the launcher that loads the prefab and shows the
 * effect under an owner.
 */
#include "game/event/visual/TitleSequenceEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/curves/PausableTimer.h"
#include "game/event/manager/EventManager.h"
#include "game/event/visual/ITitleSequenceOwner.h"
#include "game/event/visual/SequenceEndFade.h"
#include "game/event/visual/TimedGate.h"
#include "game/event/visual/TitleSequenceLauncher.h"
#include "game/field/events/IEventListener.h"
#include "game/state/script/ScriptException.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/sound/SoundTestSupport.h"
#include "game/ui/facades/SceneUiFacade.h"
#include "game/ui/managers/SceneUiSingleton.h"

namespace {

using game::TitleSequenceEffect;

// An owner that answers as the test sets it and counts what it is told.
class SequenceOwner final : public game::ITitleSequenceOwner {
public:
    eng::Transform* GetParent() override { return parent; }
    bool KeepPlaying() override { return keepPlaying; }
    bool StartIdle() override { return startIdle; }
    void SetEnding(bool value) override { ending = value; }
    bool IsPaused() override { return paused; }
    // As the title does: the run that the owner ended is over, and the wait may run again.
    void OnRunInterrupted() override {
        ++interrupted;
        keepPlaying = true;
    }
    void SetWaiting(bool value) override { waiting = value; }
    void SetSequenceShown(bool value) override { shown = value; }
    void OnSequenceCompleted() override { ++completed; }

    eng::Transform* parent = nullptr;
    bool keepPlaying = true;
    bool startIdle = false;
    bool paused = false;
    bool ending = false;
    bool waiting = false;
    bool shown = false;
    int interrupted = 0;
    int completed = 0;
};

// A main scene that records the states it is asked for.
class TitleRecordingScene final : public game::MainSceneOwner {
public:
    void ChangeMainSceneState(int state, std::shared_ptr<game::ParameterSet>) override {
        // The list keeps every request, so a test can tell a single change from a repeated one,
        // and the new state is the current one at once.
        states.push_back(state);
        current = state;
    }
    std::shared_ptr<game::ParameterSet> GetStateParameters() const override { return nullptr; }
    void EnqueueTask(game::TaskPtr) override {}
    bool RequestScene(const std::string&) override { return true; }
    int CurrentMainSceneState() const override { return current; }
    std::vector<int> states;
    // Starts at a state other than 14, so that the end fade has something to change.
    int current = 3;
};

// StartEvent takes a listener, but the tests judge by the event manager's own state, so nothing is
// recorded here.
class NoListener final : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override {}
    void OnError(const game::ScriptException&) override {}
    void OnWarning(const game::ScriptWarningException&) override {}
};

// The sample's sound manager, the screen fader and the effect's own prefab tree, with the wall clock fixed.
class TitleSequenceEffectTest : public SoundTest {
protected:
    TitleSequenceEffectTest() {
        // Fixed before anything starts, so that the run's time moves only where a test calls
        // ClockAt.
        eng::SystemClock::SetFixedNow(kStart);
        StartSound();
        eng::GameObject* cover = eng::GameObject::CreateUI("ScreenCover");
        fader = cover->AddComponent<game::UiFader>();
        fader->graphic = cover->AddComponent<eng::Image>();
        fader->Init();
        owner.parent = eng::GameObject::Create("TitleMenu")->transform();
    }
    ~TitleSequenceEffectTest() override {
        // The current main scene and the fixed clock are global and would carry over into the next
        // test.
        game::MainSceneOwner::SetCurrent(nullptr, nullptr);
        eng::SystemClock::ClearFixedNow();
    }

    static constexpr std::int64_t kStart = eng::SystemClock::TicksPerDay * 739000;
    static void ClockAt(double seconds) {
        // The clock counts 10,000,000 ticks a second. The time is set from kStart and not added to
        // the last one, so ClockAt(4.0) after ClockAt(30.0) would go back to 4 s.
        eng::SystemClock::SetFixedNow(kStart + static_cast<std::int64_t>(seconds * 1e7));
    }
    TitleSequenceEffect* Make() {
        // The object is put under the owner's parent before Begin hands over the owner. No frame
        // has run yet on return, so the effect's Start is still to come in the next one.
        eng::GameObject* root = eng::GameObject::Create("TitleSequence");
        root->transform()->SetParent(owner.parent, false);
        TitleSequenceEffect::BuildPrefab(root);
        effect = root->GetComponent<TitleSequenceEffect>();
        effect->Begin(&owner);
        return effect;
    }
    // A run started and its music playing, at wall-clock time `at`.
    void StartRun(double at = 0.0) {
        // musicState is 1 after the music is asked for and 0 once it plays. The elapsed time
        // counts from that moment, so the clock is set before the wait: with at = 0, a later
        // ClockAt(30.0) gives an elapsed time of 30 s.
        Make();
        ClockAt(at);
        ASSERT_TRUE(Until([&] { return effect->musicState == 0; }, 120));
    }

    eng::Material* MaterialOf(int index) const { return effect->materials[index].get(); }
    float PlayStartOfLastMusic() {
        float start = -1.0f;
        // Later matches overwrite earlier ones, so the newest play call wins; its third argument
        // is the start in seconds. Without such a call the result is -1, which no cue uses.
        for (const auto& call : fake().calls())
            if (call.function == "vornSoundPlay" && call.args.size() >= 3)
                start = static_cast<float>(call.args[2]);
        return start;
    }
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    // A run played past its end into the end fade, with the main event script running and the screen
    // revealed again; the fade has just been signalled.
    void PlayIntoEndFade(TitleRecordingScene& scene) {
        // The main scene, the event manager and the scene UI exist before the run starts, since
        // the end fade that follows it depends on all three.
        eng::GameObject* sceneObject = eng::GameObject::Create("MainScene");
        game::MainSceneOwner::SetCurrent(&scene, sceneObject->transform());
        events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        eng::GameObject::Create("SceneUi")->AddComponent<game::SceneUiSingleton>();
        StartRun();
        ClockAt(72.0);
        Frames(2);
        EXPECT_FALSE(effect->ended) << "72 s is not yet the end";
        // The end lies between 72.0 and 72.3 s. Completion is reported some frames after it, hence
        // the wait.
        ClockAt(72.3);
        ASSERT_TRUE(Until([&] { return owner.completed == 1; }, 120));
        EXPECT_EQ(owner.interrupted, 0);
        // An interrupted run makes no gate at all, so the gate with one child in its slot shows
        // that the run was played out.
        ASSERT_NE(game::TimedGate::Instance()->Slot(), nullptr);
        ASSERT_EQ(game::TimedGate::Instance()->Slot()->childCount(), 1);
        auto* endFade = game::TimedGate::Instance()
                            ->Slot()
                            ->GetChild(0)
                            ->gameObject()
                            ->GetComponent<game::SequenceEndFade>();
        ASSERT_NE(endFade, nullptr);

        // It waits for the main event script, then for the scene UI's signal.
        Frames(30);
        EXPECT_FALSE(endFade->registered);
        // The 100 s wait keeps the main event script running for the rest of the test, which is
        // far shorter.
        ASSERT_TRUE(events->StartEvent(
            R"({"Instructions": [{"Command": "WaitSeconds", "ContextKind": 1, "Operands": {"Floats": [100]}}]})",
            &listener, false));
        Frames(2);
        EXPECT_TRUE(endFade->registered);
        EXPECT_FALSE(endFade->IsFading());
        // The cover is cleared before the end fade's time is up, so that a covered screen later on
        // can only come from the end fade.
        fader->CrossFade(0.0f);
        // The signal starts the fade within the call, without a frame. The 100 frames after it use
        // up about 1.67 s of its 2 s, so the calling test takes over with the fade still running.
        game::SceneUiFacade::Instance().Signal();
        EXPECT_TRUE(endFade->IsFading());
        Frames(100);
        ASSERT_TRUE(fader->IsTransparent());
    }

public:
    // Public so that the free function ShowThrice can step frames through the fixture.
    bool RunUntil(const std::function<bool()>& done, int max = 30) { return Until(done, max); }

protected:
    SequenceOwner owner;
    NoListener listener;
    game::UiFader* fader = nullptr;
    TitleSequenceEffect* effect = nullptr;
    game::EventManager* events = nullptr;
};

TEST_F(TitleSequenceEffectTest, TheElapsedTimeWaitsForMusic105AndThenFollowsTheWallClock) {
    Make();
    Frames(1);  // Start: the run asks for its music
    EXPECT_TRUE(owner.shown);
    EXPECT_EQ(effect->musicState, 1);
    // These 30 s pass before the music is ready and are dropped: the run counts from 30, so the
    // clock at 35 gives an elapsed time of 5.
    ClockAt(30.0);
    Frames(1);
    EXPECT_FLOAT_EQ(effect->elapsed, 0.0f) << "no time passes before the music is ready";
    ASSERT_TRUE(Until([&] { return effect->musicState == 0; }, 120));
    EXPECT_EQ(manager->GetMusicChannelSoundId(TitleSequenceEffect::kMusicChannel),
              TitleSequenceEffect::kMusicId);
    ClockAt(35.0);
    Frames(1);
    EXPECT_NEAR(effect->elapsed, 5.0f, 1e-3f) << "counted from the moment the music began";
    Frames(10);
    EXPECT_NEAR(effect->elapsed, 5.0f, 1e-3f) << "frames alone do not move it";
}

TEST_F(TitleSequenceEffectTest, TheSeekSliderRestartsTheMusicThereAndEveryCueJumps) {
    StartRun();
    // Shapes by elapsed time, read off the parts: (time, band A alpha, band A height, riser height).
    struct Cue {
        float seconds;
        float bandAlpha;
        float bandScaleY;
        float riserY;
    };
    // The cues run backwards, so a shape can only be right if it is worked out from the elapsed
    // time and not carried on from the last frame. The riser follows seconds / 17 * 1580 - 500:
    // about 429.4 at 10 s, and 1080 at 17 s, where it stays for the two later times.
    for (const Cue& cue : {Cue{50.0f, 0.5f, 360.0f, 1080.0f}, Cue{19.75f, 1.0f, 180.0f, 1080.0f},
                           Cue{10.0f, 0.0f, 0.0f, 10.0f / 17.0f * 1580.0f - 500.0f}}) {
        SCOPED_TRACE(cue.seconds);
        // The wall clock still stands at 0, so after a frame the elapsed time is the slider's
        // value with nothing added.
        effect->seekSlider->set_value(cue.seconds);
        Frames(1);
        EXPECT_NEAR(effect->elapsed, cue.seconds, 1e-3f);
        EXPECT_FLOAT_EQ(PlayStartOfLastMusic(), cue.seconds) << "music 105 restarted at the slider's time";
        EXPECT_NEAR(MaterialOf(0)->GetColor(TitleSequenceEffect::kMainColor).a, cue.bandAlpha, 1e-4f);
        EXPECT_NEAR(effect->bandA1->localScale().y, cue.bandScaleY, 1e-3f);
        EXPECT_NEAR(effect->riser->localPosition().y, cue.riserY, 1e-2f);
    }
    // The clock goes on from the slider's time.
    ClockAt(4.0);
    Frames(1);
    EXPECT_NEAR(effect->elapsed, 14.0f, 1e-3f);
}

TEST_F(TitleSequenceEffectTest, EndedByTheOwnerEarlyTheRunGoesBackToTheTitleMusicAndTheWait) {
    StartRun();
    ClockAt(30.0);
    Frames(1);
    owner.keepPlaying = false;
    Frames(2);
    EXPECT_TRUE(effect->ended);
    EXPECT_TRUE(owner.ending) << "the cover is under way";
    // OnRunInterrupted sets keepPlaying back to true. This matters for the check on waitTimer
    // below, because an idle effect drops its wait while keepPlaying is false.
    ASSERT_TRUE(Until([&] { return owner.interrupted == 1; }, 120));
    EXPECT_FALSE(owner.ending);
    EXPECT_FALSE(owner.shown);
    EXPECT_EQ(owner.completed, 0);
    EXPECT_EQ(manager->GetMusicChannelSoundId(0), game::SoundManager::kTitleMusicId);
    EXPECT_TRUE(effect->waitTimer->IsSet());
    EXPECT_FALSE(game::TimedGate::HasInstance()) << "no end fade for an interrupted run";
}

TEST_F(TitleSequenceEffectTest, PastItsEndTheRunCompletesIntoTheEndFadeWhichChangesTheMainSceneToState14) {
    TitleRecordingScene scene;
    PlayIntoEndFade(scene);
    EXPECT_TRUE(scene.states.empty()) << "the fade takes 2 s";
    // About 20 of the fade's 120 frames are left after PlayIntoEndFade, so 40 leave a margin.
    ASSERT_TRUE(Until([&] { return !scene.states.empty(); }, 40));
    EXPECT_EQ(scene.states, std::vector<int>{14});
    EXPECT_FALSE(events->IsMainRunnable()) << "the running event's scripts are stopped";
    Frames(1);
    EXPECT_TRUE(fader->IsAtTarget()) << "the screen is covered at once";
    EXPECT_FALSE(fader->IsTransparent());
}

TEST_F(TitleSequenceEffectTest, AnEndFadeFindingTheMainSceneInState14AlreadyChangesNothing) {
    TitleRecordingScene scene;
    // Set before the run, so that the fade finds state 14 when its time is up.
    scene.current = 14;
    PlayIntoEndFade(scene);
    // With the 100 frames already gone, 160 more lead well past the fade's 2 s, so an empty list
    // means that no change was asked for, not that one is still to come.
    Frames(160);
    EXPECT_TRUE(scene.states.empty());
    EXPECT_TRUE(events->IsMainRunnable()) << "the event goes on";
    EXPECT_TRUE(fader->IsTransparent()) << "the screen stays as it was";
}

TEST_F(TitleSequenceEffectTest, WhileTheOwnerIsPausedTheWaitTimerHoldsAndThenTheRunReplays) {
    // With startIdle the effect begins in the wait, as if a run had just ended: ended is true and
    // nothing is shown.
    owner.startIdle = true;
    Make();
    Frames(1);
    EXPECT_TRUE(effect->ended);
    EXPECT_TRUE(owner.waiting);
    EXPECT_FALSE(owner.shown);
    owner.paused = true;
    // 20 s of frames are longer than the 15 s wait, so the run would start here if the pause did
    // not hold the timer.
    Frames(20 * 60);
    EXPECT_TRUE(effect->waitTimer->IsPaused());
    owner.paused = false;
    // 14 s of the wait pass, 1 s short of its end. The limit of 150 frames further down covers
    // that second, the one-second cover and 30 frames to spare.
    Frames(14 * 60);
    EXPECT_TRUE(effect->ended) << "the paused 20 s did not count";
    EXPECT_FALSE(owner.shown);
    ASSERT_TRUE(Until([&] { return owner.shown; }, 2 * 60 + 30)) << "15 s, then the one-second cover";
    EXPECT_FALSE(effect->ended);
    EXPECT_GE(effect->musicState, 1) << "the music asked for again";
}

TEST_F(TitleSequenceEffectTest, AnIdleEffectWhoseOwnerLeavesDropsItsWaitUntilShownAgain) {
    owner.startIdle = true;
    Make();
    Frames(1);
    // An owner that leaves during the wait clears the timer instead of pausing it, so 20 s of
    // frames start nothing. keepPlaying has to be true again before RestartWaitTimer, or the next
    // frame would clear the timer once more.
    owner.keepPlaying = false;
    Frames(1);
    EXPECT_FALSE(effect->waitTimer->IsSet());
    Frames(20 * 60);
    EXPECT_FALSE(owner.shown);
    owner.keepPlaying = true;
    effect->RestartWaitTimer();
    EXPECT_TRUE(effect->waitTimer->IsSet());
}

TEST_F(TitleSequenceEffectTest, TheLauncherIsTheRunsHandlerTypeAndAnUnknownTypeInstallsNothing) {
    game::TitleSequenceLauncher::RegisterType();
    auto context = std::make_shared<game::RunContext>();
    // An unknown name is logged and leaves no handler. The same context then gets the registered
    // name, which works because the name is looked up at each install and not when the context is
    // set.
    context->handlerTypeName = "NoSuchLauncher";
    game::SharedContext::Instance().SetCurrent(context);
    game::SharedContext::InstallHandlerFromContext();
    EXPECT_EQ(game::TitleSequenceLauncher::Current(), nullptr);
    EXPECT_TRUE(LogHas("'NoSuchLauncher' was not found"));
    context->handlerTypeName = game::TitleSequenceLauncher::kTypeName;
    game::SharedContext::InstallHandlerFromContext();
    ASSERT_NE(game::TitleSequenceLauncher::Current(), nullptr);
    EXPECT_FALSE(game::TitleSequenceLauncher::Current()->IsLoaded()) << "nothing asked for yet";
    // The context is held by a singleton and would otherwise remain for the next test.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

// The launcher over the registry's prefab address, built as the test says; shown three times, a frame apart.
void ShowThrice(TitleSequenceEffectTest* test, game::TitleSequenceLauncher& launcher, SequenceOwner& shown) {
    // Idle from the start, so that Show leads to the wait timer and not to a run with music.
    shown.startIdle = true;
    shown.parent = eng::GameObject::Create("Owner")->transform();
    ASSERT_TRUE(launcher.Load());
    ASSERT_TRUE(test->RunUntil([&] { return launcher.IsLoaded(); }));
    for (int call = 0; call < 3; ++call) {
        launcher.Show(&shown);
        // The condition is never met, so this steps a single frame and its result does not matter.
        test->RunUntil([] { return false; }, 1);
    }
}

TEST_F(TitleSequenceEffectTest, TheLauncherMakesTheEffectUnderItsOwnerOnceAndUnloadsIt) {
    eng::PrefabCatalog::Register("title/sequence", &TitleSequenceEffect::BuildPrefab);
    game::TitleSequenceLauncher launcher;
    SequenceOwner shown;
    ShowThrice(this, launcher, shown);
    // Three calls to Show leave one child: the later ones reuse the effect and restart its wait.
    EXPECT_EQ(shown.parent->childCount(), 1);
    ASSERT_NE(launcher.effect(), nullptr);
    EXPECT_TRUE(launcher.effect()->waitTimer->IsSet()) << "shown again: the wait restarted";
    // The frame after Unload lets the effect's destruction take effect before the children are
    // counted.
    launcher.Unload();
    Frames(1);
    EXPECT_EQ(shown.parent->childCount(), 0);
    EXPECT_FALSE(launcher.IsLoaded());
}

TEST_F(TitleSequenceEffectTest, APrefabWithoutTheEffectIsLoggedOnceAndNotMadeAgain) {
    // The builder adds nothing, so the object made from it has no TitleSequenceEffect and does not
    // stay under the owner. A single warning over three calls to Show proves that the failure is
    // remembered and not tried again.
    eng::PrefabCatalog::Register("title/sequence", [](eng::GameObject*) {});
    game::TitleSequenceLauncher launcher;
    SequenceOwner shown;
    ShowThrice(this, launcher, shown);
    EXPECT_EQ(shown.parent->childCount(), 0);
    EXPECT_EQ(launcher.effect(), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "has no title sequence effect"), 1u);
}

}  // namespace
