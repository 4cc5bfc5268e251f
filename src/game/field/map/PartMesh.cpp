/*
 * Binds a mesh and a material to a renderer and a filter and owns the first two: SetMaterial and
 * Release destroy them, while the components are only detached.
 */
#include "game/field/map/PartMesh.h"

namespace game {

PartMesh::PartMesh(eng::Mesh* mesh, eng::Material* material, eng::MeshRenderer* renderer,
                   eng::MeshFilter* meshFilter)
    : mesh_(mesh), material_(material), renderer_(renderer), meshFilter_(meshFilter) {
    if (renderer_)
        renderer_->set_material(material);
    if (meshFilter_)
        meshFilter_->set_sharedMesh(mesh);
}

// Takes ownership of the new material. It must not be the one already held, since that is
// destroyed before the new one is stored.
void PartMesh::SetMaterial(eng::Material* material) {
    if (material_) {
        eng::Object::Destroy(material_.get());
        if (renderer_)
            renderer_->set_material(nullptr);
    }
    material_ = material;
    if (renderer_)
        renderer_->set_material(material);
}

void PartMesh::Release() {
    if (mesh_) {
        mesh_->Clear();
        eng::Object::Destroy(mesh_.get());
    }
    // Covers a filter that was given another mesh than the stored one.
    if (meshFilter_ && meshFilter_->sharedMesh()) {
        meshFilter_->sharedMesh()->Clear();
        eng::Object::Destroy(meshFilter_->sharedMesh());
        meshFilter_->set_sharedMesh(nullptr);
    }
    if (material_)
        eng::Object::Destroy(material_.get());
    if (renderer_) {
        // The renderer's own material instance is separate from the stored material and is
        // destroyed only when the renderer owns it.
        if (renderer_->ownsMaterial())
            eng::Object::Destroy(renderer_->sharedMaterial());
        renderer_->set_sharedMaterial(nullptr);
    }
    mesh_ = nullptr;
    material_ = nullptr;
}

}  // namespace game
