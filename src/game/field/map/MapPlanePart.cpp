/*
 * Builds and resizes one textured quad through the mesh, material, renderer and filter held in
 * parts_. Setup comes first, since it creates the mesh that Resize demands and SetColor quietly
 * skips when absent; SetupTinted runs Setup and then changes the material copy. Later size changes
 * rewrite just the vertices and bounds, leaving triangles, texture coordinates and colours alone.
 */
#include "game/field/map/MapPlanePart.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void MapPlanePart::Setup(std::int32_t objectLayer, std::int32_t order,
                         const eng::Material* templateMaterial) {
    eng::GameObject* object = gameObject();
    auto* filter = object->GetComponent<eng::MeshFilter>();
    // An existing filter or renderer on the object is reused, so none is added twice.
    if (filter == nullptr)
        filter = object->AddComponent<eng::MeshFilter>();
    auto* renderer = object->GetComponent<eng::MeshRenderer>();
    if (renderer == nullptr)
        renderer = object->AddComponent<eng::MeshRenderer>();
    eng::Material* material = templateMaterial != nullptr ? eng::Material::CreateCopy(*templateMaterial)
                                                          : eng::Material::Create("MapPlane/Default");
    parts_ = PartMesh(eng::Mesh::Create(object->name()), material, renderer, filter);
    object->set_layer(objectLayer);
    const eng::Vector3 p = transform()->localPosition();
    transform()->set_localPosition({p.x, p.y, static_cast<float>(order)});
    // The indices rely on the corner order in Resize: 0 top left, 1 top right, 2 bottom left, 3
    // bottom right. The texture coordinates below follow the same order, so changing one means
    // changing all three.
    mesh()->set_triangles({0, 1, 2, 2, 1, 3});
    mesh()->set_uv({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
    Resize({0.0f, 0.0f});
    SetColor(eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void MapPlanePart::SetupTinted(std::int32_t objectLayer, std::int32_t order,
                               const eng::Material* templateMaterial, float value) {
    Setup(objectLayer, order, templateMaterial);
    parts_.material()->SetColor("_Color", eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    parts_.material()->SetFloat(kTintProperty, value);
}

void MapPlanePart::Resize(const eng::Vector2& size) {
    if (mesh() == nullptr)
        throw eng::NullReferenceException("map plane part '" + gameObject()->name() + "' has no mesh");
    size_ = size;
    // Half extents keep the quad centred: a size of 100 by 40 puts corners at x -50 and 50, y -20
    // and 20.
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    mesh()->set_vertices({{-hx, hy, 0.0f}, {hx, hy, 0.0f}, {-hx, -hy, 0.0f}, {hx, -hy, 0.0f}});
    mesh()->RecalculateBounds();
}

void MapPlanePart::SetColor(const eng::Color& color) {
    if (mesh() != nullptr)
        mesh()->set_colors({color, color, color, color});
}

eng::Material* MapPlanePart::GetMaterial() {
    return parts_.renderer() != nullptr ? parts_.renderer()->material() : nullptr;
}

}  // namespace game
