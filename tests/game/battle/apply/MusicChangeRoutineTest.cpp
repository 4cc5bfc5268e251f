#include <gtest/gtest.h>

#include <memory>

#include "game/app/BootScenes.h"
#include "game/battle/apply/StandardResultApplier.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/system/sound/SoundManager.h"

namespace {

// The sample battle with a running sound manager (the sample's battle music is id 72).
class MusicChangeRoutineTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // The sound object as start-up brings it up.
        game::BootScenes::AddSound(engine().assets().LoadText(game::BootScenes::kSoundConfiguration));
        sound = game::SoundManager::Instance().get();
        sound->Initialize();
    }

    game::SoundManager* sound = nullptr;
};

TEST_F(MusicChangeRoutineTest, TheChannelTakesTheSettingAndTheMusicPlaysOnceTheWaitHasPassed) {
    auto applier = std::make_unique<game::StandardResultApplier>();
    applier->SetValues(72, 1, 0, 0);
    applier->StartDisplayRoutine();
    EXPECT_FLOAT_EQ(sound->GetMusicChannelAdjust(1), 1.0f);
    applier.reset();  // the routine is not the applier's: it goes on
    int frames = 0;
    while (sound->GetMusicChannelSoundId(1) != 72 && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(sound->GetMusicChannelSoundId(1), 72);
    // Each step adds one frame's time and then waits one 20 ms fixed step (two frames at 60 per second), so
    // one second of counted time takes about sixty steps.
    EXPECT_GE(frames, 110);
    EXPECT_LE(frames, 125);
}

TEST_F(MusicChangeRoutineTest, AWaitOfZeroPlaysAfterOneFixedStepAndTheConditionalStartNeedsParameterA) {
    game::StandardResultApplier applier;
    applier.SetValues(0, 0, 0, 0);
    applier.StartDisplayRoutineIfNeeded();
    Frames(3);
    EXPECT_EQ(applier.GetRoutineElapsed(), 0.0f) << "parameter A 0: nothing started";

    applier.SetValues(72, 0, 0, 0);
    applier.StartDisplayRoutineIfNeeded();
    EXPECT_NE(sound->GetMusicChannelSoundId(1), 72) << "not before the fixed-step wait";
    Frames(3);
    EXPECT_EQ(sound->GetMusicChannelSoundId(1), 72);
    EXPECT_GT(applier.GetRoutineElapsed(), 0.0f);
}

}  // namespace
