#include "game/field/render/TileLayerMesh.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/field/actors/SortingLayerUtil.h"

namespace game {

void TileLayerMesh::Setup(const eng::Material& material, const TileLayerMesh* source) {
    meshFilter_ = gameObject()->AddComponent<eng::MeshFilter>();
    meshRenderer_ = gameObject()->AddComponent<eng::MeshRenderer>();
    if (source != nullptr && source->mesh_) {
        mesh_ = source->mesh_.get();
        sharesMesh_ = true;
    } else {
        mesh_ = eng::Mesh::Create(gameObject()->name());
        sharesMesh_ = false;
    }
    meshRenderer_->set_material(eng::Material::CreateCopy(material));
    meshFilter_->set_sharedMesh(mesh_.get());
}

void TileLayerMesh::Init(std::shared_ptr<const TileSet> tileSet, std::shared_ptr<LayerData> layer,
                         const std::vector<eng::Vector3>& vertices,
                         const std::vector<std::int32_t>& triangles) {
    tileSet_ = std::move(tileSet);
    layer_ = std::move(layer);
    eng::Material* material = meshRenderer_ ? meshRenderer_->sharedMaterial() : nullptr;
    const std::size_t at = gameObject()->name().find(kMarker);
    int objectLayer = 8;
    // A name that starts with the marker is the layer itself, not its plain part.
    if (at != std::string::npos && at > 0) {
        if (material != nullptr && layer_ != nullptr)
            material->set_shader(layer_->shaderA);
    } else {
        if (material != nullptr && layer_ != nullptr)
            material->set_shader(layer_->shaderB);
        const std::int32_t sorting = layer_ != nullptr ? SortingLayerUtil::NameToLayer(layer_->name) : 0;
        objectLayer = sorting == 11 ? 24 : sorting == 12 ? 25 : 8;
    }
    gameObject()->set_layer(objectLayer);
    if (material != nullptr)
        material->SetTexture(kTextureProperty, tileSet_ != nullptr ? tileSet_->texture.get() : nullptr);
    const eng::Vector3 local = transform()->localPosition();
    transform()->set_localPosition(
        eng::Vector3{local.x, local.y, layer_ != nullptr ? layer_->depth : local.z});
    SetGeometry(vertices, triangles);
}

void TileLayerMesh::SetGeometry(const std::vector<eng::Vector3>& vertices,
                                const std::vector<std::int32_t>& triangles) {
    vertices_ = vertices;
    triangles_ = triangles;
    uvs_.assign(vertices_.size(), eng::Vector2{0.0f, 0.0f});
    if (!mesh_)
        return;
    mesh_->Clear();
    mesh_->set_vertices(vertices_);
    mesh_->set_uv(uvs_);
    mesh_->set_triangles(triangles_);
    mesh_->RecalculateNormals();
    mesh_->RecalculateBounds();
}

void TileLayerMesh::WriteQuadUvs(std::size_t quad, const TileAnimation& tile) {
    const std::int32_t id = tile.CurrentTileId(time_ * 1000.0f);
    const std::size_t first = quad * 4;
    if (tileSet_ == nullptr || id < 0 || static_cast<std::size_t>(id) * 4 + 4 > tileSet_->uvs.size() ||
        first + 4 > uvs_.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("TileLayerMesh: quad {} of layer '{}' shows tile {}, outside its tileset or its mesh",
                        quad, layer_ != nullptr ? layer_->name : std::string(), id));
    for (std::size_t k = 0; k < 4; ++k)
        uvs_[first + k] = tileSet_->uvs[static_cast<std::size_t>(id) * 4 + k];
}

void TileLayerMesh::SetAnimatedTiles(const std::vector<std::int32_t>& indices) {
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::int32_t index = indices[i];
        if (layer_ == nullptr || index < 0 || static_cast<std::size_t>(index) >= layer_->tiles.size() ||
            layer_->tiles[static_cast<std::size_t>(index)] == nullptr)
            throw eng::IndexOutOfRangeException(
                fmt::format("TileLayerMesh: quad {} names tile entry {}, which the layer lacks", i, index));
        WriteQuadUvs(i, *layer_->tiles[static_cast<std::size_t>(index)]);
    }
    animatedQuads_ = indices;
}

void TileLayerMesh::ApplyAnimatedTiles(const std::vector<std::int32_t>& indices) {
    SetAnimatedTiles(indices);
    if (mesh_)
        mesh_->set_uv(uvs_);
}

void TileLayerMesh::UpdateAnimation() {
    if (animatedQuads_.empty() || layer_ == nullptr)
        return;
    for (std::size_t i = 0; i < animatedQuads_.size(); ++i) {
        const std::shared_ptr<TileAnimation>& tile =
            layer_->tiles[static_cast<std::size_t>(animatedQuads_[i])];
        if (tile != nullptr && tile->animated)
            WriteQuadUvs(i, *tile);
    }
    if (mesh_)
        mesh_->set_uv(uvs_);
}

void TileLayerMesh::ResetAnimation() {
    animatedQuads_.clear();
    time_ = 0.0f;
}

void TileLayerMesh::Update() {
    if (layer_ == nullptr || !layer_->animate)
        return;
    time_ += eng::Time::deltaTime();
    UpdateAnimation();
}

void TileLayerMesh::SetVisible(bool on) {
    if (meshRenderer_)
        meshRenderer_->set_enabled(on);
}

bool TileLayerMesh::IsVisible() const {
    return meshRenderer_ && meshRenderer_->enabled();
}

bool TileLayerMesh::WithMaterial(const std::function<bool(eng::Material*)>& callback) const {
    return callback ? callback(meshRenderer_ ? meshRenderer_->sharedMaterial() : nullptr) : false;
}

bool TileLayerMesh::Matches(std::int32_t level, bool withoutMarker) const {
    return layer_ != nullptr && layer_->layer == level + 9 &&
           withoutMarker == (gameObject()->name().find(kMarker) == std::string::npos);
}

void TileLayerMesh::Release() {
    if (mesh_ && !sharesMesh_)
        eng::Object::Destroy(mesh_.get());
    mesh_ = nullptr;
    if (meshFilter_)
        eng::Object::Destroy(meshFilter_.get());
    meshFilter_ = nullptr;
    if (meshRenderer_) {
        if (eng::Material* material = meshRenderer_->sharedMaterial())
            eng::Object::Destroy(material);
        eng::Object::Destroy(meshRenderer_.get());
    }
    meshRenderer_ = nullptr;
}

}  // namespace game
