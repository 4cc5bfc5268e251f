/*
 * Runs the start-up path end to end on the sample data: master data and the sound manager load
 * over several frames, then the title music is requested and followed down to the item created in
 * the fake engine. Both starts report through callbacks, so the test has to run frames until both
 * have answered before it may use the manager.
 */
#include <gtest/gtest.h>

#include "engine/native/sound/Vorn.h"
#include "engine/native/sound/VornFake.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/MasterDataStartup.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundPlayback.h"
#include "game/system/sound/SoundStartup.h"
#include "support/EngineTest.h"

namespace {

using game::SoundManager;

using SoundStartupTest = EngineTest;

// The host's boot: master data and sound come up on the sample data, and the title music plays.
TEST_F(SoundStartupTest, TheSoundManagerComesUpOnTheSampleDataAndPlaysTheTitleMusic) {
    bool masterLoaded = false;
    game::MasterDataStartup::Start(
        [&masterLoaded](const game::MasterDataLoadReport& report) { masterLoaded = report.loaded; });
    SoundManager* ready = nullptr;
    game::SoundStartup::Start([&ready](SoundManager* manager) { ready = manager; });
    // The callbacks write to locals by reference, so both must have fired before this test
    // returns.
    ASSERT_TRUE(host.RunUntil([&] { return masterLoaded && ready != nullptr; }, 60));

    EXPECT_TRUE(game::SoundEngine::IsActive());
    EXPECT_EQ(console().Count(eng::LogType::Log, "Sound manager ready: 6 categories, effect preset 0"), 1u);
    EXPECT_EQ(ready, SoundManager::Instance().get());

    EXPECT_EQ(SoundManager::PlayTitleMusic(), 1000);
    EXPECT_EQ(ready->GetMusicChannelSoundId(0), SoundManager::kTitleMusicId);
    auto playback = std::dynamic_pointer_cast<game::SoundPlayback>(ready->musicChannels.At(0));
    // PlayTitleMusic returns before the sound is necessarily audible; up to 30 frames are allowed
    // for it to start.
    ASSERT_TRUE(host.RunUntil([&] { return playback->sound->IsPlaying(); }, 30));
    const auto* created = eng::vorn::VornFake::Current().LastCall("vornBankCreateMusic");
    ASSERT_NE(created, nullptr);
    // The recorded call holds the handle it created, which leads back to the bank item by name.
    EXPECT_EQ(eng::vorn::VornFake::Current().FindSound(created->created)->item.name, "title");
    EXPECT_EQ(playback->sound->GetName(), "music_title_title.music");

    // A minute later the looped title still plays, and nothing has gone wrong on the way.
    Frames(3600);
    EXPECT_TRUE(ready->IsMusicChannelActive(0));
    EXPECT_TRUE(playback->sound->IsPlaying());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "SoundManager"), 0u);
}

}  // namespace
