#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace eng {

// Draws the mesh of the object's mesh filter with its material. Drawing itself is not modelled.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    std::string TypeName() const override { return "MeshRenderer"; }
};

}  // namespace eng
