#pragma once

#include <string>

#include "engine/ui/BaseMeshEffect.h"

namespace game {

// Mirrors a UI graphic horizontally: every vertex's x negated while mirrored. Every vertex is flattened onto
// the graphic's plane (z 0) either way; colours and texture coordinates are kept.
class MirrorMeshEffect : public eng::BaseMeshEffect {
public:
    bool mirrored() const { return mirrored_; }
    void set_mirrored(bool value) { mirrored_ = value; }

    void ModifyMesh(eng::VertexHelper& vh) override;

    std::string TypeName() const override { return "MirrorMeshEffect"; }

private:
    bool mirrored_ = false;
};

}  // namespace game
