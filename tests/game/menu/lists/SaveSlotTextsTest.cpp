/*
 * Takes a save thumbnail of the screen and checks that the picture behind it does not stay alive.
 * The fixture sets up the display, the cameras and the composite material the capture works with,
 * and the test compares the number of live engine objects before and after.
 */
#include "game/menu/lists/SaveSlotTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/save/SaveManager.h"
#include "support/EngineTest.h"

namespace {

// A full-HD screen with its cameras and the screen material, the field layer shown.
class SaveSlotTextsTest : public EngineTest {
protected:
    void SetUp() override {
        eng::Screen::SetDisplay(1920, 1080, {});
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        eng::Material* material = eng::Material::Create("ScreenImage");
        // The same material goes to the screen effect and, below, to the screen manager.
        game::ScreenEffect::SetMaterial(material);
        game::ScreenManager& screen = game::ScreenManager::Instance();
        screen.SetCompositeMaterial(material);
        cameras->RetargetAllLayers();
        cameras->cameras.front()->orthographicSize = 90.0f;
        screen.SetDisplayMode(false, false);
    }
};

TEST_F(SaveSlotTextsTest, TheThumbnailCaptureLetsThePictureGoOnceItIsEncoded) {
    // Counted after the whole setup, so only objects made by the capture can raise the number.
    const std::size_t before = engine().liveObjectCount();
    const std::string picture = game::SaveSlotTexts::CaptureThumbnail();
    EXPECT_FALSE(picture.empty());
    // Differing from the blank thumbnail shows that a real picture was encoded; without a capture,
    // the object count would prove nothing.
    EXPECT_NE(picture, game::SaveManager::BlankThumbnail());
    // One frame passes before the count, which gives objects marked for destruction the time to
    // go.
    Frames(1);
    EXPECT_EQ(engine().liveObjectCount(), before) << "each open of a save page kept one more picture";
}

}  // namespace
