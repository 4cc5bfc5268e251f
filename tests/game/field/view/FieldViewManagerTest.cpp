#include "game/field/view/FieldViewManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/field/actors/CameraManager.h"
#include "support/EngineTest.h"

namespace {

using game::FieldViewManager;

class FieldViewManagerTest : public EngineTest {};

TEST_F(FieldViewManagerTest, InitTakesTheMapGraphicsCamerasTargetAndTheRoutineEndsAtOnce) {
    FieldViewManager& manager = FieldViewManager::Instance();
    manager.Init();
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.GetRenderTarget(), nullptr) << "no camera manager yet";

    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        cameras->cameras.emplace_back(
            eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    eng::RenderTexture* target = eng::RenderTexture::Create(64, 64);
    cameras->cameras[13]->set_targetTexture(target);
    manager.Init();
    EXPECT_EQ(manager.GetRenderTarget(), target);

    eng::Routine routine = manager.StartupRoutine();
    EXPECT_FALSE(routine.MoveNext()) << "nothing to wait for";
}

}  // namespace
