#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/battle/effects/WaveParameterSource.h"
#include "game/battle/effects/WaveStripMesh.h"
#include "game/field/render/RenderTextureHelper.h"

namespace game {

// Shows camera 5's picture through the wave strip on its own object; the animated values of the picture
// (wave, shader effect) sit in a `WaveParameterSource` under `body`, looked up again whenever they are read.
// Whoever set the render texture up last decides what camera 5 renders into.
class BattleSpriteActor : public RenderTextureHelper {
public:
    static constexpr int kLargeWidth = 2560;
    static constexpr int kLargeHeight = 1280;

    // The strip on this object (cached; looked up again once the cached one is gone), null without one.
    WaveStripMesh* GetStripMesh();
    // The strip renderer's own material. NullReferenceException without the strip or its renderer.
    eng::Material* GetMaterial();
    void SetMainTexture(eng::Texture* texture);
    // Large: a 2560 x 1280 target for camera 5 (not kept as the default); otherwise the default 512 x 256
    // one, made only when camera 5 has no target yet.
    void SetupRenderTexture(bool large);
    // Replays the source's animators, takes its wave (or lays the strip flat and disables it) and its shader
    // state. False without a material.
    bool Refresh();
    // As Refresh, whether the wave runs decided by the source object's own values; no replay.
    // NullReferenceException for a null source, and for a waving source without one under the body.
    bool RefreshFrom(eng::GameObject* source);
    void FreezeAnimation();
    void SetWaveParameters(float phaseStep, float amplitudeX, float amplitudeY, float speed);
    void ShowSplit(float shift, float splitRatio);
    void SetPatternTexture(const eng::Texture2D* texture);
    // The object of the first offset marker under the body (active objects only), null without one.
    eng::GameObject* GetOffsetObject();
    // The first sprite set under the root shows the sprite of the index; nothing without one.
    static void SelectSprite(const eng::Component& root, int index);
    // Keyword on, the source's two shader values on the material; false without a material.
    bool ApplyMaterial();
    void ApplyEffect() override { ApplyMaterial(); }
    void OnDestroy() override;

    std::string TypeName() const override { return "BattleSpriteActor"; }

    eng::Ref<eng::GameObject> body;

private:
    WaveParameterSource* FindSource();
    // Steps 3 to 6 of a refresh, the wave on or off as asked.
    bool ApplySource(bool waveOn);
    WaveStripMesh& RequireStrip();

    eng::Ref<WaveParameterSource> waveSource_;
    eng::Ref<eng::RenderTexture> largeTexture_;
};

}  // namespace game
