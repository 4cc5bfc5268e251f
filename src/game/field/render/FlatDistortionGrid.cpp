/*
 * Builds one quad centred on the origin and gives it to the mesh filter; Build has to come first,
 * since Animate and Reset rewrite the vertices only when a mesh exists, at the width Build chose.
 */
#include "game/field/render/FlatDistortionGrid.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"

namespace game {

void FlatDistortionGrid::Build() {
    // 2400 x 1080 gives about 2.22 and the wide quad, 1920 x 1080 about 1.78 and the normal one. A
    // height of 0 counts as aspect 0, which avoids the division.
    const float aspect = eng::Screen::height() > 0 ? static_cast<float>(eng::Screen::width()) /
                                                         static_cast<float>(eng::Screen::height())
                                                   : 0.0f;
    builtWidth = aspect > 2.1111112f ? kWideWidth : kWidth;
    if (mesh_)
        eng::Object::Destroy(mesh_.get());
    mesh_ = eng::Mesh::Create("DistortionGrid");
    if (meshFilter)
        meshFilter->set_sharedMesh(mesh_.get());
    if (meshRenderer && meshRenderer->sharedMaterial() == nullptr)
        meshRenderer->set_material(eng::Material::Create(kShader, "DistortionGrid"));
    WriteFlatVertices();
    mesh_->set_uv({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
    // The indices rely on the vertex order top left, top right, bottom left, bottom right.
    mesh_->set_triangles({0, 1, 2, 2, 1, 3});
    mesh_->RecalculateBounds();
}

bool FlatDistortionGrid::Animate() {
    if (enabled() && mesh_) {
        time += eng::Time::deltaTime() * speed;
        WriteFlatVertices();
    }
    return enabled();
}

void FlatDistortionGrid::Reset() {
    if (mesh_)
        WriteFlatVertices();
}

void FlatDistortionGrid::WriteFlatVertices() {
    const float hw = static_cast<float>(builtWidth) / 2.0f;
    const float hh = static_cast<float>(kHeight) / 2.0f;
    mesh_->set_vertices({{-hw, hh, 0.0f}, {hw, hh, 0.0f}, {-hw, -hh, 0.0f}, {hw, -hh, 0.0f}});
}

}  // namespace game
