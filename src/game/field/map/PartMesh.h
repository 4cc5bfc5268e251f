#pragma once

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// The mesh, material, renderer and mesh filter of one drawn quad, kept together so they are released as one.
class PartMesh {
public:
    PartMesh() = default;
    // Stores the four and installs the material on the renderer and the mesh on the filter.
    PartMesh(eng::Mesh* mesh, eng::Material* material, eng::MeshRenderer* renderer,
             eng::MeshFilter* meshFilter);

    // Destroys the held material when it is alive (the renderer's material is cleared), then stores and
    // installs `material`.
    void SetMaterial(eng::Material* material);
    // Destroys the mesh, the filter's mesh (detached), the material and the renderer's material instance.
    void Release();

    eng::Mesh* mesh() const { return mesh_.get(); }
    eng::Material* material() const { return material_.get(); }
    eng::MeshRenderer* renderer() const { return renderer_.get(); }
    eng::MeshFilter* meshFilter() const { return meshFilter_.get(); }

private:
    eng::Ref<eng::Mesh> mesh_;
    eng::Ref<eng::Material> material_;
    eng::Ref<eng::MeshRenderer> renderer_;
    eng::Ref<eng::MeshFilter> meshFilter_;
};

}  // namespace game
