/*
 * Extends the tile layer renderer at two points, each time after the base class has done its work:
 * set-up takes over the local height of the map graphics camera, and each new chunk pair moves to
 * this class's engine layer.
 */
#include "game/field/render/AlignedMapLayerRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"

namespace game {

void AlignedMapLayerRenderer::Initialize(const eng::Vector2& viewSize) {
    MapLayerRenderer::Initialize(viewSize);
    const eng::Camera* graphics = CameraManager::Instance()->GetCamera13().get();
    if (graphics == nullptr)
        throw eng::NullReferenceException("The map graphics camera (entry 13) is missing");
    eng::Vector3 at = transform()->localPosition();
    at.y = graphics->transform()->localPosition().y;
    transform()->set_localPosition(at);
}

void AlignedMapLayerRenderer::CreateChunkPair(const ChunkFactory& factory, const MapLayer& layer,
                                              std::int32_t k) {
    MapLayerRenderer::CreateChunkPair(factory, layer, k);
    const std::vector<eng::Ref<TileLayerMesh>>& chunks = GetChunks();
    // The pair is entries k and k + 1; the size check covers a list that ends at k.
    for (std::int32_t i = k; i < k + 2 && i < static_cast<std::int32_t>(chunks.size()); ++i)
        if (TileLayerMesh* chunk = chunks[static_cast<std::size_t>(i)].get())
            chunk->gameObject()->set_layer(kEngineLayer);
}

}  // namespace game
