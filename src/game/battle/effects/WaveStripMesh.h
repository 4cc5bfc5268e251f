#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "game/field/render/DistortionGrid.h"

namespace game {

// The strip a render-texture view draws its camera picture on: one quad per picture row (512 x 256, 565 wide
// on screens wider than 19 : 9), waved row by row along a sine, torn at a split line or laid flat. The
// view drives it: `Animate` is its per-frame update, never called by the engine itself.
class WaveStripMesh : public DistortionGrid {
public:
    static constexpr int kWidth = 512;
    static constexpr int kRows = 256;
    static constexpr float kWideAspect = 19.0f / 9.0f;
    static constexpr float kWideFactor = 21.0f / 19.0f;
    static constexpr const char* kShader = "Battle/WaveStrip";

    // Makes the mesh on the filter and gives the renderer the material (its own one when none is set).
    void Build() override;
    // When enabled and built: the phase runs on by speed and the rows take the wave. Answers enabled().
    bool Animate() override;
    void Reset() override { ResetVertices(); }

    void ResetVertices();
    void ShowSplit(float shift, float splitRatio);
    void SetWaveParameters(float newPhaseStep, float newAmplitudeX, float newAmplitudeY, float newSpeed);
    // The pattern's texel rows follow the strip's rows; a null texture keeps the current set.
    void SetPatternTexture(const eng::Texture2D* texture);
    void AdjustWidthToScreen();
    eng::Mesh* GetMesh() const { return mesh_.get(); }

    int width = kWidth;
    int rows = kRows;
    eng::Ref<eng::Material> material;
    float phase = 0.0f;
    // The wave block, always written as a whole.
    float phaseStep = 0.0f;
    float amplitudeX = 0.0f;
    float amplitudeY = 0.0f;
    float speed = 0.0f;

    std::string TypeName() const override { return "WaveStripMesh"; }

private:
    eng::Ref<eng::Mesh> mesh_;
};

}  // namespace game
