/*
 * Exercises sound, music and instrument objects on a small bank in the fake engine, along with
 * musical timings and the bank's item descriptions. The fixture starts the engine and creates the
 * bank; a test then binds an object to that bank, plays it and compares the native calls the fake
 * recorded, argument by argument. Since the call log is shared by everything in a test, checks
 * look at the last call of a name or at a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "game/system/sound/InstrumentObject.h"
#include "game/system/sound/MusicObject.h"
#include "game/system/sound/MusicTiming.h"
#include "game/system/sound/SoundBankInfo.h"
#include "game/system/sound/SoundObject.h"
#include "game/system/sound/SoundTestSupport.h"
#include "support/EngineTest.h"

namespace {

using eng::vorn::VornFake;
using eng::vorn::VornHandle;

// Items are numbered across kinds: theme is 0 and bell is 1, which is why tests set itemIndex to 1
// to play the bell.
constexpr const char* kBank =
    "vorn-bank 1 music\nmusic theme 20 loop tempo=120 sections=intro,main modes=calm\ninstrument bell 1 "
    "category=3\n";

class SoundObjectTest : public EngineTest {
protected:
    // The engine has to run before the bank is created in it. The copy is exactly strlen bytes, so
    // the block carries no closing zero.
    SoundObjectTest() {
        sound_test::StartEngineDirectly();
        block = eng::NativeMemory::Alloc(std::strlen(kBank));
        std::memcpy(block, kBank, std::strlen(kBank));
        eng::vorn::vornCreateBank(&bank, block);
    }
    VornFake& fake() { return VornFake::Current(); }

    void* block = nullptr;
    VornHandle bank = 0;
};

TEST_F(SoundObjectTest, AFreshObjectIsQuietAndNamesItselfByItsOwnerOrText) {
    game::SoundObject sound;
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(sound.GetVolume(), 0.0f);  // nothing to ask: the preset answer
    EXPECT_EQ(sound.GetName(), game::SoundObject::kNoName);
    sound.owner = sound_test::MakeAsset("bells.music", kBank);
    EXPECT_EQ(sound.GetName(), "bells.music");
    sound.displayName = "chime";
    // The text is used only once this flag is set; until then the owner's name answers.
    sound.nameFromText = 1;
    EXPECT_EQ(sound.GetName(), "chime");
    sound.UpdatePosition();  // not positioned: nothing is sent
    EXPECT_EQ(fake().CountCalls("vornSoundSetPosition"), 0u);
}

TEST_F(SoundObjectTest, MusicPlaysFromItsBankAndASecondPlayLeavesTheFirstItemRunning) {
    game::MusicObject music;
    music.Bind(nullptr, 42, bank);
    EXPECT_EQ(music.userValue, 42);
    music.Play(0.0f, 0.0f);
    // Kept because the next Play overwrites music.handle, and the first item could not be queried
    // afterwards.
    const VornHandle first = music.handle;
    EXPECT_TRUE(music.IsPlaying());
    music.Play(0.5f, 2.0f);
    EXPECT_NE(music.handle, first);
    EXPECT_EQ(eng::vorn::vornSoundGetState(first), eng::vorn::kVornStatePlaying);
    EXPECT_FLOAT_EQ(music.GetElapsedTime(), 2.0f);  // the play position
    EXPECT_EQ(music.GetNumSections(), 2);
    EXPECT_EQ(music.GetSectionName(0), "intro");
    // An index past the last section gives an empty name instead of failing.
    EXPECT_EQ(music.GetSectionName(5), "");
    EXPECT_EQ(music.GetModeName(0), "calm");
    music.SetVolume(0.4f);
    music.SetPitch(1.5f, 0.2f);
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.4f);
    EXPECT_FLOAT_EQ(music.GetPitch(), 1.5f);
    // The expected value must be written 0.2f: widened to double it differs from 0.2, and these
    // doubles are compared exactly.
    EXPECT_EQ(fake().LastCall("vornSoundSetPitch")->args,
              (std::vector<double>{double(music.handle), 1.5, 0.2f}));

    EXPECT_THROW(music.SetNextMusic(nullptr, 0, 0), eng::NullReferenceException);
    music.positioned = true;
    // Taken just before the refused call, so that even a single native call made ahead of the
    // exception would show.
    const std::size_t calls = fake().calls().size();
    EXPECT_THROW(music.PlayFromTiming(0, game::MusicTiming(1, 0, 0), 0.0f, 0),
                 eng::InvalidOperationException);
    EXPECT_EQ(fake().calls().size(), calls);  // refused before the engine was touched
}

TEST_F(SoundObjectTest, PositionedSoundsUseTheLayerAndTheDetailRecordInItsOrder) {
    // StartEngineDirectly calls only vornInitialize, so the test brings up the layer itself before
    // playing positioned sounds.
    eng::vorn::vornLayInitialize();
    game::InstrumentObject bell;
    bell.Bind(nullptr, 0, bank);
    bell.itemIndex = 1;
    bell.positioned = true;
    *bell.position = {1.0f, 2.0f, 3.0f};
    bell.Play(0.0f, 0.0f);
    ASSERT_NE(bell.handle, 0u);
    // The closing argument separates the two senders: 0 when Play places the sound, 1 when
    // UpdatePosition moves it.
    EXPECT_EQ(fake().LastCall("vornSoundSetPosition")->args,
              (std::vector<double>{double(bell.handle), 1, 2, 3, 0}));
    bell.UpdatePosition();
    EXPECT_EQ(fake().LastCall("vornSoundSetPosition")->args.back(), 1.0);

    // A plain sound with detail parameters hands its record over instead of a separate position.
    const char* sfx = "vorn-bank 1 sound\nsound step 0.2\n";
    void* sfxBlock = eng::NativeMemory::Alloc(std::strlen(sfx));
    std::memcpy(sfxBlock, sfx, std::strlen(sfx));
    VornHandle sfxBank = 0;
    eng::vorn::vornCreateBank(&sfxBank, sfxBlock);
    game::SoundObject step;
    step.Bind(nullptr, 0, sfxBank);
    step.positioned = true;
    step.useDetailParameters = true;
    step.detailValue4 = 4.0f;
    step.detailValue5 = 5.0f;
    step.detailFlag = true;
    *step.position = {7.0f, 8.0f, 9.0f};
    // The bell has already sent positions, so the test compares against this count rather than
    // against zero.
    const std::size_t positions = fake().CountCalls("vornSoundSetPosition");
    step.Play(0.0f, 0.0f);
    // The fake logs the record flattened in field order: 7, 8, 9 are the position, and 4, 5
    // further on are the two detail values set above.
    EXPECT_EQ(fake().LastCall("vornLayCreateDynamicSoundObjectWithDetailParam")->args,
              (std::vector<double>{double(sfxBank), 0, 30, 10, 0, 7, 8, 9, 0, 4, 5, 1, 1, -1}));
    EXPECT_EQ(fake().CountCalls("vornSoundSetPosition"), positions);
    EXPECT_TRUE(step.IsPlaying());

    // With positioned still true, Play needs the position object and throws when it is gone.
    step.position.reset();
    EXPECT_THROW(step.Play(0.0f, 0.0f), eng::NullReferenceException);
}

TEST_F(SoundObjectTest, AnInstrumentFollowsItsMusic) {
    auto music = std::make_shared<game::MusicObject>();
    music->Bind(nullptr, 0, bank);
    // The music must play first, so that it has a handle for the instrument to pass on.
    music->Play(0.0f, 0.0f);
    game::InstrumentObject bell;
    bell.Bind(nullptr, 0, bank);
    bell.itemIndex = 1;
    bell.followMusic = music;
    bell.Play(0.25f, 0.0f);
    EXPECT_EQ(fake().LastCall("vornInstrumentPlay")->args,
              (std::vector<double>{double(bell.handle), double(music->handle), 2, 0, 0.25}));
    bell.PlayWith(nullptr, 5, 6, 0.0f);
    // An explicit null music is sent as handle 0; PlayWith does not fall back to followMusic.
    EXPECT_EQ(fake().LastCall("vornInstrumentPlay")->args[1], 0.0);
}

TEST(MusicTimingTest, TimingsOrderByBarThenBeatThenUnit) {
    const game::MusicTiming t(1, 2, 3);
    // The beat decides before the unit is looked at: 2 beats 1, although 3 is less than 9.
    EXPECT_GT(t, game::MusicTiming(1, 1, 9));
    EXPECT_LT(t, game::MusicTiming(2, 0, 0));
    EXPECT_EQ(t.CompareTo(game::MusicTiming(1, 2, 3)), 0);
    EXPECT_EQ(t.CompareTo(game::MusicTiming(1, 2, 4)), -1);
    EXPECT_EQ(game::MusicTiming(3, 0, 0).CompareTo(t), 1);
    game::MusicTiming copy;
    copy.CopyFrom(t);
    EXPECT_EQ(copy, t);
    // Bar and unit are padded to three digits, the beat to two.
    EXPECT_EQ(t.ToString(), "001:02:003");
    EXPECT_EQ(game::MusicTiming::ToString(game::TimingRecord{1, 2, 3}), t.ToString());
}

TEST_F(SoundObjectTest, BankContentsDescribeEachItemByKind) {
    // Starts at a wrong value, so that the 1 below can only come from the call.
    std::uint32_t count = 9;
    EXPECT_EQ(game::SoundBankInfo::GetMusicCount(bank, count), 0);
    EXPECT_EQ(count, 1u);
    game::SoundBankInfo::GetInstrumentCount(bank, count);
    EXPECT_EQ(count, 1u);
    game::MusicDescription music;
    ASSERT_EQ(game::SoundBankInfo::GetMusicInfo(bank, 0, music), 0);
    EXPECT_EQ(music.name[0], u't');
    EXPECT_EQ(music.name[5], u'\0');
    // Traced from the bank text: place 0, 20 seconds as 20000 milliseconds, tempo 120, and 2
    // sections.
    EXPECT_EQ(music.values, (std::array<std::int32_t, 4>{0, 20000, 120, 2}));
    EXPECT_TRUE(music.flag);
    game::InstrumentDescription bell;
    // The index here counts instruments alone: 0 finds the bell, though its place in the whole
    // bank is 1.
    ASSERT_EQ(game::SoundBankInfo::GetInstrumentInfo(bank, 0, bell), 0);
    EXPECT_EQ(bell.values[0], 1);  // its place in the bank
    EXPECT_EQ(bell.values[3], 3);  // its category
    EXPECT_LT(game::SoundBankInfo::GetInstrumentInfo(bank, 1, bell), 0);
    // A music bank has no sounds to describe.
    EXPECT_LT(game::SoundBankInfo::GetSoundCount(bank, count), 0);
    game::SoundDescription sound;
    EXPECT_LT(game::SoundBankInfo::GetSoundInfo(bank, 0, sound), 0);
}

}  // namespace
