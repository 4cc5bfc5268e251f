// The tilted view's blend reaching the music of channel 1, over the sample's sound data.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundTestSupport.h"

namespace {

using game::PerspectiveFieldCamera;

class PerspectiveFieldCameraMusicTest : public SoundTest {
protected:
    PerspectiveFieldCameraMusicTest() {
        // The sound is started before the camera is made and initialised, so it already runs when
        // the first blend begins.
        StartSound();
        camera = eng::GameObject::Create("Perspective")->AddComponent<PerspectiveFieldCamera>();
        camera->Initialize(nullptr);
    }
    void Step() {
        Frames(1);
        camera->Tick();
    }
    // The values the music's channel control was given, in order.
    std::vector<double> MusicValues() {
        // The list holds every value sent since the test began, not just those of the latest
        // blend. The control's id is the argument before the value.
        std::vector<double> values;
        for (const auto& call : fake().Calls("vornSoundSetZeroOne"))
            values.push_back(call.args[2]);
        return values;
    }
    PerspectiveFieldCamera* camera = nullptr;
};

TEST_F(PerspectiveFieldCameraMusicTest, ABlendInAndOutCarryTheBlendToChannelOnesMusic) {
    // Without music on channel 1 nothing is told.
    camera->BeginBlendIn(1, 2.0f);
    Step();
    EXPECT_TRUE(MusicValues().empty());
    camera->BeginBlendOut(1);
    // At rate 2 a blend takes 0.5 s, and 40 frames of 1/60 s are about 0.67 s, so the blend out is
    // over before the music starts.
    for (int i = 0; i < 40; ++i)
        Step();

    ASSERT_NE(manager->PlayMusic(70, 1), 0);
    ASSERT_TRUE(Until([&] { return manager->IsMusicChannelActive(1); }));
    camera->BeginBlendIn(1, 2.0f);
    // Comparing the whole list also shows that none of the silent steps above sent a value.
    EXPECT_EQ(MusicValues(), (std::vector<double>{0.0})) << "the blend in starts from flat";
    for (int i = 0; i < 40; ++i)
        Step();
    std::vector<double> values = MusicValues();
    // A fatal check, because back() below needs a list that is not empty.
    ASSERT_GE(values.size(), 30u) << "one value each step of the blend";
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_DOUBLE_EQ(values.back(), 1.0) << "the end of the blend in";
    camera->BeginBlendOut(1);
    // Read before any step: starting the blend out leaves 1 as the last value, and the steps then
    // bring it down.
    EXPECT_DOUBLE_EQ(MusicValues().back(), 1.0);
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_DOUBLE_EQ(MusicValues().back(), 0.0) << "the end of the blend out";
    EXPECT_EQ(fake().LastCall("vornSoundSetZeroOne")->args[1],
              static_cast<double>(game::SoundManager::kMusicValueControl));
}

}  // namespace
