/*
 * Switches the stage between its own picture and the camera image by changing a texture property,
 * a camera and the actor's state. CaptureOriginalTexture has to run while the stage material still
 * carries its own picture, because UseStagePicture puts back whatever was stored then, and with
 * nothing stored it sets a null texture. SetBackdropTexture may run any number of times in
 * between.
 */
#include "game/system/scenes/BattleBackdropStage.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/system/modes/SceneRootHooks.h"

namespace game {

void BattleBackdropStage::CaptureOriginalTexture() {
    // Without an actor both kept references are dropped, so a later UseStagePicture cannot reset
    // the transform of an earlier stage.
    if (!stageActor) {
        pictureTransform_ = nullptr;
        textureBackup_ = nullptr;
        return;
    }
    pictureTransform_ = stageActor->transform();
    textureBackup_ = stageMaterial ? stageMaterial->GetTexture(kTextureProperty) : nullptr;
}

void BattleBackdropStage::ShowStageActor(bool shown) {
    if (stageActor)
        stageActor->SetActive(shown);
}

void BattleBackdropStage::PrepareLiveBackdrop() {
    // Undone by UseStagePicture, which enables the same camera again.
    if (eng::Camera* camera = SceneRootHooks::Camera(kStageCamera))
        camera->set_enabled(false);
}

void BattleBackdropStage::UseStagePicture() {
    if (renderer && stageMaterial)
        renderer->set_sharedMaterial(stageMaterial.get());
    ShowStageActor(true);
    if (eng::Camera* camera = SceneRootHooks::Camera(kStageCamera))
        camera->set_enabled(true);
    if (eng::Camera* camera = SceneRootHooks::Camera(kBehindStageCamera))
        camera->clearFlags = eng::CameraClearFlags::Depth;
    // The stage picture as it was before the camera image: its texture, rotation and scale.
    if (stageMaterial)
        stageMaterial->SetTexture(kTextureProperty, textureBackup_.get());
    if (pictureTransform_) {
        pictureTransform_->set_localRotation(eng::Quaternion{});
        pictureTransform_->set_localScale({1.0f, 1.0f, 1.0f});
    }
    if (behaviour)
        behaviour->set_enabled(true);
}

void BattleBackdropStage::SetBackdropTexture(eng::Texture* texture) {
    if (stageMaterial)
        stageMaterial->SetTexture(kTextureProperty, texture);
    if (secondMaterial)
        secondMaterial->SetTexture(kTextureProperty, texture);
}

void BattleBackdropStage::ClearBackdropAnchor() {
    if (!anchor)
        return;
    // Counting down keeps the remaining indices valid whether or not Destroy detaches a child at
    // once: with three children it visits 2, 1 and 0.
    for (int child = anchor->childCount() - 1; child >= 0; --child)
        if (eng::Transform* transform = anchor->GetChild(child))
            eng::Object::Destroy(transform->gameObject());
}

}  // namespace game
