#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

// Holds the mesh a mesh renderer on the same object draws.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    Mesh* sharedMesh() const { return mesh_.get(); }
    void set_sharedMesh(Mesh* value) { mesh_ = value; }
    std::string TypeName() const override { return "MeshFilter"; }

private:
    Ref<Mesh> mesh_;
};

}  // namespace eng
