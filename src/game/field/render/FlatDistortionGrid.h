#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "game/field/render/DistortionGrid.h"

namespace game {

// The distortion grid while no bending grid is installed: one flat quad of the view's size (512 x 256, 565
// wide on screens wider than 2.1111112 : 1) that keeps its shape; `Animate` still counts its time.
class FlatDistortionGrid : public DistortionGrid {
public:
    static constexpr int kWidth = 512;
    static constexpr int kWideWidth = 565;
    static constexpr int kHeight = 256;
    static constexpr const char* kShader = "Field/Distortion";

    void Build() override;
    bool Animate() override;
    void Reset() override;

    float time = 0.0f;
    float speed = 1.0f;
    int builtWidth = 0;

    std::string TypeName() const override { return "FlatDistortionGrid"; }

private:
    void WriteFlatVertices();

    eng::Ref<eng::Mesh> mesh_;
};

}  // namespace game
