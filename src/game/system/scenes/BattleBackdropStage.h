#pragma once

#include "engine/core/Object.h"
#include "game/system/scenes/BackdropStage.h"

namespace eng {
class Behaviour;
class GameObject;
class Material;
class Renderer;
class Texture;
class Transform;
}  // namespace eng

namespace game {

// Scene set B's battle stage as the backdrop battle controller switches it: the stage actor (its object, its
// renderer showing the stage picture, and the behaviour that animates it), the anchor under which the live
// camera display is built, the stage material and a second material that shows the same camera image. The
// cameras are the camera manager's entries 4 (behind the stage) and 5 (the stage's own). Missing parts are
// skipped, so a scene without a stage switches nothing visible. Main thread only.
class BattleBackdropStage final : public BackdropStage {
public:
    // The texture property the stage picture is drawn with.
    static constexpr const char* kTextureProperty = "_MainTex";
    static constexpr int kBehindStageCamera = 4;
    static constexpr int kStageCamera = 5;

    eng::Ref<eng::GameObject> stageActor;
    eng::Ref<eng::Renderer> renderer;
    eng::Ref<eng::Behaviour> behaviour;
    eng::Ref<eng::Transform> anchor;
    eng::Ref<eng::Material> stageMaterial;
    eng::Ref<eng::Material> secondMaterial;

    void CaptureOriginalTexture() override;
    void ShowStageActor(bool shown) override;
    void PrepareLiveBackdrop() override;
    void UseStagePicture() override;
    void SetBackdropTexture(eng::Texture* texture) override;
    void ClearBackdropAnchor() override;

    // The stage material's texture as it was before any backdrop; null before CaptureOriginalTexture.
    eng::Texture* GetTextureBackup() const { return textureBackup_.get(); }

private:
    eng::Ref<eng::Transform> pictureTransform_;
    eng::Ref<eng::Texture> textureBackup_;
};

}  // namespace game
