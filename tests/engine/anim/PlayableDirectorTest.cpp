/*
 * Follows a playable director through enabling, pausing, playing on, reaching its end and being
 * shown again. Time moves through whole frames of the test engine, so times in mid-play are
 * compared with a tolerance, while the reset to 0 is exact. A counter in the stopped callback
 * shows how often the end is reported.
 */
#include "engine/anim/PlayableDirector.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using eng::PlayableDirector;
using eng::PlayState;

class PlayableDirectorTest : public EngineTest {};

TEST_F(PlayableDirectorTest, ItPlaysWhenEnabledRunsInScaledTimeAndStopsAtItsEnd) {
    eng::GameObject* object = eng::GameObject::Create("Stage");
    // Deactivated before the component is added, so duration and callback are in place before the
    // director is enabled and starts by itself.
    object->SetActive(false);
    auto* director = object->AddComponent<PlayableDirector>();
    director->duration = 1.0;
    int stops = 0;
    director->stopped = [&stops](PlayableDirector*) { ++stops; };
    Frames(5);
    EXPECT_EQ(director->state(), PlayState::Paused) << "not enabled yet";
    object->SetActive(true);
    EXPECT_EQ(director->GetPlayState(), PlayState::Playing) << "in the frame it is activated";
    // 30 frames are expected to take about half a second, half of the duration of 1.
    Frames(30);
    EXPECT_NEAR(director->time, 0.5, 0.02);

    // Paused it holds its time.
    director->Pause();
    Frames(10);
    EXPECT_NEAR(director->time, 0.5, 0.02);
    director->Play();
    // From about 0.5 these 40 frames run past the end. The director then returns to 0 and reports
    // one stop; the earlier Pause did not count as one.
    Frames(40);
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(director->time, 0.0);
    EXPECT_EQ(stops, 1);

    // Deactivated it pauses; shown again it plays from the start.
    Frames(1);
    object->SetActive(false);
    EXPECT_EQ(director->state(), PlayState::Paused);
    Frames(10);
    object->SetActive(true);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_EQ(director->time, 0.0);
}

TEST_F(PlayableDirectorTest, WithoutPlayOnAwakeItWaitsForPlay) {
    eng::GameObject* object = eng::GameObject::Create("Stage");
    object->SetActive(false);
    auto* director = object->AddComponent<PlayableDirector>();
    // Has to be set while the object is inactive, because enabling it is what starts playback.
    director->playOnAwake = false;
    director->duration = 0.5;
    object->SetActive(true);
    Frames(5);
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_EQ(director->time, 0.0);
    director->Play();
    Frames(3);
    EXPECT_GT(director->time, 0.0);
    // Stop puts the time back to 0, where Pause would hold it.
    director->Stop();
    EXPECT_EQ(director->time, 0.0);
    EXPECT_EQ(director->state(), PlayState::Paused);
}

}  // namespace
