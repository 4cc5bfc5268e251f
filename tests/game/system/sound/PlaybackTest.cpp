/*
 * Exercises single playbacks, the channel group and the playback registry without a sound manager.
 * In the playback tests a bank arrives in two steps, the load request and the hand-over to the
 * entry; Update then takes a waiting playback to started and to playing, while a fake engine
 * records the calls. The group and registry tests need no engine and use stub playbacks whose
 * state they set directly. Playbacks draw their handles from one shared counter, so a handle's
 * number depends on how many were made before it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/sound/ChannelGroup.h"
#include "game/system/sound/MusicSoundPlayback.h"
#include "game/system/sound/PlaybackHandleCounter.h"
#include "game/system/sound/PlaybackRegistry.h"
#include "game/system/sound/SeSoundPlayback.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundTestSupport.h"

namespace {

using game::PlaybackState;

// Entries of the sample's sound effects with the engine running, and no sound manager to drive them.
class PlaybackTest : public SoundTest {
protected:
    PlaybackTest() { sound_test::StartEngineDirectly(); }

    // Asks for the entry's bank asset and waits until it is loaded (not yet handed to the entry).
    void RequestBank(game::SoundEntry& entry) {
        // The request has to be set before the wait, because the condition reads it from the entry
        // at its first poll.
        entry.SetRequest(game::SoundManager::CreateLoadRequest(entry.Group(), entry.Name()));
        ASSERT_TRUE(Until([&entry] { return entry.request->IsDone(); }));
    }
    // Completes the load by hand. Call it after RequestBank, since the asset is looked up in the
    // loader by the entry's group and name. Keeping the two steps apart lets a test look at a
    // playback while the asset is loaded but the entry does not have it yet.
    void HandOver(game::SoundEntry& entry) {
        entry.OnAssetLoaded(loader->GetByName<eng::TextAsset>(entry.Group(), entry.Name()));
    }
    // Goes through both steps, so the entry returned can be started with Play at once, without
    // PlayDeferred and its waiting.
    std::shared_ptr<game::SoundEntry> LoadedEntry(std::int32_t id) {
        auto entry = game::SoundEntry::FindSe(id);
        RequestBank(*entry);
        HandOver(*entry);
        return entry;
    }
};

TEST_F(PlaybackTest, HandlesStartAt1000AndWrapAfterTheLargest32BitValue) {
    const auto entry = game::SoundEntry::FindSe(200);
    // Each temporary draws its number when it is constructed and does not give it back when it is
    // destroyed, hence 1000 and then 1001.
    EXPECT_EQ(game::SeSoundPlayback(entry).handle, 1000);
    EXPECT_EQ(game::SeSoundPlayback(entry).handle, 1001);
    // The counter is put on 2147483647. That value is still handed out, and the next call gives
    // 1000 instead of overflowing. Since 1000 is also the smallest valid handle, 0 stays free to
    // mean that nothing was played.
    game::PlaybackHandleCounter::SetNext(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(game::PlaybackHandleCounter::Next(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(game::PlaybackHandleCounter::Next(), 1000);
    EXPECT_FALSE(game::PlaybackHandleCounter::IsValid(999));
    EXPECT_FALSE(game::PlaybackHandleCounter::IsValid(0));
    EXPECT_TRUE(game::PlaybackHandleCounter::IsValid(1000));
}

TEST_F(PlaybackTest, AWaitingPlaybackStartsOnTheFirstUpdateAfterItsBankArrives) {
    const auto entry = game::SoundEntry::FindSe(200);
    game::SeSoundPlayback playback(entry);
    RequestBank(*entry);
    playback.PlayDeferred(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(playback.state, PlaybackState::WaitingForBank);
    EXPECT_EQ(entry->HandleCount(), 1);  // not resident: the entry knows who plays it
    playback.Update();
    // The loader already has the asset, but the entry does not, so Update keeps waiting and the
    // engine is not asked to play.
    EXPECT_EQ(playback.state, PlaybackState::WaitingForBank);
    EXPECT_EQ(fake().CountCalls("vornSoundPlay"), 0u);

    HandOver(*entry);
    playback.Update();
    EXPECT_EQ(playback.state, PlaybackState::Started);
    EXPECT_EQ(entry->HandleCount(), 1);  // not counted twice
    // The pan of 1.0 reaches the engine scaled by 0.5 x 0.7071010.
    const auto* pan = fake().LastCall("vornSoundSetPanning");
    ASSERT_NE(pan, nullptr);
    // 1.0 x 0.5 x 0.7071010 = 0.3535505. The fake records its arguments as doubles, so the value
    // is cast back to float before the exact comparison.
    EXPECT_EQ(static_cast<float>(pan->args[1]), 0.3535505f);
    EXPECT_EQ(pan->args[2], 0.0);
    // Starting and playing are two steps: the update that starts the sound leaves the state at
    // Started, and the following one moves it on.
    playback.Update();
    EXPECT_EQ(playback.state, PlaybackState::Playing);

    // The hit lasts 0.35 s; the playback follows the engine to its end and the entry lets go of it.
    ASSERT_TRUE(Until([&] {
        playback.Update();
        return playback.IsFinished();
    }));
    EXPECT_EQ(entry->HandleCount(), 0);
}

TEST_F(PlaybackTest, StoppingOrPausingAWaitingPlaybackActsOnceTheBankIsThere) {
    const auto entry = game::SoundEntry::FindSe(201);
    RequestBank(*entry);
    game::SeSoundPlayback stopped(entry);
    game::SeSoundPlayback paused(entry);
    int finishedCalls = 0;
    stopped.SetOnFinished([&finishedCalls](game::ISoundPlayback&) { ++finishedCalls; });
    stopped.PlayDeferred(0.0f, 0.0f, 0.0f);
    paused.PlayDeferred(0.0f, 0.0f, 0.0f);
    // Neither playback has started a sound yet, so both calls are only remembered and carried out
    // by the update that finds the bank.
    stopped.Stop(0.0f);
    paused.SetPaused(true, 0.0f);
    EXPECT_FALSE(paused.IsPaused());  // only the pending action changed

    HandOver(*entry);
    stopped.Update();
    paused.Update();
    // The stopped playback ends without ever having been started, and its callback still runs. It
    // runs once only: the further Update at the end of the test must not raise the count to 2.
    EXPECT_TRUE(stopped.IsFinished());
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(fake().CountCalls("vornSoundPlay"), 1u);  // only the paused one was started
    // The engine already holds the sound suspended while the playback still says Started; IsPaused
    // turns true one update later.
    EXPECT_EQ(eng::vorn::vornSoundGetState(paused.sound->handle), eng::vorn::kVornStateSuspended);
    EXPECT_EQ(paused.state, PlaybackState::Started);
    paused.Update();
    EXPECT_TRUE(paused.IsPaused());
    stopped.Update();
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(PlaybackTest, PausingAtOnceOrOverATransition) {
    const auto entry = LoadedEntry(2);  // resident: no handles are kept
    game::SeSoundPlayback playback(entry);
    playback.Play(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(entry->HandleCount(), 0);
    playback.SetPaused(true, 0.0f);
    EXPECT_TRUE(playback.IsPaused());
    playback.SetPaused(false, 0.0f);
    EXPECT_EQ(playback.state, PlaybackState::Playing);

    game::SeSoundPlayback slow(LoadedEntry(201));  // heal: 1.2 s
    slow.Play(0.0f, 0.0f, 0.0f);
    slow.SetPaused(true, 0.5f);
    // Over a transition the pause counts only when the transition has ended. Thirty frames cover
    // the 0.5 s, and another Update is needed for the playback to notice.
    slow.Update();
    EXPECT_FALSE(slow.IsPaused());
    Frames(30);
    slow.Update();
    EXPECT_TRUE(slow.IsPaused());

    // Volume changes answer the volume before.
    EXPECT_FLOAT_EQ(slow.SetVolume(0.25f, 0.0f), 1.0f);
    // HalfVolume sets 0.5 outright. It does not halve the current 0.25, which would give 0.125.
    slow.HalfVolume();
    EXPECT_FLOAT_EQ(slow.sound->GetVolume(), 0.5f);
}

TEST_F(PlaybackTest, MusicPlaybacksPlayMusicObjects) {
    auto entry = game::SoundEntry::FindMusic(70);
    RequestBank(*entry);
    HandOver(*entry);
    game::MusicSoundPlayback playback(entry);
    playback.Play(0.0f, 0.0f, 0.0f);
    EXPECT_NE(fake().LastCall("vornBankCreateMusic")->created, 0u);
    EXPECT_EQ(eng::vorn::vornSoundGetState(playback.sound->handle), eng::vorn::kVornStatePlaying);
    // Playing again stops the running item first.
    const auto first = playback.sound->handle;
    // The engine handle is copied before this call, because afterwards playback.sound is no longer
    // a way to reach the first item.
    playback.Play(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(eng::vorn::vornSoundGetState(first), eng::vorn::kVornStateEnded);
}

// A playback whose state a test sets.
class StubPlayback final : public game::ISoundPlayback {
public:
    explicit StubPlayback(std::int32_t h) : handle(h) {}
    std::int32_t Handle() const override { return handle; }
    const std::shared_ptr<game::SoundEntry>& Entry() const override { return entry; }
    bool IsFinished() const override { return finished; }
    bool IsPaused() const override { return paused; }
    void Update() override {}
    void Play(float, float, float) override {}
    void PlayDeferred(float, float, float) override {}
    // Only records the fade time and leaves finished alone, so a released stub stays unfinished
    // until a test says otherwise.
    void Stop(float seconds) override { stops.push_back(seconds); }
    void SetOnFinished(FinishedCallback) override {}
    void SetPaused(bool value, float) override { paused = value; }
    float SetVolume(float value, float) override {
        const float before = volume;
        volume = value;
        return before;
    }
    void HalfVolume() override { volume = 0.5f; }
    // The volume alone could not show a repeated restore, since it is 1.0 after the first one; the
    // counter can.
    void FullVolume() override {
        volume = 1.0f;
        ++restores;
    }
    void SetPan(float, float) override {}
    void SetPitch(float, float) override {}
    void SetZeroOne(std::int32_t, float, float) override {}

    std::int32_t handle;
    std::shared_ptr<game::SoundEntry> entry;
    bool finished = false;
    bool paused = false;
    float volume = 1.0f;
    int restores = 0;
    std::vector<float> stops;
};

TEST(ChannelGroupTest, ChannelsHoldOnePlaybackAndReleaseTheOldOne) {
    game::ChannelGroup group(2);
    group.Release(0);  // empty: nothing
    EXPECT_TRUE(group.entries.empty());
    EXPECT_THROW(group.IsEmpty(2), eng::IndexOutOfRangeException);
    EXPECT_THROW(group.Set(-1, nullptr), eng::IndexOutOfRangeException);

    auto first = std::make_shared<StubPlayback>(1000);
    auto second = std::make_shared<StubPlayback>(1001);
    group.Set(0, first);
    // Setting an occupied channel releases its playback with a fade of 0.5 s. From then on the
    // channel answers with the new one, while the old one can still be found by its handle.
    group.Set(0, second);
    EXPECT_EQ(first->stops, (std::vector<float>{0.5f}));
    EXPECT_EQ(group.Get(1000), first);  // released, still fading out
    EXPECT_EQ(group.At(0), second);
    EXPECT_EQ(group.ForEachChannel([](game::ISoundPlayback&) {}), 2);

    // Ducking skips finished and paused pieces; restoring acts once per listed handle.
    auto paused = std::make_shared<StubPlayback>(1002);
    paused->paused = true;
    group.Set(1, paused);
    // The first stub is neither finished nor paused, but it has been released from its channel, so
    // it is not ducked either. The handles returned are those whose volume was lowered, in the
    // form RestoreVolume takes.
    EXPECT_EQ(group.DuckActive(), (std::vector<std::int32_t>{1001}));
    second->finished = true;
    EXPECT_TRUE(group.DuckActive().empty());
    // Restoring goes by handle and does not look at the state: 1001 is finished and 1002 is
    // paused, yet both are restored, and 1001, listed twice, is restored twice.
    group.RestoreVolume({1001, 1001, 1002});
    EXPECT_EQ(second->restores, 2);
    EXPECT_EQ(paused->restores, 1);

    // The callback would answer true, so the false can only come from the handle not being found.
    EXPECT_FALSE(group.Apply(4711, [](game::ISoundPlayback&) { return true; }));
    EXPECT_THROW(group.Add(first), eng::ArgumentException);
}

TEST(PlaybackRegistryTest, PauseActiveListsWhatItPausedAndResumeHandlesSkipsTheGone) {
    game::PlaybackRegistry registry;
    auto playing = std::make_shared<StubPlayback>(1000);
    auto finished = std::make_shared<StubPlayback>(1001);
    finished->finished = true;
    auto paused = std::make_shared<StubPlayback>(1002);
    paused->paused = true;
    for (const auto& p : {playing, finished, paused})
        registry.Add(p);
    // The stub that was already paused is not listed, so resuming from this list would not wake a
    // sound that someone else had paused.
    EXPECT_EQ(registry.PauseActive(), (std::vector<std::int32_t>{1000}));
    EXPECT_TRUE(playing->paused);
    registry.Remove(1000);
    // Handle 1000 has been removed and is passed over, which leaves its stub paused. 1002 is
    // resumed because it is listed, although PauseActive had not paused it.
    registry.ResumeHandles({1000, 1002});
    EXPECT_TRUE(playing->paused);
    EXPECT_FALSE(paused->paused);
    int visited = 0;
    // A callback that answers false ends the walk. Here 1 < 1 is false at the first visit, so the
    // second of the two remaining playbacks is not reached.
    registry.ForEach([&visited](game::ISoundPlayback&) { return ++visited < 1; });
    EXPECT_EQ(visited, 1);
}

}  // namespace
