/*
 * Checks how the sound engine component starts, shuts down and works with the bank registry beside
 * it, against a fake native library whose call log shows what was called and in which order.
 * Configurations and banks are short text assets; the holder object is activated only after its
 * components are set up, which wakes them. The registry loads a bank on its first play and keeps
 * the sounds under the asset's instance id until the bank is unloaded or the engine wakes again.
 * Whether the engine is active or suspended is asked through static methods, not through the
 * component.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "engine/platform/Application.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundTestSupport.h"
#include "game/system/sound/StreamPathSetting.h"
#include "support/EngineTest.h"

namespace {

using eng::vorn::VornFake;
using game::SoundBankRegistry;
using game::SoundEngine;
using sound_test::MakeAsset;

// Builds a minimal configuration with a single category. Its name works as a marker: finding it in
// the fake tells which asset the engine has read.
std::string Config(const std::string& category) {
    return "vorn-config 1\ncategory 0 " + category + "\n";
}

class SoundEngineTest : public EngineTest {
protected:
    // The two components on one object, put together while it is inactive.
    SoundEngine* Make(eng::TextAsset* config, bool withRegistry = true) {
        holder = eng::GameObject::Create("SoundHolder");
        // Waking reads the configuration, so the object must stay inactive until
        // configurationAsset is set.
        holder->SetActive(false);
        auto* soundEngine = holder->AddComponent<SoundEngine>();
        soundEngine->configurationAsset = config;
        // Without the registry the fixture's pointer stays null, so a test that passes false must
        // not use it.
        if (withRegistry)
            registry = holder->AddComponent<SoundBankRegistry>();
        holder->SetActive(true);
        return soundEngine;
    }
    VornFake& fake() { return VornFake::Current(); }
    // Keeps the order of the calls and drops their arguments. Clear the fake's log first, or the
    // calls made at start-up are listed too.
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const auto& call : VornFake::Current().calls())
            names.push_back(call.function);
        return names;
    }

    eng::GameObject* holder = nullptr;
    SoundBankRegistry* registry = nullptr;
};

TEST_F(SoundEngineTest, TheThirdAlternativeConfigurationWinsAndAMissingOneLeavesTheEngineOff) {
    eng::TextAsset* a = MakeAsset("a", Config("from_a"));
    eng::TextAsset* b = MakeAsset("b", Config("from_b"));
    eng::TextAsset* c = MakeAsset("c", Config("from_c"));

    holder = eng::GameObject::Create("SoundHolder");
    holder->SetActive(false);
    auto* soundEngine = holder->AddComponent<SoundEngine>();
    soundEngine->configurationAsset = a;
    soundEngine->configurationAssets = {b, c};
    holder->SetActive(true);  // wakes: two alternatives are not enough
    EXPECT_TRUE(SoundEngine::IsActive());
    EXPECT_NE(fake().FindCategory("from_a"), nullptr);
    // The start-up integers and flags go unchanged, in order.
    EXPECT_EQ(fake().LastCall("vornInitialize")->args,
              (std::vector<double>{128, 1, 96, 32, 0, 8, 64, 1024, 0, 0}));

    soundEngine->Shutdown();
    // With three alternatives the one at index 2 is taken, here c, and it is also written to
    // configurationAsset in place of a.
    soundEngine->configurationAssets = {b, b, c};
    soundEngine->Initialize();
    EXPECT_EQ(soundEngine->configurationAsset.get(), c);
    EXPECT_NE(fake().FindCategory("from_c"), nullptr);
    EXPECT_EQ(eng::NativeMemory::LiveBlockCount(), 0u);  // the configuration's copy is freed at once

    soundEngine->Shutdown();
    // Both sources have to be emptied, because configurationAsset still holds c from the start
    // before.
    soundEngine->configurationAssets.clear();
    soundEngine->configurationAsset = nullptr;
    soundEngine->Initialize();
    EXPECT_FALSE(SoundEngine::IsActive());
    // A note only: whoever picks the configuration names the missing file.
    EXPECT_EQ(console().Count(eng::LogType::Log, "SoundEngine on 'SoundHolder': no configuration"), 1u);
}

TEST_F(SoundEngineTest, WakingAgainReleasesTheRegistryOnlyWhenItWasInitialised) {
    SoundEngine* soundEngine = Make(MakeAsset("config", Config("master")));
    fake().ClearCalls();
    soundEngine->OnWake();  // the registry never saw the engine run: nothing is released
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"vornInitialize"}));

    ASSERT_TRUE(registry->Initialize());
    eng::TextAsset* bank = MakeAsset("jingle.sound", "vorn-bank 1 sound\nsound jingle 1\n");
    registry->PlayBank(bank);
    fake().ClearCalls();
    soundEngine->OnWake();
    // The order matters: the bank is destroyed while the engine still runs, and only then is the
    // engine released and started anew. The registry also drops its banks and its initialized
    // flag, so it has to be initialised again before it can trust any handle.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"vornBankDestroy", "vornRelease", "vornInitialize"}));
    EXPECT_TRUE(SoundEngine::IsActive());
    EXPECT_TRUE(registry->banks.empty());
    EXPECT_FALSE(registry->initialized);
    EXPECT_EQ(eng::NativeMemory::LiveBlockCount(), 0u);
}

TEST_F(SoundEngineTest, PlayingABankLoadsItOnceAndPlaysItsFirstItemByTheAssetsName) {
    Make(MakeAsset("config", Config("master")));
    // The suffix of the asset's name decides how the bank is played, and the first item listed is
    // the one chosen; "other" is never asked for.
    eng::TextAsset* jingle = MakeAsset("jingle.sound", "vorn-bank 1 sound\nsound jingle 1\nsound other 1\n");
    registry->PlayBank(jingle);
    registry->PlayBank(jingle);
    EXPECT_EQ(fake().CountCalls("vornCreateBank"), 1u);
    // The second play adds a sound to the same bank's list and does not replace the first: one
    // bank, two sounds, both playing.
    const game::BankData& data = registry->banks.at(jingle->GetInstanceID());
    ASSERT_EQ(data.soundlist.size(), 2u);
    for (auto sound : data.soundlist)
        EXPECT_EQ(eng::vorn::vornSoundGetState(sound), eng::vorn::kVornStatePlaying);
    EXPECT_TRUE(registry->IsBankPlaying(jingle));
    Frames(60);
    EXPECT_FALSE(registry->IsBankPlaying(jingle));

    // A music bank whose first item is no piece of music plays it as an instrument.
    eng::TextAsset* bells = MakeAsset("bells.music", "vorn-bank 1 music\ninstrument bell 2\nmusic theme 9\n");
    registry->PlayBank(bells);
    // Music is tried first. The 0 it gives back is what leads on to the instrument.
    EXPECT_EQ(fake().LastCall("vornBankCreateMusic")->created, 0u);
    const auto* created = fake().LastCall("vornBankCreateInstrument");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(fake().FindSound(created->created)->item.name, "bell");

    // Neither suffix: the bank is loaded and nothing plays.
    eng::TextAsset* plain = MakeAsset("plain", "vorn-bank 1 sound\nsound a 1\n");
    registry->PlayBank(plain);
    EXPECT_TRUE(registry->banks.at(plain->GetInstanceID()).soundlist.empty());

    EXPECT_TRUE(registry->UnloadBank(jingle));
    // The first call has removed the bank, so the second finds nothing and answers false.
    EXPECT_FALSE(registry->UnloadBank(jingle));
    EXPECT_FALSE(registry->IsBankPlaying(jingle));
    // Three banks were loaded and "jingle.sound" is gone, which leaves "bells.music" and "plain".
    EXPECT_EQ(fake().BankCount(), 2u);
}

TEST_F(SoundEngineTest, SuspendingTwiceSuspendsOnceAndMasterVolumeNeedsARunningEngine) {
    // No engine has been started yet, so the volume is dropped before it reaches the native
    // library.
    SoundEngine::SetMasterVolumeIfActive(0.5f);
    EXPECT_EQ(fake().CountCalls("vornSetMasterVolume"), 0u);
    Make(MakeAsset("config", Config("master")), false);
    SoundEngine::SetSuspended(true);
    SoundEngine::SetSuspended(true);
    // The second request finds the engine suspended already and makes no native call.
    EXPECT_EQ(fake().CountCalls("vornSuspend"), 1u);
    EXPECT_TRUE(SoundEngine::IsSuspended());
    host.SetApplicationPaused(false);  // the application's pause notice drives the same switch
    EXPECT_FALSE(SoundEngine::IsSuspended());
    SoundEngine::SetMasterVolumeIfActive(0.5f);
    EXPECT_FLOAT_EQ(SoundEngine::GetMasterVolume(), 0.5f);
}

TEST_F(SoundEngineTest, AStreamPathIsRelativeToStreamingAssetsOrTakenAsGiven) {
    // Mode 1 puts the streaming assets path and a slash in front, and mode 2 returns the path
    // unchanged. The number 3 gives an empty path and no exception, so a caller has to check for
    // that.
    game::StreamPathSetting setting{"sound/banks", 1};
    EXPECT_EQ(setting.GetFullPath(), eng::Application::streamingAssetsPath() + "/sound/banks");
    setting.pathMode = 2;
    EXPECT_EQ(setting.GetFullPath(), "sound/banks");
    setting.pathMode = 3;
    EXPECT_EQ(setting.GetFullPath(), "");
    EXPECT_TRUE(
        game::StreamPathSetting::FileExists((testing_support::SampleDataRoot() / "registry.json").string()));
    // A missing file is also logged as an error, so this is no silent probe for files that may be
    // absent.
    EXPECT_FALSE(game::StreamPathSetting::FileExists("no/such/file"));
    EXPECT_EQ(console().Count(eng::LogType::Error, "no/such/file"), 1u);
}

}  // namespace
