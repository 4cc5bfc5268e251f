#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/RenderTexture.h"
#include "game/field/render/DistortionGrid.h"
#include "game/field/render/RenderEffectSettings.h"

namespace game {

// Shows what camera 5 of the camera manager sees on the distortion grid of its own object: a 512 x 256
// render texture (whatever the screen) becomes the camera's target and the grid material's main texture,
// and the material's distortion effect is switched on with the two values of the settings component or off.
// A second `CreateTarget` destroys the texture the first one made.
class RenderTextureHelper : public eng::MonoBehaviour {
public:
    static constexpr int kTargetWidth = 512;
    static constexpr int kTargetHeight = 256;
    static constexpr const char* kEffectKeyword = "DISTORTION_ON";
    static constexpr const char* kPropertyA = "_DistortionA";
    static constexpr const char* kPropertyB = "_DistortionB";
    static constexpr const char* kMainTexture = "_MainTex";

    // The settings component of `settingsSource`, looked up on every call (null without either).
    RenderEffectSettings* GetSettings();
    // The grid on this object, cached on first use (looked up again once the cached one is gone).
    DistortionGrid* GetDistortionMesh();
    void ClearMeshCache() { distortionMesh_ = nullptr; }
    // Builds the grid, then the target. InvalidOperationException without a grid on the object.
    void Initialize();
    bool Animate();
    void Show();
    void Hide();
    // Keyword on, the two settings values on the material; nothing without a material. A view whose values
    // come from elsewhere replaces it.
    virtual void ApplyEffect();
    // Keyword off, both values 0; false (and nothing) without a material.
    bool ResetMaterial();
    void CreateTarget();
    // Camera 5 renders into `texture`, which the grid's material shows. InvalidOperationException without
    // the camera manager's camera 5.
    void AttachTarget(eng::RenderTexture* texture);

    eng::RenderTexture* GetTargetTexture() const { return targetTexture_.get(); }

    // The grid's renderer; null without a grid or renderer.
    eng::Renderer* GetRenderer();
    // The box the grid's renderer draws; none without one.
    std::optional<eng::Bounds> GetRendererBounds();
    // The model camera 5 shows: the previous one is forgotten (its owner destroys it).
    void SetModel(eng::GameObject* model) { model_ = model; }
    eng::GameObject* GetModel() const { return model_.get(); }
    // The material the grid draws with; nothing without a grid or renderer.
    void SetMaterial(eng::Material* material);
    void OnDestroy() override;
    std::string TypeName() const override { return "RenderTextureHelper"; }

    eng::Ref<eng::GameObject> settingsSource;

protected:
    // The grid renderer's own material; null without a grid, renderer or material.
    eng::Material* GridMaterial();

private:
    eng::Ref<RenderEffectSettings> settings_;
    eng::Ref<DistortionGrid> distortionMesh_;
    eng::Ref<eng::RenderTexture> targetTexture_;
    eng::Ref<eng::GameObject> model_;
};

}  // namespace game
