/*
 * Drives the vorn sound calls against VornFake and reads the outcome back by handle, from the
 * console and from the fake's call log. Config and bank texts are copied into native memory
 * blocks: a config block starts the engine, a bank block gives a bank handle, and a bank with an
 * item's position gives a sound handle. A bank's bytes have to outlive the bank. Sounds move on
 * only while frames run, so the tests count frames of 1/60 s to hit the exact one in which a state
 * changes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/native/sound/NativeMemory.h"
#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "support/EngineTest.h"

namespace {

using namespace eng::vorn;

// Categories and presets are looked up by the number given here, not by position: 7 is a category
// and 1 is no preset, though two of each are listed. The sound bank's category=7 points at effect.
constexpr std::string_view kConfig =
    "vorn-config 1\ncategory 0 master\ncategory 7 effect\npreset 0 none\npreset 2 cave\nevent 5 jingle\nbus "
    "0 2\n";
// Items are created by their position: short is 0, hum is 1, plain is 2. Lengths are in seconds,
// so short lasts 30 frames.
constexpr std::string_view kSoundBank =
    "vorn-bank 1 sound\nsound short 0.5 category=7\nsound hum 1 loop\nsound plain 2\n";
// Both kinds share one run of positions: the instrument is 0 and the music is 1. At tempo 120 a
// beat lasts 0.5 s.
constexpr std::string_view kMusicBank =
    "vorn-bank 1 music\ninstrument bell 1\nmusic theme 30 loop tempo=120 sections=intro,main modes=calm\n";

class VornFakeTest : public EngineTest {
protected:
    // Allocates just the text's bytes with no terminator, so a reader has to take the length from
    // the block. The caller owns what it gets.
    void* Block(std::string_view text) {
        void* block = eng::NativeMemory::Alloc(text.size());
        std::memcpy(block, text.data(), text.size());
        return block;
    }
    // The config block is freed as soon as the engine has started, which a bank's block may not be
    // while the bank lives. A failed ASSERT here leaves only Start, and the test goes on.
    void Start() {
        void* config = Block(kConfig);
        ASSERT_EQ(vornInitialize(config, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0), kVornOk);
        eng::NativeMemory::Free(config);
    }
    // Drops the result code: a refused bank shows as handle 0. The block stays allocated, as the
    // bank still needs its bytes.
    VornHandle Bank(std::string_view text) {
        VornHandle bank = 0;
        vornCreateBank(&bank, Block(text));
        return bank;
    }
    VornHandle Sound(VornHandle bank, int index) {
        VornHandle sound = 0;
        vornBankCreateSound(bank, &sound, index, 0, -1);
        return sound;
    }
    VornFake& fake() { return VornFake::Current(); }
};

TEST_F(VornFakeTest, ASoundEndsAfterItsLengthInUnscaledTime) {
    Start();
    const VornHandle sound = Sound(Bank(kSoundBank), 0);
    EXPECT_EQ(vornSoundGetState(sound), kVornStateReady);
    vornSoundPlay(sound, 0.0f, 0.0f);
    EXPECT_EQ(vornSoundGetState(sound), kVornStatePlaying);
    // A paused game (time scale 0) does not hold sound back.
    eng::Time::set_timeScale(0.0f);
    // 29 frames are about 0.483 s, one frame short of the end, so the two checks pin the end to a
    // single frame.
    Frames(29);
    EXPECT_EQ(vornSoundGetState(sound), kVornStatePlaying);
    Frames(1);  // 30 frames of 1/60 s: the half second is up
    EXPECT_EQ(vornSoundGetState(sound), kVornStateEnded);
    float elapsed = 0.0f;
    vornSoundGetElapsedTime(sound, &elapsed);
    EXPECT_FLOAT_EQ(elapsed, 0.5f);

    // Played from a start position, it has less left.
    vornSoundPlay(sound, 0.0f, 0.25f);
    // 0.5 s less the 0.25 s start leaves 15 frames. The ended sound is replayed through its old
    // handle, with the time scale still 0.
    Frames(15);
    EXPECT_EQ(vornSoundGetState(sound), kVornStateEnded);
}

TEST_F(VornFakeTest, StopsAndSuspensionsWithATransitionTakeEffectWhenItRunsOut) {
    Start();
    const VornHandle bank = Bank(kSoundBank);
    const VornHandle hum = Sound(bank, 1);
    vornSoundPlay(hum, 0.0f, 0.0f);
    Frames(600);  // looped: never ends by itself
    EXPECT_EQ(vornSoundGetState(hum), kVornStatePlaying);

    vornSoundSuspend(hum, 0.5f);
    Frames(29);
    EXPECT_EQ(vornSoundGetState(hum), kVornStatePlaying);
    Frames(1);
    EXPECT_EQ(vornSoundGetState(hum), kVornStateSuspended);
    Frames(60);  // suspended sounds keep their place
    vornSoundResume(hum, 0.0f);
    EXPECT_EQ(vornSoundGetState(hum), kVornStatePlaying);

    vornSoundStop(hum, 0.25f);
    Frames(14);
    EXPECT_EQ(vornSoundGetState(hum), kVornStatePlaying);
    Frames(1);
    EXPECT_EQ(vornSoundGetState(hum), kVornStateEnded);

    // With 0 seconds both act at once; so does a stop of a suspended sound.
    const VornHandle plain = Sound(bank, 2);
    vornSoundPlay(plain, 0.0f, 0.0f);
    vornSoundSuspend(plain, 0.0f);
    EXPECT_EQ(vornSoundGetState(plain), kVornStateSuspended);
    vornSoundStop(plain, 1.0f);
    EXPECT_EQ(vornSoundGetState(plain), kVornStateEnded);

    // A suspended engine stands still.
    vornSoundPlay(plain, 0.0f, 0.0f);
    vornSuspend();
    EXPECT_NE(vornIsSuspended(), 0);
    // 300 frames are 5 s, longer than the 2 s of this sound: it could not still be playing had its
    // clock run.
    Frames(300);
    vornResume();
    EXPECT_EQ(vornSoundGetState(plain), kVornStatePlaying);
}

TEST_F(VornFakeTest, BanksAreReadByTheirBlockAndCreateOnlyItemsOfTheirKind) {
    Start();
    // Bytes that are not a native block are refused, as is data that does not parse.
    char local[] = "vorn-bank 1 sound\nsound a 1\n";
    VornHandle bank = 7;
    EXPECT_EQ(vornCreateBank(&bank, local), kVornBadData);
    EXPECT_EQ(bank, 0u);
    EXPECT_EQ(vornCreateBank(&bank, Block("vorn-bank 1 sound\nsound a\n")), kVornBadData);
    EXPECT_EQ(console().Count(eng::LogType::Error, "vorn:"), 2u);

    // The block ends before a terminator: the text is read by the block's size only.
    const VornHandle music = Bank(kMusicBank.substr(0, kMusicBank.size() - 1));
    ASSERT_NE(music, 0u);
    VornHandle sound = 0;
    EXPECT_EQ(vornBankCreateMusic(music, &sound, 0, 0, -1), kVornWrongItem);
    EXPECT_EQ(sound, 0u);
    EXPECT_NE(vornResultFailed(kVornWrongItem), 0);
    EXPECT_EQ(vornBankCreateInstrument(music, &sound, 0, -1), kVornOk);
    EXPECT_EQ(vornBankCreateMusic(music, &sound, 2, 0, -1), kVornBadIndex);
    EXPECT_EQ(vornBankCreateSound(0, &sound, 0, 0, -1), kVornUnknownHandle);
    EXPECT_EQ(vornBankCreateMusic(music, &sound, 1, 0, -1), kVornOk);
    EXPECT_EQ(fake().LastCall("vornBankCreateMusic")->created, sound);

    // Destroying a bank ends its sounds.
    vornSoundPlay(sound, 0.0f, 0.0f);
    EXPECT_EQ(vornBankDestroy(music, 0), kVornOk);
    EXPECT_EQ(vornSoundGetState(sound), kVornStateEnded);
    EXPECT_EQ(fake().BankCount(), 0u);
}

TEST_F(VornFakeTest, FreeingABanksBytesBeforeDestroyingItIsReported) {
    Start();
    VornHandle bank = 0;
    void* block = Block(kSoundBank);
    vornCreateBank(&bank, block);
    eng::NativeMemory::Free(block);
    vornBankDestroy(bank, 0);
    EXPECT_EQ(console().Count(eng::LogType::Error, "were freed before the bank was destroyed"), 1u);
}

TEST_F(VornFakeTest, WithoutADeviceOrAfterReleaseNothingRuns) {
    fake().SetDeviceAvailable(false);
    void* config = Block(kConfig);
    EXPECT_EQ(vornInitialize(config, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), kVornInactive);
    EXPECT_EQ(vornIsActive(), 0);
    fake().SetDeviceAvailable(true);
    ASSERT_EQ(vornInitialize(config, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), kVornOk);
    // A second start while running changes nothing.
    const VornHandle bank = Bank(kSoundBank);
    EXPECT_EQ(vornInitialize(config, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), kVornFailed);
    EXPECT_EQ(fake().BankCount(), 1u);
    // plain lasts 2 s and no frame runs, so the ended state below can only come from the lost
    // device.
    const VornHandle sound = Sound(bank, 2);
    vornSoundPlay(sound, 0.0f, 0.0f);

    // A lost device makes the engine inactive; everything answers so.
    fake().SetDeviceAvailable(false);
    EXPECT_EQ(vornIsActive(), 0);
    EXPECT_EQ(vornSoundGetState(sound), kVornStateEnded);
    EXPECT_EQ(vornSetEffectPreset(0, 0.0f), kVornInactive);
    // The count goes in as the room for records and comes out as the number written, which is 0
    // from an inactive engine.
    std::int32_t count = 64;
    EXPECT_EQ(vornGetCategoryInfo(Block(std::string(16640, '\0')), &count), kVornInactive);
    EXPECT_EQ(count, 0);

    fake().SetDeviceAvailable(true);
    vornRelease();
    EXPECT_EQ(vornIsActive(), 0);
    EXPECT_EQ(fake().BankCount(), 0u);
    EXPECT_EQ(vornSoundGetState(sound), kVornStateEnded);
    // Every command is in the call log, in order, whatever it answered.
    EXPECT_EQ(fake().CountCalls("vornInitialize"), 3u);
    // vornIsActive and vornSoundGetState ran after the release, yet the release is still the last
    // entry: such queries are not logged.
    EXPECT_EQ(fake().calls().back().ToString(), "vornRelease()");
}

TEST_F(VornFakeTest, InfoRecordsAreFixedSizeAndCategoriesActOnTheirSounds) {
    Start();
    // Room for 64 records of 260 bytes: a 4-byte id, then the name up to its terminator. Record 1
    // thus has its id at byte 260 and its name at 264.
    void* buffer = eng::NativeMemory::Alloc(64 * 260);
    std::int32_t count = 64;
    ASSERT_EQ(vornGetCategoryInfo(buffer, &count), kVornOk);
    ASSERT_EQ(count, 2);
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    std::int32_t id = 0;
    std::memcpy(&id, bytes + 260, 4);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 264)), "effect");
    // The count given is the room there is.
    count = 1;
    vornGetEffectPresetInfo(buffer, &count);
    EXPECT_EQ(count, 1);
    count = 64;
    vornGetEventInfo(buffer, &count);
    EXPECT_EQ(count, 1);

    const VornHandle bank = Bank(kSoundBank);
    const VornHandle inCategory = Sound(bank, 0);
    const VornHandle other = Sound(bank, 1);
    vornSoundPlay(inCategory, 0.0f, 0.0f);
    vornSoundPlay(other, 0.0f, 0.0f);
    VornHandle category = 0;
    ASSERT_EQ(vornGetCategoryHandle(&category, 7), kVornOk);
    vornCategorySuspend(category, 0.0f);
    EXPECT_EQ(vornSoundGetState(inCategory), kVornStateSuspended);
    EXPECT_EQ(vornSoundGetState(other), kVornStatePlaying);
    vornCategoryResume(category, 0.0f);
    vornCategoryStop(category, 0.0f);
    EXPECT_EQ(vornSoundGetState(inCategory), kVornStateEnded);
    vornCategorySetVolume(category, 0.25f, 0.0f);
    EXPECT_FLOAT_EQ(fake().FindCategory("effect")->volume, 0.25f);

    // Presets go by id: 2 is listed and 1 is not, and the refused call leaves 2 in force.
    EXPECT_EQ(vornSetEffectPreset(2, 1.0f), kVornOk);
    EXPECT_EQ(vornSetEffectPreset(1, 1.0f), kVornBadIndex);
    EXPECT_EQ(fake().EffectPreset(), 2);
    EXPECT_EQ(vornGetCategoryHandle(&category, 3), kVornBadIndex);
}

TEST_F(VornFakeTest, MusicKeepsTimeInBarsAndNamesItsSections) {
    Start();
    const VornHandle bank = Bank(kMusicBank);
    VornHandle music = 0;
    vornBankCreateMusic(bank, &music, 1, 0, -1);
    // Bar 1, beat 2 at 120 beats per minute: six beats, three seconds in.
    vornMusicPlayFromTiming(music, 1, 2, 0, 0.0f, 0, 0);
    // With four beats to a bar, 1 * 4 + 2 = 6 beats of 0.5 s each.
    EXPECT_FLOAT_EQ(vornMusicGetPlaySec(music), 3.0f);
    Frames(15);  // a quarter second: two more units
    const VornTimingRecord now = vornMusicCalcCurrentTiming(music);
    EXPECT_EQ(now.bar, 1);
    EXPECT_EQ(now.beat, 2);
    EXPECT_EQ(now.unit, 2);
    // The just timing still says unit 0 where the current one says 2, so the two are not
    // interchangeable.
    EXPECT_EQ(vornMusicGetJust(music).unit, 0);
    char name[16];
    EXPECT_EQ(vornGetSectionName(music, name, 1), kVornOk);
    EXPECT_STREQ(name, "main");
    EXPECT_LT(vornGetSectionName(music, name, 2), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(vornMusicSetNextSectionByName(music, "main"), kVornOk);
    EXPECT_EQ(vornMusicGetNextSectionIndex(music), 1);
    EXPECT_EQ(vornMusicSetModeByName(music, "tense"), kVornBadIndex);
    EXPECT_EQ(fake().LastCall("vornMusicSetModeByName")->text, "tense");
}

TEST_F(VornFakeTest, TheCallLogReadsBack) {
    Start();
    const VornHandle sound = Sound(Bank(kSoundBank), 0);
    vornSoundSetPanning(sound, 0.3535505f, 0.0f);
    const VornCall* pan = fake().LastCall("vornSoundSetPanning");
    ASSERT_NE(pan, nullptr);
    // The handle is argument 0 and the panning value argument 1; 0.0f is printed as a bare 0.
    EXPECT_EQ(pan->ToString(), "vornSoundSetPanning(" + std::to_string(sound) + ", 0.3535505, 0)");
    EXPECT_EQ(static_cast<float>(pan->args[1]), 0.3535505f);
    float value = 9.0f;
    vornSoundGetPitch(sound, &value);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(fake().CountCalls("vornSoundGetPitch"), 0u);  // queries are not logged
    fake().ClearCalls();
    EXPECT_TRUE(fake().calls().empty());
}

}  // namespace
