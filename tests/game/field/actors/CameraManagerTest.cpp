#include "game/field/actors/CameraManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace {

using game::CameraManager;

class CameraManagerTest : public EngineTest {
protected:
    CameraManagerTest() {
        manager = eng::GameObject::Create("Cameras")->AddComponent<CameraManager>();
        for (int i = 0; i < 27; ++i)
            manager->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    }
    eng::Camera* Entry(int index) { return manager->cameras[static_cast<std::size_t>(index)].get(); }

    CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, FixedAccessorsReachTheirEntries) {
    EXPECT_EQ(manager->GetCamera02().get(), Entry(2));
    EXPECT_EQ(manager->GetCamera22().get(), Entry(22));
    EXPECT_EQ(manager->GetLayerCamera(3).get(), Entry(19));
    EXPECT_EQ(manager->GetPairedCamera(0, false).get(), Entry(23));
    EXPECT_EQ(manager->GetPairedCamera(1, false).get(), Entry(24));
    EXPECT_EQ(manager->GetPairedCamera(0, true).get(), Entry(25));
    EXPECT_EQ(manager->GetPairedCamera(1, true).get(), Entry(26));
    EXPECT_THROW(manager->GetCamera(27), eng::IndexOutOfRangeException);

    eng::Object::DestroyImmediate(Entry(5)->gameObject());
    EXPECT_THROW(static_cast<void>(manager->GetCamera05()->depth), eng::NullReferenceException);
}

TEST_F(CameraManagerTest, TheOverlayCameraFitsTheScreenOrientation) {
    eng::Screen::SetDisplay(1080, 1920, {});
    manager->FitOverlayCamera();
    EXPECT_FLOAT_EQ(Entry(1)->orthographicSize, 284.44446f);
    eng::Screen::SetDisplay(1920, 1080, {});
    manager->FitOverlayCamera();
    EXPECT_FLOAT_EQ(Entry(1)->orthographicSize, 90.0f);
}

}  // namespace
