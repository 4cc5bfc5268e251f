// The UI scene's canvases in the booted game: each is sized to the screen at the 1080-unit reference height
// and its width fitter widens the scaler's reference past 21:9; the game screen's view fitter measures the
// canvas, so a change of resolution reaches the view too.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/app/BootScenes.h"
#include "game/app/BootTestSupport.h"
#include "game/ui/managers/CanvasWidthFitter.h"
#include "support/EngineTest.h"

namespace {

class CanvasFitPlayTest : public EngineTest {
protected:
    static eng::Vector2 SizeOf(const char* name) {
        eng::GameObject* object = eng::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<eng::RectTransform>()->sizeDelta() : eng::Vector2{};
    }
    static eng::Vector2 ReferenceOf(const char* name) {
        eng::GameObject* object = eng::GameObject::Find(name);
        auto* scaler = object != nullptr ? object->GetComponent<eng::CanvasScaler>() : nullptr;
        return scaler != nullptr ? scaler->referenceResolution : eng::Vector2{};
    }
    // A new window size, taken at the end of the frame as the options screen's is; then one more frame.
    void Resize(int width, int height) {
        eng::Screen::SetResolution(width, height, eng::FullScreenMode::Windowed);
        host.RunFrames(2);
        ASSERT_EQ(eng::Screen::width(), width);
    }
};

TEST_F(CanvasFitPlayTest, TheUiCanvasesFollowTheScreenAndWidenTheirReferencePastTwentyOneNinths) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil(
        [] {
            return boot_test::DataReady() && eng::GameObject::Find("UiCanvasA") != nullptr &&
                   eng::GameObject::Find(game::BootScenes::kGameScreenName) != nullptr;
        },
        1200));
    host.RunFrames(2);
    Resize(1920, 1080);
    for (const char* canvas : {"UiCanvasA", "UiCanvasB"}) {
        ASSERT_NE(eng::GameObject::Find(canvas)->GetComponent<game::CanvasWidthFitter>(), nullptr) << canvas;
        EXPECT_EQ(SizeOf(canvas), eng::Vector2(1920.0f, 1080.0f)) << canvas;
        EXPECT_EQ(ReferenceOf(canvas), eng::Vector2(1920.0f, 1080.0f)) << canvas;
    }
    EXPECT_EQ(SizeOf(game::BootScenes::kGameScreenName), eng::Vector2(1920.0f, 1080.0f));

    struct Case {
        int width, height;
        eng::Vector2 canvas;
        float referenceWidth;
        eng::Vector2 view;
    };
    // 2560 x 1080 is past 21:9: the reference grows by 1080 a unit of aspect, the view keeps 21:9. A
    // 1200 x 1080 screen is narrower than 4:3: the reference stays, the view keeps 16:9.
    for (const Case& c : {Case{2560, 1080, {2560, 1080}, 1960.0f, {2520, 1080}},
                          Case{1200, 1080, {1200, 1080}, 1920.0f, {1200, 675}},
                          Case{2520, 1080, {2520, 1080}, 1920.0f, {2520, 1080}},
                          Case{1280, 720, {1920, 1080}, 1920.0f, {1920, 1080}}}) {
        Resize(c.width, c.height);
        for (const char* canvas : {"UiCanvasA", "UiCanvasB"}) {
            EXPECT_EQ(SizeOf(canvas), c.canvas) << canvas << " at " << c.width << "x" << c.height;
            const eng::Vector2 reference = ReferenceOf(canvas);
            EXPECT_NEAR(reference.x, c.referenceWidth, 0.01f)
                << canvas << " at " << c.width << "x" << c.height;
            EXPECT_EQ(reference.y, 1080.0f);
        }
        EXPECT_EQ(SizeOf(game::BootScenes::kGameScreenName), c.view) << c.width << "x" << c.height;
    }
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace
