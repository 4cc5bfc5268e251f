// The field cameras' clear colour: held, faded to its target frame by frame, and written into the camera
// manager's five field cameras, the last of them always transparent.

#include "game/field/view/BackgroundColorController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ColorFade.h"
#include "support/EngineTest.h"

namespace {

// The manager gets sixteen cameras, so the field entries 0, 11, 12, 13 and 15 all exist, and entry
// 1 can stand for a camera the controller must leave alone.
class BackgroundColorControllerTest : public EngineTest {
protected:
    BackgroundColorControllerTest() {
        auto* manager = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 16; ++i)
            manager->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        cameras = manager;
        // The constructor runs before each test body, so the frame length the fade test reads from
        // the clock is taken after this frame.
        Frames(1);
    }
    eng::Camera& Camera(int index) { return *cameras->cameras[static_cast<std::size_t>(index)]; }

    game::CameraManager* cameras = nullptr;
};

TEST_F(BackgroundColorControllerTest, TheFieldCamerasStartBlackAndTheLastOfThemTransparent) {
    // Painted grey before the controller exists, so a constructor that wrote to every camera would
    // show here.
    Camera(1).backgroundColor = eng::Color(0.5f, 0.5f, 0.5f, 1.0f);
    game::BackgroundColorController controller;
    // Nothing but the constructor has run yet, so these colours are written without a SetColor or
    // an Update.
    for (int entry : {12, 0, 11, 13})
        EXPECT_EQ(Camera(entry).backgroundColor, eng::Color(0.0f, 0.0f, 0.0f, 1.0f)) << entry;
    EXPECT_EQ(Camera(15).backgroundColor, eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Camera(1).backgroundColor, eng::Color(0.5f, 0.5f, 0.5f, 1.0f)) << "not a field camera";

    controller.SetColor(eng::Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(Camera(13).backgroundColor, eng::Color(0.2f, 0.4f, 0.6f, 0.8f));
    // The last camera takes red, green and blue but not alpha: 0.8 goes in and 0.0 stays.
    EXPECT_EQ(Camera(15).backgroundColor, eng::Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_TRUE(controller.IsIdle());
}

TEST_F(BackgroundColorControllerTest, AFadeMovesTowardsItsTargetAndSettlesThere) {
    game::BackgroundColorController controller;
    const float frame = eng::Time::deltaTime();
    ASSERT_GT(frame, 0.0f);
    const eng::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    // The duration is four times the frame length, so each Update covers a quarter: red goes 0.25,
    // 0.5, 0.75, 1.0.
    controller.StartFade(eng::Color(0.0f, 0.0f, 0.0f, 1.0f), white, frame * 4.0f);
    EXPECT_FALSE(controller.IsIdle());
    controller.Update();
    EXPECT_NEAR(Camera(0).backgroundColor.r, 0.25f, 1e-4f) << "a quarter of the way after one of four frames";
    for (int i = 0; i < 3; ++i)
        controller.Update();
    EXPECT_TRUE(controller.IsIdle());
    // Compared exactly, unlike the value on the way, so a finished fade has to hold the target
    // itself and not a sum of rounded steps.
    EXPECT_EQ(controller.GetColor(), white);
    EXPECT_EQ(Camera(12).backgroundColor, white);

    // A fade of no duration reaches its target on its first tick.
    controller.StartFade(white, eng::Color(0.0f, 1.0f, 0.0f, 1.0f), 0.0f);
    controller.Update();
    EXPECT_TRUE(controller.IsIdle());
    EXPECT_EQ(Camera(11).backgroundColor, eng::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(BackgroundColorControllerTest, ANewColourOrFadeAskedForDuringAFadeReplacesIt) {
    game::ColorFade fade;
    std::vector<eng::Color> seen;
    fade.SetChangeCallback([&seen](const eng::Color& color) { seen.push_back(color); });
    // A second fade starts from its own start colour, not the first one's target.
    const eng::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    fade.StartFade(eng::Color(0.0f, 0.0f, 0.0f, 1.0f), red, 10.0f);
    fade.StartFade(eng::Color(0.0f, 1.0f, 0.0f, 1.0f), red, 10.0f);
    EXPECT_EQ(fade.GetColor(), eng::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Drops whatever the two starts reported, so the list below holds only what SetColor and the
    // Update after it report.
    seen.clear();
    // Setting a colour ends the ten-second fade at once. If the fade lived on, the next Update
    // would move the blue towards red and report a second colour.
    fade.SetColor(eng::Color(0.0f, 0.0f, 1.0f, 1.0f));
    fade.Update();
    EXPECT_TRUE(fade.IsIdle());
    EXPECT_EQ(fade.GetColor(), eng::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(seen, (std::vector<eng::Color>{eng::Color(0.0f, 0.0f, 1.0f, 1.0f)}))
        << "the new colour once; an idle update reports nothing";
    fade.Dispose();
    fade.Update();
    EXPECT_TRUE(fade.IsIdle());
}

}  // namespace
