#include "game/system/scenes/BattleBackdropStage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/system/modes/SceneRootHooks.h"
#include "support/EngineTest.h"

namespace {

using game::BattleBackdropStage;

class BattleBackdropStageTest : public EngineTest {
protected:
    BattleBackdropStageTest() {
        for (std::size_t entry = 0; entry < cameras.size(); ++entry)
            cameras[entry] = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
        game::SceneRootHooks::Current().camera = [this](std::int32_t entry) -> eng::Camera* {
            return entry >= 0 && entry < static_cast<std::int32_t>(cameras.size())
                       ? cameras[static_cast<std::size_t>(entry)]
                       : nullptr;
        };
        eng::GameObject* picture = eng::GameObject::Create("StagePicture");
        stage.stageActor = eng::Ref<eng::GameObject>(picture);
        stage.renderer = eng::Ref<eng::Renderer>(picture->AddComponent<eng::MeshRenderer>());
        // Any behaviour stands in for the one that animates the stage.
        stage.behaviour = eng::Ref<eng::Behaviour>(
            eng::GameObject::Create("StageAnimator")->AddComponent<eng::MeshRenderer>());
        stage.stageMaterial = eng::Ref<eng::Material>(eng::Material::Create("BattleStage"));
        stage.secondMaterial = eng::Ref<eng::Material>(eng::Material::Create("BattleStage"));
        stage.stageMaterial->SetTexture(BattleBackdropStage::kTextureProperty, original);
        eng::GameObject* anchor = eng::GameObject::Create("Anchor");
        anchor->transform()->SetParent(picture->transform(), false);
        stage.anchor = eng::Ref<eng::Transform>(anchor->transform());
    }

    eng::Camera* Camera(int entry) const { return cameras[static_cast<std::size_t>(entry)]; }

    std::array<eng::Camera*, 6> cameras{};
    eng::Texture2D* original = eng::Texture2D::Create(4, 4, "StageTexture");
    BattleBackdropStage stage;
};

// The live backdrop and back: the camera image reaches both materials and the stage camera goes off; the
// stage picture then comes back as it was (its texture, its transform, its material and behaviour), with
// the stage camera on and the camera behind it clearing depth only.
TEST_F(BattleBackdropStageTest, TheCameraImageShowsOnBothMaterialsAndTheStagePictureComesBackAsItWas) {
    stage.CaptureOriginalTexture();
    EXPECT_EQ(stage.GetTextureBackup(), original);

    eng::Texture2D* camera = eng::Texture2D::Create(8, 8, "CameraImage");
    stage.ShowStageActor(false);
    stage.PrepareLiveBackdrop();
    stage.SetBackdropTexture(camera);
    EXPECT_FALSE(stage.stageActor->activeSelf());
    EXPECT_FALSE(Camera(BattleBackdropStage::kStageCamera)->enabled());
    EXPECT_EQ(stage.stageMaterial->GetTexture(BattleBackdropStage::kTextureProperty), camera);
    EXPECT_EQ(stage.secondMaterial->GetTexture(BattleBackdropStage::kTextureProperty), camera);

    // The live display turned and scaled the picture, and something else took the renderer's material.
    eng::Transform* picture = stage.stageActor->transform();
    picture->set_localRotation(eng::Quaternion{0.0f, 0.0f, 0.7071f, 0.7071f});
    picture->set_localScale({2.0f, 3.0f, 1.0f});
    stage.renderer->set_sharedMaterial(stage.secondMaterial.get());
    stage.behaviour->set_enabled(false);

    stage.UseStagePicture();
    EXPECT_TRUE(stage.stageActor->activeSelf());
    EXPECT_EQ(stage.renderer->sharedMaterial(), stage.stageMaterial.get());
    EXPECT_EQ(stage.stageMaterial->GetTexture(BattleBackdropStage::kTextureProperty), original);
    EXPECT_FLOAT_EQ(picture->localRotation().w, 1.0f);
    EXPECT_FLOAT_EQ(picture->localRotation().z, 0.0f);
    EXPECT_FLOAT_EQ(picture->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(picture->localScale().y, 1.0f);
    EXPECT_TRUE(stage.behaviour->enabled());
    EXPECT_TRUE(Camera(BattleBackdropStage::kStageCamera)->enabled());
    EXPECT_EQ(Camera(BattleBackdropStage::kBehindStageCamera)->clearFlags, eng::CameraClearFlags::Depth);
}

// The anchor loses every child, and a stage without its parts switches nothing and does not fail.
TEST_F(BattleBackdropStageTest, ClearingTheAnchorDestroysItsChildrenAndAStageWithoutPartsDoesNothing) {
    for (int child = 0; child < 3; ++child)
        eng::GameObject::Create("Display")->transform()->SetParent(stage.anchor.get(), false);
    stage.ClearBackdropAnchor();
    Frames(1);
    EXPECT_EQ(stage.anchor->childCount(), 0);

    BattleBackdropStage empty;
    empty.CaptureOriginalTexture();
    empty.ShowStageActor(true);
    empty.SetBackdropTexture(original);
    empty.ClearBackdropAnchor();
    empty.UseStagePicture();
    EXPECT_EQ(empty.GetTextureBackup(), nullptr);
}

}  // namespace
