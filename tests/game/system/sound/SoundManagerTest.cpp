/*
 * Takes the sound manager through whole plays, from a sound's id to the engine call, while host
 * frames load the banks and update the playbacks. Free effects sit in a registry and are steered
 * by handle; music and channel effects occupy numbered channels in two separate groups. A play may
 * answer with a handle before its bank has loaded, so the tests wait for the engine's state and
 * not for the handle. Entries that nobody plays any more go to the cache unless they are resident.
 * The last fixture takes the audio device away and follows the same paths to warnings and the
 * answer 0.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundPlayback.h"
#include "game/system/sound/SoundTestSupport.h"

namespace {

using game::CommonSe;
using game::SoundEntry;
using game::SoundKind;
using game::SoundManager;

class SoundManagerTest : public SoundTest {
protected:
    // The manager has started before a test body runs, so the fake's log already holds the calls
    // made at start-up.
    SoundManagerTest() { StartSound(); }

    // The engine state of the sound a free effect's playback plays.
    std::int32_t EngineStateOf(std::int32_t handle) {
        // The answer -1 covers a handle whose playback is gone, which lets a wait keep polling
        // without touching a null pointer.
        auto playback = std::dynamic_pointer_cast<game::SoundPlayback>(manager->playbacks.Get(handle));
        return playback ? eng::vorn::vornSoundGetState(playback->sound->handle) : -1;
    }
    // An empty channel gives null, so look at the result, or wait for MusicPlaying, before using
    // its sound.
    std::shared_ptr<game::SoundPlayback> MusicOn(int channel) {
        return std::dynamic_pointer_cast<game::SoundPlayback>(manager->musicChannels.At(channel));
    }
    // False for an empty channel as well as for a piece whose bank is still loading, so it can be
    // polled directly after a play.
    bool MusicPlaying(int channel) {
        auto playback = MusicOn(channel);
        return playback && playback->sound->IsPlaying();
    }
};

TEST_F(SoundManagerTest, StartUpReadsTheCategoriesAndSetsTheDefaultVolumes) {
    EXPECT_EQ(manager->categories.GetCount(), 6);
    EXPECT_EQ(manager->effectPreset->current, 0);
    EXPECT_EQ(fake().EffectPreset(), 0);
    const std::vector<std::pair<const char*, float>> volumes{
        {"master", 1.0f}, {"music", 0.5f}, {"voice", 0.5f}, {"ambient", 0.5f}, {"effect", 0.5f}};
    for (const auto& [name, volume] : volumes)
        EXPECT_FLOAT_EQ(fake().FindCategory(name)->volume, volume) << name;
    // Category 2 is left as it was.
    EXPECT_FLOAT_EQ(fake().FindCategory("system")->volume, 1.0f);
    // Five calls for six categories: "system" was not set at all, not even to the value it already
    // had.
    EXPECT_EQ(fake().CountCalls("vornCategorySetVolume"), 5u);

    // Without a transition 1.7 is capped at 1.0, while with one of 0.5 s it goes through as 1.7.
    // The accepted range thus depends on the time given.
    EXPECT_TRUE(manager->SetCategoryVolume(2, 1.7f, 0.0f));
    EXPECT_FLOAT_EQ(fake().FindCategory("system")->volume, 1.0f);
    EXPECT_TRUE(manager->SetCategoryVolume(2, 1.7f, 0.5f));
    EXPECT_FLOAT_EQ(fake().FindCategory("system")->volume, 1.7f);
    // Two failures are told apart: an id without a name throws, while an id whose name the engine
    // does not know answers false.
    EXPECT_THROW(manager->SetCategoryVolume(6, 1.0f, 0.0f), eng::KeyNotFoundException);
    manager->categoryNames[6] = "nowhere";
    EXPECT_FALSE(manager->SetCategoryVolume(6, 1.0f, 0.0f));
    // The name includes a closing zero character that counts towards its length, so comparing it
    // with plain "music" would fail.
    EXPECT_EQ(manager->GetSoundFileName(1), std::string("music") + '\0');
}

// A variant whose sound data names its music category otherwise.
class RenamedMusicRules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    // Changes the manager's map in place; ids it does not touch keep their names.
    void AdjustCategoryNames(std::map<std::int32_t, std::string>& names) const override {
        names[1] = "voice";
    }
};

TEST_F(SoundManagerTest, AnIdTheNameTableLacksHasNoSoundFileName) {
    StartSound();
    EXPECT_THROW(manager->GetSoundFileName(99), eng::KeyNotFoundException);
}

TEST_F(SoundManagerTest, AnEntryLoadingWithoutARequestIsReportedByName) {
    StartSound();
    const auto entry = game::SoundEntry::FindSe(200);
    // The state is set by hand, because the usual way into Loading is SetRequest, which also
    // stores a request.
    entry->state = game::SoundEntryState::Loading;
    game::SoundManager::ReleaseUnusedEntries();
    EXPECT_EQ(console().Count(eng::LogType::Error, entry->Key()), 1u);
}

TEST(SoundManagerPositionTest, APositionalSoundFadesOutOver288Pixels) {
    // The volumes follow 1 - distance / 288: 144 gives 0.5 and 288 gives 0. At 400 the formula
    // would give about -0.39, so the result is held at 0.
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {144.0f, 0.5f}, {288.0f, 0.0f}, {400.0f, 0.0f}};
    for (const auto& [distance, volume] : cases)
        EXPECT_FLOAT_EQ(game::SoundManager::PositionalVolume(distance), volume) << distance;
}

TEST_F(SoundManagerTest, TheVariantRulesMayRenameTheCategoriesWhenTheManagerInitialises) {
    // The rules have to be in the hub before Initialize, which is where the names are adjusted.
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<RenamedMusicRules>());
    manager->Initialize();
    EXPECT_EQ(manager->GetSoundFileName(1), std::string("voice") + '\0');
    EXPECT_EQ(manager->GetSoundFileName(0), std::string("master") + '\0') << "the others as they were";
    // Id 1 now leads to the category "voice", so the new name decides where the volume goes and is
    // not just for display.
    EXPECT_TRUE(manager->SetCategoryVolume(1, 0.25f, 0.0f));
    EXPECT_FLOAT_EQ(fake().FindCategory("voice")->volume, 0.25f);
    EXPECT_EQ(SoundManager::DefaultCategoryNames().at(1), "music") << "the defaults stay untouched";
}

TEST_F(SoundManagerTest, TheFirstEffectGetsHandle1000AndPlaysOnceItsBankHasLoaded) {
    // The handle is valid and counts as active at once, although the bank has yet to load and
    // nothing sounds.
    const std::int32_t handle = manager->PlaySe(CommonSe::Cursor);
    EXPECT_EQ(handle, 1000);
    EXPECT_TRUE(manager->IsActiveByHandle(handle));
    ASSERT_TRUE(Until([&] { return EngineStateOf(handle) == eng::vorn::kVornStatePlaying; }));
    EXPECT_TRUE(SoundEntry::FindSe(CommonSe::Cursor)->IsLoaded());
    // The cursor tick lasts 0.1 s; then the playback is dropped.
    ASSERT_TRUE(Until([&] { return manager->playbacks.Get(handle) == nullptr; }));
    EXPECT_FALSE(manager->IsActiveByHandle(handle));
    EXPECT_FALSE(manager->StopByHandle(handle, 0.0f));

    // The bank stays: the cursor is resident, so the second play starts at once.
    const std::int32_t again = manager->PlaySe(CommonSe::Cursor, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(again, 1001);
    // No frame has run since the play, so the sound must have been started inside the call itself.
    EXPECT_EQ(EngineStateOf(again), eng::vorn::kVornStatePlaying);
    EXPECT_EQ(static_cast<float>(fake().LastCall("vornSoundSetPanning")->args[1]), 0.3535505f);
    // Both plays share one bank, which was made for the first and kept because the effect is
    // resident.
    EXPECT_EQ(fake().CountCalls("vornCreateBank"), 1u);
}

// Only the looping list's playbacks stop and leave the registry; a handle the registry no longer holds is
// passed over, and the list is empty afterwards.
TEST_F(SoundManagerTest, StoppingTheLoopingListStopsAndDropsOnlyItsPlaybacks) {
    const std::int32_t looping = manager->PlaySe(CommonSe::Cursor);
    const std::int32_t other = manager->PlaySe(CommonSe::Cursor);
    // No playback has the handle 4242. It stands first so that the test also shows the walk going
    // on after a miss.
    manager->loopingHandles = {4242, looping};
    SoundManager::StopLoopingPlaybacks();
    EXPECT_EQ(manager->playbacks.Get(looping), nullptr);
    EXPECT_NE(manager->playbacks.Get(other), nullptr);
    EXPECT_TRUE(manager->loopingHandles.empty());
}

TEST_F(SoundManagerTest, MutedAndUnknownIdsPlayNothing) {
    manager->mutedSeIds = std::vector<std::int32_t>{CommonSe::Confirm};
    EXPECT_EQ(manager->PlaySe(CommonSe::Confirm), 0);
    // A muted id is turned away before its entry is put in use, and without a warning, since
    // silence is what was asked for.
    EXPECT_EQ(SoundEntry::FindActive(SoundEntry::MakeKey(SoundKind::Effect, CommonSe::Confirm)), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "SoundManager"), 0u);
    manager->mutedSeIds.reset();
    EXPECT_NE(manager->PlaySe(CommonSe::Confirm), 0);

    // An id without a master record: an information line, then the play's warning.
    EXPECT_EQ(manager->PlaySe(3), 0);
    EXPECT_EQ(console().Count(eng::LogType::Log, "no such sound"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "sound effect 3 was not played"), 1u);
    EXPECT_EQ(manager->PlayMusic(67, 0), 0);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "Music 67 was not played on channel 0"), 1u);
    // Playing an unknown id answers 0, but stopping all plays of one lets the lookup's exception
    // through to the caller.
    EXPECT_THROW(manager->StopAllOfSe(3, 0.0f), game::DataNotFoundException);
}

TEST_F(SoundManagerTest, MusicOnAChannelGoesOnOrIsReplacedWithAFadeOut) {
    const std::int32_t town = manager->PlayMusic(70, 0);
    EXPECT_GE(town, 1000);
    EXPECT_EQ(manager->GetMusicChannelSoundId(0), 70);
    ASSERT_TRUE(Until([&] { return MusicPlaying(0); }));

    // The same id with start value 0 goes on playing.
    EXPECT_EQ(manager->PlayMusic(70, 0, 0.5f, 0.0f, 1.0f), town);
    EXPECT_EQ(fake().CountCalls("vornBankCreateMusic"), 1u);

    // Another id replaces it at once; the old piece fades out over 0.5 s as a released playback.
    const auto townSound = MusicOn(0)->sound->handle;
    // The old sound's handle has to be read before this call, because channel 0 answers for the
    // new piece from here on.
    const std::int32_t field = manager->PlayMusic(71, 0);
    EXPECT_GT(field, town);
    EXPECT_EQ(manager->GetMusicChannelSoundId(0), 71);  // before its bank has loaded
    EXPECT_EQ(fake().LastCall("vornSoundStop")->args,
              (std::vector<double>{static_cast<double>(townSound), 0.5}));
    // The old piece has left its channel but not the group: it is kept by handle until its fade
    // has ended.
    EXPECT_NE(manager->musicChannels.Get(town), nullptr);
    // 29 frames fall just short of the 0.5 s, so the old piece must still be playing; a few more
    // and it is ended and dropped.
    Frames(29);
    EXPECT_EQ(eng::vorn::vornSoundGetState(townSound), eng::vorn::kVornStatePlaying);
    ASSERT_TRUE(Until([&] { return manager->musicChannels.Get(town) == nullptr; }, 5));
    EXPECT_EQ(eng::vorn::vornSoundGetState(townSound), eng::vorn::kVornStateEnded);
    ASSERT_TRUE(Until([&] { return MusicPlaying(0); }));

    // A non-zero start value starts the same piece anew.
    const std::int32_t restarted = manager->PlayMusic(71, 0, 0.0f, 1.0f);
    EXPECT_NE(restarted, field);
    // Restarting takes the same way as a change of piece: the old playback is released and fades
    // out while the new one takes the channel.
    EXPECT_NE(manager->musicChannels.Get(field), nullptr);

    // The music released by a stop fades out too; the channel is empty at once.
    manager->StopMusicChannel(0, 1.0f);
    EXPECT_EQ(manager->GetMusicChannelSoundId(0), 0);
    EXPECT_FALSE(manager->IsMusicChannelActive(0));
    manager->StopMusicChannel(0, 1.0f);  // empty: nothing

    // Free effects have no channel, so this kind is refused here; PlaySe and PlayOnFirstChannel
    // are the ways to play an effect.
    EXPECT_THROW(manager->Play(SoundKind::Effect, 2, 0), eng::Exception);
    // Music has the channels 0 and 1, and any other index throws. An empty channel inside that
    // range does not, as the stop above shows.
    EXPECT_THROW(manager->PlayMusic(70, 2), eng::IndexOutOfRangeException);
    EXPECT_THROW(manager->PauseMusicChannel(-1, 0.0f), eng::IndexOutOfRangeException);
}

TEST_F(SoundManagerTest, ChannelsPauseResumeAndAnswerForTheirPiece) {
    EXPECT_EQ(SoundManager::PlayTitleMusic(), 1000);
    ASSERT_TRUE(Until([&] { return MusicPlaying(0); }));
    manager->PauseMusicChannel(0, 0.0f);
    EXPECT_TRUE(manager->IsMusicChannelPaused(0));
    // Paused still counts as active, so being active does not mean that the channel can be heard.
    EXPECT_TRUE(manager->IsMusicChannelActive(0));
    // Asked to play the same piece, a paused channel resumes.
    EXPECT_EQ(SoundManager::PlayTitleMusic(), 1000);
    EXPECT_FALSE(manager->IsMusicChannelPaused(0));
    manager->SetMusicChannelPitch(0, 1.25f, 0.0f);
    EXPECT_FLOAT_EQ(MusicOn(0)->sound->GetPitch(), 1.25f);

    // Channel effects use the first group, by the effect's id.
    const std::int32_t hum = manager->PlayOnFirstChannel(201, 1);
    EXPECT_EQ(manager->GetFirstChannelSoundId(1), 201);
    EXPECT_EQ(manager->playbacks.Get(hum), nullptr);  // not a free effect
    EXPECT_EQ(manager->GetFirstChannelSoundId(0), 0);
    EXPECT_FALSE(manager->IsFirstChannelPaused(0));
}

TEST_F(SoundManagerTest, ChannelAdjustmentsSuspendAndUpdatesResumeTheChannelsPiece) {
    using Setting = SoundManager::ChannelSetting;
    // An empty channel stays empty; the setting is still kept.
    manager->AdjustMusicChannel(0, 0.2f);
    EXPECT_FALSE(manager->IsMusicChannelActive(0));
    EXPECT_FLOAT_EQ(manager->GetMusicChannelAdjust(0), 0.2f);

    ASSERT_NE(SoundManager::PlayTitleMusic(), 0);
    ASSERT_NE(manager->PlayOnFirstChannel(201, 1), 0);
    ASSERT_TRUE(Until([&] { return MusicPlaying(0); }));
    // Suspended over the half second given.
    manager->AdjustMusicChannel(0, 0.5f);
    manager->AdjustFirstChannel(1, 0.5f);
    // The pauses take effect only after their transitions, so the test has to wait for both
    // channels.
    ASSERT_TRUE(Until([&] { return manager->IsMusicChannelPaused(0) && manager->IsFirstChannelPaused(1); }));
    EXPECT_FALSE(manager->IsFirstChannelPaused(0));
    // Adjusting a suspended piece again leaves it suspended; an update resumes only its own group.
    manager->AdjustMusicChannel(0, 0.0f);
    EXPECT_TRUE(manager->IsMusicChannelPaused(0));
    // The time 0.0 resumes the piece within the call, whereas the music's 0.5 s further down needs
    // another wait.
    manager->UpdateFirstChannel(1, 0.0f);
    EXPECT_FALSE(manager->IsFirstChannelPaused(1));
    EXPECT_TRUE(manager->IsMusicChannelPaused(0));
    manager->UpdateMusicChannel(0, 0.5f);
    ASSERT_TRUE(Until([&] { return !manager->IsMusicChannelPaused(0); }));
    EXPECT_TRUE(manager->IsMusicChannelActive(0));
    // Adjusting and updating keep separate values for each group and channel, and each holds the
    // last one given. The update of 0.0 for the first group therefore leaves its adjustment at
    // 0.5.
    EXPECT_FLOAT_EQ(manager->GetChannelSetting(Setting::MusicUpdate, 0), 0.5f);
    EXPECT_FLOAT_EQ(manager->GetChannelSetting(Setting::FirstAdjust, 1), 0.5f);
    EXPECT_FLOAT_EQ(manager->GetChannelSetting(Setting::FirstUpdate, 1), 0.0f);
}

TEST_F(SoundManagerTest, TheMusicChannelValueSetsTheControlOfTheChannelsPlayerOnly) {
    // An empty channel has no player and takes no value.
    EXPECT_EQ(manager->CountMusicChannelPlayers(1), 0);
    manager->ApplyMusicChannelValue(1, 0.5f, 0.0f);
    EXPECT_EQ(fake().CountCalls("vornSoundSetZeroOne"), 0u);

    ASSERT_NE(manager->PlayMusic(70, 1), 0);
    ASSERT_TRUE(Until([&] { return MusicPlaying(1); }));
    EXPECT_EQ(manager->CountMusicChannelPlayers(1), 1);
    EXPECT_EQ(manager->CountMusicChannelPlayers(0), 0);
    const auto sound = MusicOn(1)->sound->handle;
    manager->ApplyMusicChannelValue(1, 0.25f, 0.0f);
    // The arguments are the sound, the control, the value and the time, so 0.25 must reach the
    // engine unscaled.
    EXPECT_EQ(fake().LastCall("vornSoundSetZeroOne")->args,
              (std::vector<double>{static_cast<double>(sound),
                                   static_cast<double>(SoundManager::kMusicValueControl), 0.25, 0.0}));
    manager->ApplyMusicChannelValue(0, 1.0f, 0.0f);
    EXPECT_EQ(fake().CountCalls("vornSoundSetZeroOne"), 1u) << "channel 0 is empty";
    manager->StopMusicChannel(1, 0.0f);
    // The channel has no player directly after the stop, without a frame in between.
    EXPECT_EQ(manager->CountMusicChannelPlayers(1), 0);
    // Channel 2 does not exist and throws, unlike channel 0 above, which is merely empty and is
    // passed over.
    EXPECT_THROW(manager->ApplyMusicChannelValue(2, 1.0f, 0.0f), eng::IndexOutOfRangeException);
}

TEST_F(SoundManagerTest, PausingAllTwiceStillResumesEverythingOnce) {
    ASSERT_NE(SoundManager::PlayTitleMusic(), 0);
    const std::int32_t first = manager->PlaySe(201);  // heal: 1.2 s
    ASSERT_TRUE(
        Until([&] { return MusicPlaying(0) && EngineStateOf(first) == eng::vorn::kVornStatePlaying; }));

    // Effects and music are treated differently: effects are suspended, while music goes on at
    // half volume, here 0.5 instead of 1.0.
    manager->PauseAll();
    EXPECT_TRUE(manager->IsPausedByHandle(first));
    EXPECT_FLOAT_EQ(MusicOn(0)->sound->GetVolume(), 0.5f);
    // This effect starts between the two pauses. The second PauseAll has to add it to what is
    // remembered; if it replaced the list, the first effect would stay paused after ResumeAll.
    const std::int32_t second = manager->PlaySe(CommonSe::Notice);
    ASSERT_TRUE(Until([&] { return EngineStateOf(second) == eng::vorn::kVornStatePlaying; }));
    manager->PauseAll();
    EXPECT_TRUE(manager->IsPausedByHandle(second));

    manager->ResumeAll();
    EXPECT_FALSE(manager->IsPausedByHandle(first));
    EXPECT_FALSE(manager->IsPausedByHandle(second));
    EXPECT_EQ(EngineStateOf(first), eng::vorn::kVornStatePlaying);
    EXPECT_FLOAT_EQ(MusicOn(0)->sound->GetVolume(), 1.0f);
    // The optional is emptied on resuming, so a later PauseAll begins with a new list.
    EXPECT_FALSE(manager->pausedHandles.has_value());
}

TEST_F(SoundManagerTest, EffectsAreSteeredByHandle) {
    const std::int32_t handle = manager->PlaySe(201);
    ASSERT_TRUE(Until([&] { return EngineStateOf(handle) == eng::vorn::kVornStatePlaying; }));
    EXPECT_TRUE(manager->ApplyToPlayback(handle, 0.3f, 0.0f));
    EXPECT_TRUE(manager->SetPitchByHandle(handle, 2.0f, 0.0f));
    EXPECT_TRUE(manager->SetPanByHandle(handle, -1.0f, 0.0f));
    // The pan is scaled alike on both sides: -1.0 x 0.5 x 0.7071010 = -0.3535505.
    EXPECT_EQ(static_cast<float>(fake().LastCall("vornSoundSetPanning")->args[1]), -0.3535505f);
    EXPECT_TRUE(manager->PauseByHandle(handle, 0.0f));
    EXPECT_TRUE(manager->IsPausedByHandle(handle));
    EXPECT_TRUE(manager->ResumeByHandle(handle, 0.0f));
    int finished = 0;
    EXPECT_TRUE(
        manager->SetFinishedCallbackByHandle(handle, [&finished](game::ISoundPlayback&) { ++finished; }));
    // This goes by the sound's id and not by handle. The stopped playback runs its callback and
    // leaves the registry by the next frame.
    manager->StopAllOfSe(201, 0.0f);
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(manager->IsActiveByHandle(handle));
    // Once the playback is gone its handle only gets false and no exception, so a caller may hold
    // on to an old handle.
    for (bool answer : {manager->PauseByHandle(handle, 0), manager->ApplyToPlayback(handle, 1, 0),
                        manager->IsPausedByHandle(handle)})
        EXPECT_FALSE(answer);
}

TEST_F(SoundManagerTest, APreloadedEffectNobodyPlaysMovesToTheCacheAndComesBackWithoutALoad) {
    auto request = manager->PreloadSe(200);
    const std::string key = SoundEntry::MakeKey(SoundKind::Effect, 200);
    ASSERT_TRUE(Until([&] { return SoundEntry::FindCached(key) != nullptr; }));
    EXPECT_TRUE(request->IsDone());
    // Preloading fetches the asset only. The bank is made when the effect is first played.
    EXPECT_EQ(fake().CountCalls("vornCreateBank"), 0u);

    const std::size_t pending = loader->PendingRequestCount();
    const std::int32_t handle = manager->PlaySe(200);
    // Playing took the entry out of the cache with its asset still there, so no new request was
    // needed.
    EXPECT_EQ(loader->PendingRequestCount(), pending);
    EXPECT_EQ(EngineStateOf(handle), eng::vorn::kVornStatePlaying);  // loaded: played at once

    // Once the hit has ended its bank goes back to the cache.
    ASSERT_TRUE(Until([&] { return SoundEntry::FindCached(key) != nullptr; }));
    EXPECT_EQ(fake().CountCalls("vornBankDestroy"), 1u);

    // Resident effects stay in use.
    auto resident = manager->PreloadSeFromMaster();
    ASSERT_TRUE(Until([&] { return resident->IsDone(); }));
    // Two further frames give the manager the chance to move unused entries away; the resident
    // ones must stay loaded all the same.
    Frames(2);
    for (std::int32_t id : {CommonSe::Confirm, CommonSe::Cursor, CommonSe::Cancel, CommonSe::Open,
                            CommonSe::Apply, CommonSe::Notice, CommonSe::Error})
        EXPECT_TRUE(manager->IsLoaded(SoundKind::Effect, id)) << id;
    EXPECT_FALSE(manager->IsLoaded(SoundKind::Effect, 201));

    SoundManager::PrepareTitleMusic();
    // The title music is not resident, so once loaded it goes to the cache like any entry that
    // nobody plays.
    ASSERT_TRUE(
        Until([] { return SoundEntry::FindCached(SoundEntry::MakeKey(SoundKind::Music, 69)) != nullptr; }));
}

TEST_F(SoundManagerTest, TheEffectPresetChangesOverOneSecond) {
    manager->SetEffectPreset(2);
    // The second argument is the transition time of one second.
    EXPECT_EQ(fake().LastCall("vornSetEffectPreset")->args, (std::vector<double>{2, 1}));
    EXPECT_EQ(manager->effectPreset->current, 2);
}

TEST_F(SoundManagerTest, ASecondInitRebuildsTheManagersState) {
    ASSERT_NE(SoundManager::PlayTitleMusic(), 0);
    ASSERT_TRUE(Until([&] { return MusicPlaying(0); }));
    // The engine handle is read now because Initialize empties the channel, and the sound could
    // not be reached through it afterwards.
    const auto title = MusicOn(0)->sound->handle;
    // Leaves a list of paused handles behind, so that there is something for the second Initialize
    // to clear.
    manager->PauseAll();
    manager->Initialize();
    // Nothing the old state tracked keeps playing out of reach.
    EXPECT_EQ(eng::vorn::vornSoundGetState(title), eng::vorn::kVornStateEnded);
    EXPECT_EQ(manager->GetMusicChannelSoundId(0), 0);
    EXPECT_FALSE(manager->pausedHandles.has_value());
    // Six again and not twelve: the categories are rebuilt and not added to the old ones. The same
    // goes for the two channel groups below.
    EXPECT_EQ(manager->categories.GetCount(), 6);
    EXPECT_EQ(manager->channelGroups.size(), 2u);
    EXPECT_EQ(manager->channelGroups[1], &manager->musicChannels);
}

// The sound engine without a device: start-up, plays and the frame go on, answering 0 with a warning.
class SoundManagerWithoutEngineTest : public SoundTest {
protected:
    SoundManagerWithoutEngineTest() {
        // The device has to be taken away before StartSound, because that is where the engine
        // tries to start.
        fake().SetDeviceAvailable(false);
        StartSound();
    }
};

TEST_F(SoundManagerWithoutEngineTest, StartUpPlaysAndFramesGoOnWithWarnings) {
    EXPECT_FALSE(game::SoundEngine::IsActive());
    EXPECT_EQ(console().Count(eng::LogType::Warning, "effect preset 0 is kept for later"), 1u);
    EXPECT_EQ(manager->categories.GetCount(), 0);

    // The bank of a resident effect arrives, but cannot be made: the deferred play is dropped.
    const std::int32_t handle = manager->PlaySe(CommonSe::Open);
    // A valid handle is no promise of sound: the failure shows only when the bank has arrived, and
    // the playback is then dropped.
    EXPECT_GE(handle, 1000);
    ASSERT_TRUE(Until([&] { return manager->playbacks.Get(handle) == nullptr; }));
    EXPECT_EQ(console().Count(eng::LogType::Warning, "cannot play"), 1u);
    // The failed bank must end as a warning and not as an exception that breaks off the frame.
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);

    // Now loaded, the next play fails at once and answers 0.
    EXPECT_EQ(manager->PlaySe(CommonSe::Open), 0);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "sound effect 14 was not played"), 1u);
    EXPECT_GE(SoundManager::PlayTitleMusic(), 1000);  // deferred: its bank is still on the way
    ASSERT_TRUE(Until([&] { return !manager->IsMusicChannelActive(0); }));
    // By now the title's bank asset has loaded as well, so this play fails at once, like the
    // effect above.
    EXPECT_EQ(manager->PlayMusic(69, 0, 0.0f, 1.0f), 0);

    // Unused entries stay where they are; nothing is thrown frame after frame.
    manager->PreloadSe(200);
    Frames(10);
    // With the engine running, the same preload would have ended in the cache; here the entry
    // stays in use through all ten frames.
    EXPECT_NE(SoundEntry::FindActive(SoundEntry::MakeKey(SoundKind::Effect, 200)), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);

    manager->SetEffectPreset(3);
    // The preset is remembered although the engine could not take it.
    EXPECT_EQ(manager->effectPreset->current, 3);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "effect preset 3 is kept for later"), 1u);
    // Id 0 has a name, so nothing is thrown; the category cannot be reached without the engine,
    // and the answer is false.
    EXPECT_FALSE(manager->SetCategoryVolume(0, 1.0f, 0.0f));
}

}  // namespace
