#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/app/DeveloperStartScenes.h"
#include "game/battle/effects/EffectPreviewController.h"
#include "game/battle/effects/EffectPreviewList.h"
#include "game/battle/effects/EffectPreviewScene.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/CameraTextureBinder.h"
#include "support/EngineTest.h"

namespace {

using game::EffectPreviewController;
using game::EffectPreviewScene;

// The effect preview's scene as the host builds it, on the sample, stepped frame by frame.
class EffectPreviewSceneTest : public EngineTest {
protected:
    EffectPreviewScene* Build() {
        game::DeveloperStartScenes::BuildEffectPreviewScene();
        return eng::FindObjectOfType<EffectPreviewScene>();
    }
    bool RunUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }
};

TEST_F(EffectPreviewSceneTest, TheBootRunsItsSixStepsInOrderAndTheStageWaitsForAnEffect) {
    EffectPreviewScene* scene = Build();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(RunUntil([scene] { return scene->IsReady(); }))
        << "steps begun: " << scene->stepsRun().size();
    EXPECT_EQ(scene->stepsRun(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    const EffectPreviewController& controller = *scene->controller;
    EXPECT_TRUE(controller.started);
    EXPECT_EQ(controller.CurrentState(), EffectPreviewController::kWaitState);
    EXPECT_EQ(controller.partyObjects.size(), 4u);
    EXPECT_EQ(controller.spawnedUnits.size(), 6u) << "the party and formation 1's two Mire Rats";
    EXPECT_EQ(scene->effectList->addedCount(), 8) << "the sample's eight battle effects";
    // Camera entries 6 to 9 draw into the render textures of the four layer pictures, in order.
    ASSERT_TRUE(scene->rendererList);
    ASSERT_EQ(scene->rendererList->renderers.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game::CameraManager::Instance()->GetCamera(6 + i)->targetTexture(),
                  scene->rendererList->renderers[i]->sharedMaterial()->GetTexture("_MainTex"))
            << "entry " << 6 + i;

    // The first listed effect (the physical hit) plays on the rats, shows their numbers, and the preview
    // waits again.
    scene->effectList->list.slots->buttons[0]->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&controller] {
        return controller.resultPassCount == 1 &&
               controller.CurrentState() == EffectPreviewController::kWaitState;
    }));
    EXPECT_EQ(controller.effectId, 1);
    ASSERT_EQ(controller.targets.size(), 2u);
    for (const auto& target : controller.targets)
        EXPECT_EQ(target->name().find("(monster 1)") != std::string::npos, true) << target->name();
}

TEST_F(EffectPreviewSceneTest, WithoutAnEffectListTheFifthStepYieldsNothingAndTheDisplayIsStillSetUp) {
    EffectPreviewScene* scene = Build();
    ASSERT_NE(scene, nullptr);
    eng::Object::DestroyImmediate(scene->effectList.get());
    ASSERT_TRUE(RunUntil([scene] { return scene->IsReady(); }));
    EXPECT_EQ(scene->stepsRun(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(scene->controller->CurrentState(), EffectPreviewController::kWaitState);
}

}  // namespace
