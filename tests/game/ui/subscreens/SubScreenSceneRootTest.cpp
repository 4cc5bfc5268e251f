/*
 * Tests how the sub-screen scene root opens, closes and leaves its panels by the tasks it queues
 * on the main scene root. OpenScreen queues a sequence whose length depends on the no-fade key,
 * and the rules decide whether the first sound channels pause meanwhile. Closing a panel or
 * returning queues the way back and resumes the channels. A recording owner keeps the queued
 * tasks, so a test can count a sequence's steps without running it, or run a chosen number of
 * tasks. Rules come from a shared service hub and have to be taken out again after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/SubScreenRuleProvider.h"
#include "game/system/modes/SceneRoot.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/RecordingMainOwner.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundTestSupport.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/subscreens/SubScreen16Manager.h"
#include "game/ui/subscreens/SubScreen6Manager.h"
#include "game/ui/subscreens/SubScreen7Manager.h"
#include "game/ui/subscreens/SubScreenSceneRoot.h"

namespace {

using game::SubScreenSceneRoot;

// The main scene root as the sub-screen scene sees it, able to run what it was handed.
class SubScreenOwner : public RecordingMainOwner {
public:
    // The number of tasks in the sequence the last queued task runs.
    std::size_t LastSequenceLength() const {
        // Needs at least one queued task. A task that is not a RunnerTask counts as 0, and for a
        // sequence the steps under way and those still waiting are added, so the result holds
        // before and after its start.
        auto runner = std::dynamic_pointer_cast<game::RunnerTask>(tasks.back());
        return runner != nullptr ? runner->runner()->GetActiveCount() + runner->runner()->GetQueuedCount()
                                 : 0;
    }
    // Runs the next `count` tasks not run yet to their ends (tasks they queue come after them). The way
    // back's fades need the screen effect, which these tests leave out: they check that it is queued instead.
    void RunTasks(std::size_t count) {
        // The end is fixed on entry, so tasks queued by the ones being run wait for a later call.
        // The size is read anew each time round, so asking for more tasks than there are is
        // harmless.
        for (const std::size_t end = run + count; run < end && run < tasks.size(); ++run) {
            // Held by value: running the task may add to the list and move its elements, which
            // would leave a reference dangling.
            game::TaskPtr task = tasks[run];
            task->Start();
            // A task that is not done after eight updates is left as it is, and the run goes on to
            // the next.
            for (int frame = 0; frame < 8 && !task->IsDone(); ++frame)
                task->Update();
        }
    }

    std::size_t run = 0;
};

// A playback on a channel whose pause takes effect at once.
class ChannelStub final : public game::ISoundPlayback {
public:
    std::int32_t Handle() const override { return handle_; }
    // The stub has no sound entry, so this is null; code that looks up an id must check first.
    const std::shared_ptr<game::SoundEntry>& Entry() const override { return entry_; }
    bool IsFinished() const override { return false; }
    bool IsPaused() const override { return paused_; }
    void Update() override {}
    void Play(float, float, float) override {}
    void PlayDeferred(float, float, float) override {}
    void Stop(float) override {}
    void SetOnFinished(FinishedCallback) override {}
    // The fade time is ignored. A test can therefore read the paused state straight after the
    // call, without running frames.
    void SetPaused(bool paused, float) override { paused_ = paused; }
    float SetVolume(float, float) override { return 1.0f; }
    void HalfVolume() override {}
    void FullVolume() override {}
    void SetPan(float, float) override {}
    void SetPitch(float, float) override {}
    void SetZeroOne(std::int32_t, float, float) override {}

private:
    // The counter is shared by the stubs, so each gets a handle of its own.
    static inline std::int32_t next_ = 90000;
    std::int32_t handle_ = next_++;
    std::shared_ptr<game::SoundEntry> entry_;
    bool paused_ = false;
};

// Gives fixed answers, so a case can choose the pause on opening and the first flag independently
// of each other.
class FixedSubScreenRules final : public game::SubScreenRuleProvider {
public:
    FixedSubScreenRules(bool pauses, bool firstFlag) : pauses_(pauses), firstFlag_(firstFlag) {}
    bool PausesChannelsOnOpen() const override { return pauses_; }
    bool StartsWithFirstFlag() const override { return firstFlag_; }
    std::int32_t VariantId() const override { return 0; }

private:
    bool pauses_;
    bool firstFlag_;
};

class SubScreenSceneRootTest : public SoundTest {
protected:
    SubScreenSceneRootTest() {
        // The sound manager comes before the panels and the root, since opening and returning act
        // on its channels.
        sound = &StartSound();
        eng::GameObject* managers = eng::GameObject::Create("SubScreens");
        screen6 = managers->AddComponent<game::SubScreen6Manager>();
        screen7 = managers->AddComponent<game::SubScreen7Manager>();
        screen16 = managers->AddComponent<game::SubScreen16Manager>();
        eng::GameObject::Create("Overlay")->AddComponent<game::MenuOverlayController>();
        camera = eng::GameObject::Create("UiCamera")->AddComponent<eng::Camera>();
        // Only the UI camera entry gets a camera; other entries get null.
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) {
            return entry == game::SceneRootHooks::kUiCameraEntry ? camera : nullptr;
        };
        owner = eng::GameObject::Create("Main")->AddComponent<SubScreenOwner>();
        eng::GameObject* object = eng::GameObject::CreateUI("SubScreenRoot");
        root = object->AddComponent<SubScreenSceneRoot>();
        root->canvas = eng::GameObject::CreateUI("Canvas")->AddComponent<eng::Canvas>();
        // The name given here is the one the root later reports to its owner once it has loaded.
        root->Bind("SubScreenScene", owner);
    }
    ~SubScreenSceneRootTest() override {
        // The hub outlives the test, so rules left in it would decide the outcome of the next one.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::SceneProviderA, nullptr);
    }

    void SetRules(bool pauses, bool firstFlag) {
        game::ServiceHub::Instance().SetProvider(game::HubSlot::SceneProviderA,
                                                 std::make_shared<FixedSubScreenRules>(pauses, firstFlag));
    }
    // Stand-ins on the first two channels that pause at once.
    void PlayFirstChannels() {
        for (int channel : {0, 1})
            sound->firstChannels.Set(channel, std::make_shared<ChannelStub>());
    }
    bool FirstChannelsPaused() const {
        return sound->IsFirstChannelPaused(0) && sound->IsFirstChannelPaused(1);
    }
    // The run counter goes back with the list; otherwise RunTasks would skip the first tasks of
    // the new one.
    void ClearTasks() {
        owner->tasks.clear();
        owner->run = 0;
    }
    int PlayingEffects(std::int32_t id) const {
        int count = 0;
        sound->playbacks.ForEach([&](game::ISoundPlayback& playback) {
            // The entry is checked before its id is read, because a playback can be without one.
            count += playback.Entry() != nullptr && playback.Entry()->Id() == id ? 1 : 0;
            return false;
        });
        return count;
    }

    eng::Camera* camera = nullptr;
    game::SoundManager* sound = nullptr;
    game::SubScreen6Manager* screen6 = nullptr;
    game::SubScreen7Manager* screen7 = nullptr;
    game::SubScreen16Manager* screen16 = nullptr;
    SubScreenOwner* owner = nullptr;
    SubScreenSceneRoot* root = nullptr;
};

TEST_F(SubScreenSceneRootTest, TheFadeStepsAndTheChannelPauseFollowTheKeyAndTheRules) {
    struct Case {
        const char* name;
        bool noFade;
        int rules;  // -1 none, 0 answers no, 1 answers yes
        std::size_t sequence;
        bool paused;
    };
    // The no-fade key wins over the rules: its sequence has a single step and nothing pauses, even
    // though the rules say yes. Without it there are four steps, and the channels pause unless
    // rules are present and say no, so missing rules count as yes.
    const Case cases[] = {
        {"no-fade key", true, 1, 1, false},
        {"no rules", false, -1, 4, true},
        {"rules say yes", false, 1, 4, true},
        {"rules say no", false, 0, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New, unpaused stubs for each case; otherwise a pause from the case before would still
        // show.
        PlayFirstChannels();
        if (c.rules >= 0)
            SetRules(c.rules == 1, false);
        else
            game::ServiceHub::Instance().SetProvider(game::HubSlot::SceneProviderA, nullptr);
        // Built anew each time, so the no-fade key of the first case does not carry over.
        owner->openParameters = SubScreenSceneRoot::MakeIndexParameters(4);
        if (c.noFade)
            owner->openParameters->SetInt(SubScreenSceneRoot::kNoFadeKey, 1);
        ClearTasks();
        root->OpenScreen(7);
        ASSERT_EQ(owner->tasks.size(), 1u);
        EXPECT_EQ(owner->LastSequenceLength(), c.sequence);
        EXPECT_EQ(FirstChannelsPaused(), c.paused);
    }
}

TEST_F(SubScreenSceneRootTest, ReturnAlwaysResumesTheChannelsAndLeadsToState3) {
    PlayFirstChannels();
    // Returning without having opened anything must be harmless.
    root->Return();
    EXPECT_FALSE(FirstChannelsPaused()) << "never paused: resuming changes nothing";
    root->OpenScreen(7);
    // Makes sure there is a pause to lift; the resume check below would otherwise prove nothing.
    ASSERT_TRUE(FirstChannelsPaused());
    ClearTasks();
    root->Return();
    EXPECT_FALSE(FirstChannelsPaused());
    ASSERT_EQ(owner->tasks.size(), 1u);
    // The way back has the same four steps as an opening with the fade.
    EXPECT_EQ(owner->LastSequenceLength(), 4u);
}

TEST_F(SubScreenSceneRootTest, OnlyKinds6And7And16OpenAndSixteenPlaysItsSoundFirst) {
    // An unknown kind must have no effect at all: no task and no sound.
    root->OpenScreen(5);
    EXPECT_TRUE(owner->tasks.empty());
    EXPECT_EQ(PlayingEffects(2), 0);

    owner->openParameters = SubScreenSceneRoot::MakeModeParameters(game::SubScreen16Mode::Select);
    owner->openParameters->SetInt(SubScreenSceneRoot::kNoFadeKey, 1);
    root->OpenScreen(16);
    // The sound is played by OpenScreen itself, not by a step of the sequence, which has not been
    // started yet.
    EXPECT_EQ(PlayingEffects(2), 1) << "the sound plays while the sequence is only queued";
    // The no-fade sequence has one step, so running it opens the panel, with the mode taken from
    // the parameters.
    owner->RunTasks(1);
    EXPECT_EQ(screen16->GetState(), game::SubScreen16Manager::kOpenState);
    EXPECT_EQ(screen16->GetMode(), game::SubScreen16Mode::Select);

    // Closing the panel leads back; ReturnWithSound hides the panel too.
    SubScreenSceneRoot::CloseScreen(16);
    // One task is the opening already run and the other was queued by the close. It is only
    // counted, since its fades need the screen effect.
    ASSERT_EQ(owner->tasks.size(), 2u);
    EXPECT_EQ(owner->LastSequenceLength(), 4u) << "the way back";
    root->ReturnWithSound();
    EXPECT_FALSE(screen16->IsShown());
}

TEST_F(SubScreenSceneRootTest, TheCanvasStaysHiddenUntilSixteenIsLoadedAndTheOwnerIsReady) {
    root->OnSceneReady();
    // The canvas object stays active and is kept out of sight by its layer, so its components can
    // go on working while the panels load.
    EXPECT_EQ(root->canvas->gameObject()->layer(), 21);
    ASSERT_EQ(owner->tasks.size(), 1u);
    game::TaskPtr start = owner->tasks.front();
    start->Start();
    for (int frame = 0; frame < 10; ++frame) {
        // The task and the frames have to alternate: the task waits for a routine that moves on
        // only when frames pass.
        start->Update();
        Frames(1);  // the load routine runs on the root
    }
    EXPECT_TRUE(screen6->IsPrepared());
    EXPECT_TRUE(screen7->IsPrepared());
    EXPECT_TRUE(screen16->IsLoaded());
    // One entry after ten updates: the request goes out once, not on each update spent waiting for
    // the owner.
    EXPECT_EQ(owner->requested, std::vector<std::string>{"SubScreenScene"});
    EXPECT_EQ(root->canvas->gameObject()->layer(), 21) << "the owner is not ready";
    owner->ready = true;
    // No frames are needed any more, as the loading is over and the task only looks at the owner's
    // ready flag.
    for (int frame = 0; frame < 3 && !start->IsDone(); ++frame)
        start->Update();
    EXPECT_EQ(root->canvas->gameObject()->layer(), SubScreenSceneRoot::kShownLayer);

    // The release undoes the preparation of the panels and lets go of the owner.
    root->OnSceneRelease();
    EXPECT_FALSE(screen7->IsPrepared());
    root->OpenScreen(7);
    // The one task is still the start task from above.
    EXPECT_EQ(owner->tasks.size(), 1u) << "no owner after the release: nothing queued";
}

TEST_F(SubScreenSceneRootTest, SubScreen6OpensWithTheParametersFlagsAndIndex) {
    // The three values are the first flag, the second flag and the index, read back from the
    // panel's settings below.
    owner->openParameters = SubScreenSceneRoot::MakeParameters(1, 0, 9);
    owner->openParameters->SetInt(SubScreenSceneRoot::kNoFadeKey, 1);
    root->OpenScreen(6);
    owner->RunTasks(2);  // the sequence, then the request it queued
    EXPECT_FALSE(screen6->IsOpen()) << "not prepared: no record";
    // Three tasks: the sequence, the request it queued, and the way back queued because the panel
    // did not open. Without that last one the player would be left in an empty scene.
    ASSERT_EQ(owner->tasks.size(), 3u);
    EXPECT_EQ(owner->LastSequenceLength(), 4u) << "the way back";

    ClearTasks();
    // With the record prepared, the same parameters now lead to an open panel.
    screen6->Prepare();
    root->OpenScreen(6);
    owner->RunTasks(2);
    ASSERT_TRUE(screen6->IsOpen());
    EXPECT_TRUE(screen6->GetSettings()->firstFlag);
    EXPECT_FALSE(screen6->GetSettings()->secondFlag);
    EXPECT_EQ(screen6->GetSettings()->index, 9);
    EXPECT_EQ(owner->tasks.size(), 2u) << "no way back while it is open";
    // The call names only the kind, yet the new task shows that the close reaches the bound root
    // and its owner.
    SubScreenSceneRoot::CloseScreen(6);
    EXPECT_EQ(owner->tasks.size(), 3u) << "closing leads back";
}

TEST_F(SubScreenSceneRootTest, SwitchingToState6HandsTheIndexOnWithoutTheFade) {
    // Both answers are tried, since the first flag is the one value here that comes from the
    // rules; the second flag stays 0.
    for (bool firstFlag : {false, true}) {
        SetRules(true, firstFlag);
        // The chosen index reaches the next state only through the parameters, under the index
        // key.
        root->selectedIndex = 5;
        root->SwitchToState6();
        ASSERT_EQ(owner->states.back(), 6);
        const auto& parameters = *owner->lastParameters;
        // The fallback of -1 tells a key that was not written from one that holds 0.
        EXPECT_EQ(parameters.GetInt(SubScreenSceneRoot::kFirstFlagKey, -1), firstFlag ? 1 : 0);
        EXPECT_EQ(parameters.GetInt(SubScreenSceneRoot::kSecondFlagKey, -1), 0);
        EXPECT_EQ(parameters.GetInt(SubScreenSceneRoot::kIndexKey, -1), 5);
        // The next state finds the no-fade key set, so its opening takes the one-step sequence and
        // leaves the channels alone.
        EXPECT_EQ(parameters.GetInt(SubScreenSceneRoot::kNoFadeKey, -1), 1);
    }
}

}  // namespace
