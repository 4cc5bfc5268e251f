/*
 * Builds and sizes one textured rectangle for a mesh renderer and filter. SetUp hands over the
 * renderer, filter and base material, Build makes the mesh and material and passes them on, and
 * SetSize then gives the corners and UVs their real values. The built parts live in built_, which
 * Build replaces and Release clears together with the SetUp references, so showing anything after
 * a Release takes a new SetUp as well as a Build.
 */
#include "game/field/render/TiledQuadRenderer.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace game {

namespace {

// A null texture fails both casts and gives false. Zero sizes are refused too, because SetSize
// divides by the results.
bool TiledQuadTextureSize(const eng::Texture* texture, float& width, float& height) {
    if (const auto* t2 = dynamic_cast<const eng::Texture2D*>(texture)) {
        width = static_cast<float>(t2->width());
        height = static_cast<float>(t2->height());
    } else if (const auto* rt = dynamic_cast<const eng::RenderTexture*>(texture)) {
        width = static_cast<float>(rt->width());
        height = static_cast<float>(rt->height());
    } else {
        return false;
    }
    return width > 0.0f && height > 0.0f;
}

}  // namespace

void TiledQuadRenderer::SetUp(eng::MeshRenderer* renderer, eng::MeshFilter* filter,
                              eng::Material* baseMaterial) {
    meshRenderer_ = renderer;
    meshFilter_ = filter;
    baseMaterial_ = baseMaterial;
}

eng::Material* TiledQuadRenderer::GetMaterial() const {
    return meshRenderer_ ? meshRenderer_->material() : nullptr;
}

void TiledQuadRenderer::ReplaceMaterial(eng::Material* material) {
    if (built_ == nullptr)
        return;
    // The old material is destroyed and the renderer lets go of it before the new one is assigned.
    // The settings Build wrote are not carried over, and a texture of another size needs a new
    // SetSize call to correct the UVs.
    if (built_->material) {
        eng::Object::Destroy(built_->material.get());
        if (meshRenderer_)
            meshRenderer_->set_sharedMaterial(nullptr);
    }
    built_->material = material;
    if (meshRenderer_)
        meshRenderer_->set_material(material);
}

void TiledQuadRenderer::Build(std::int32_t a, std::int32_t b, const std::string& shader) {
    if (built_ != nullptr) {
        // A second build would leave the first mesh and material behind.
        if (built_->mesh)
            eng::Object::Destroy(built_->mesh.get());
        if (built_->material)
            eng::Object::Destroy(built_->material.get());
        built_.reset();
    }
    eng::Mesh* mesh = eng::Mesh::Create("TiledQuad");
    // All four corners start at the origin, so the quad has no area until SetSize runs, also after
    // a rebuild.
    mesh->set_vertices(std::vector<eng::Vector3>(4, eng::Vector3{0.0f, 0.0f, 0.0f}));
    mesh->set_uv({{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
    // Corners run top left, top right, bottom left, bottom right; SetSize must keep this order
    // because these indices are not set again.
    mesh->set_triangles({0, 1, 2, 2, 1, 3});
    eng::Material* material = baseMaterial_ ? eng::Material::CreateCopy(*baseMaterial_)
                                            : eng::Material::Create(shader.empty() ? "Default" : shader);
    if (!shader.empty())
        material->set_shader(shader);
    material->SetInt(kPropertyA, a);
    material->SetInt(kPropertyB, b);
    built_ = std::make_unique<QuadParts>(QuadParts{mesh, material, meshRenderer_, meshFilter_});
    if (meshRenderer_)
        meshRenderer_->set_material(material);
    if (meshFilter_)
        meshFilter_->set_sharedMesh(mesh);
}

void TiledQuadRenderer::BuildTinted(std::int32_t a, std::int32_t b, const std::string& shader, float value) {
    Build(a, b, shader);
    // The tint goes to the material read back through the renderer, so without a renderer only the
    // plain build happens.
    if (eng::Material* material = GetMaterial()) {
        material->SetColor(kColorProperty, eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
        material->SetFloat(kPropertyC, value);
    }
}

void TiledQuadRenderer::Release() {
    if (built_ != nullptr) {
        if (built_->mesh) {
            built_->mesh->Clear();
            eng::Object::Destroy(built_->mesh.get());
        }
        // Whatever mesh the filter holds now goes as well, which covers one assigned after the
        // build.
        if (meshFilter_) {
            if (eng::Mesh* current = meshFilter_->sharedMesh()) {
                current->Clear();
                eng::Object::Destroy(current);
            }
            meshFilter_->set_sharedMesh(nullptr);
        }
        if (built_->material)
            eng::Object::Destroy(built_->material.get());
        if (meshRenderer_) {
            if (eng::Material* current = meshRenderer_->sharedMaterial())
                eng::Object::Destroy(current);
            meshRenderer_->set_sharedMaterial(nullptr);
        }
    }
    built_.reset();
    meshRenderer_ = nullptr;
    meshFilter_ = nullptr;
    baseMaterial_ = nullptr;
}

void TiledQuadRenderer::SetSize(const eng::Vector2& size) {
    const float w = size.x;
    const float h = size.y;
    eng::Mesh* mesh = meshFilter_ ? meshFilter_->sharedMesh() : nullptr;
    if (mesh != nullptr) {
        mesh->set_vertices({{-w / 2.0f, h / 2.0f, 0.0f},
                            {w / 2.0f, h / 2.0f, 0.0f},
                            {-w / 2.0f, -h / 2.0f, 0.0f},
                            {w / 2.0f, -h / 2.0f, 0.0f}});
        float texW = 0.0f;
        float texH = 0.0f;
        eng::Material* material = meshRenderer_ ? meshRenderer_->sharedMaterial() : nullptr;
        if (material != nullptr && TiledQuadTextureSize(material->GetTexture(kMainTexture), texW, texH)) {
            // One world unit counts as one texture pixel: a 640 x 320 quad with a 64 x 64 texture
            // gets u = 10 and v = 5, so it shows ten columns and five rows.
            const float u = w / texW;
            const float v = h / texH;
            mesh->set_uv({{0.0f, v}, {u, v}, {0.0f, 0.0f}, {u, 0.0f}});
        }
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
    }
    // The size is remembered even when there is no mesh to change.
    size_ = size;
}

}  // namespace game
