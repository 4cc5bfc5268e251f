/*
 * Draws each tile layer of a map into a texture of its own by leaving one chunk active at a time
 * and rendering that layer's camera by hand. RenderAll drives the run: it builds the chunks, sets
 * the view to the whole map and then hides and renders in turn. The finished texture stays behind
 * as the target of the layer's camera, which is where a reader finds it.
 */
#include "game/field/render/MapLayerSnapshot.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapLayerNames.h"
#include "game/field/actors/CameraManager.h"

namespace game {

MapLayerSnapshot::MapLayerSnapshot()
    : chunkLabels_{MapLayerNames::kGround, MapLayerNames::kMiddle, MapLayerNames::kUpper,
                   MapLayerNames::kTop} {}

void MapLayerSnapshot::RenderAll(const MapSource& map, bool snapshotFlag, const ChunkFactory& factory) {
    if (snapshotFlag) {
        gameObject()->SetActive(true);
        Build(map, factory, nullptr, false);
        // A tile measures 16 units, so a map of 20 x 15 tiles gives a view and textures of 320 x
        // 240.
        const std::int32_t width = map.width * 16;
        const std::int32_t height = map.height * 16;
        Rebuild(eng::Vector2(static_cast<float>(width), static_cast<float>(height)),
                eng::Vector3(0.0f, 0.0f, 0.0f), false, false);
        const bool looping = map.loopKind != 0;
        for (std::int32_t i = 0; i < 4; ++i) {
            // Every pass sets all four layers, so the layer drawn in the pass before is hidden
            // again; the last pass leaves only layer 3 active.
            for (std::int32_t j = 0; j < 4; ++j)
                SetLayerVisible(j, j == i);
            RenderLayer(width, height, i, looping);
        }
    }
    gameObject()->SetActive(false);
}

void MapLayerSnapshot::RenderLayer(std::int32_t width, std::int32_t height, std::int32_t layerIndex,
                                   bool looping) {
    eng::Camera* camera = CameraManager::Instance()->GetLayerCamera(layerIndex).get();
    if (camera == nullptr)
        throw eng::NullReferenceException("The map layer camera of layer index " +
                                          std::to_string(layerIndex) + " is missing");
    camera->gameObject()->SetActive(true);
    // The orthographic size is half the view's height: 240 gives 120, which makes one unit cover
    // one texel.
    camera->orthographicSize = static_cast<float>(height / 2);
    // The old texture is detached from the camera before it is destroyed, so the camera never
    // points at a dead target.
    if (eng::RenderTexture* previous = camera->targetTexture()) {
        previous->Release();
        camera->set_targetTexture(nullptr);
        eng::Object::DestroyImmediate(previous);
    }
    eng::RenderTextureDescriptor descriptor;
    descriptor.width = width;
    descriptor.height = height;
    descriptor.depthBufferBits = 0;
    eng::RenderTexture* texture = eng::RenderTexture::Create(descriptor, "MapLayerSnapshot");
    camera->set_targetTexture(texture);
    // The active render target is put back after the draw, so the caller's later drawing goes
    // where it went before.
    eng::RenderTexture* saved = eng::RenderTexture::active();
    eng::RenderTexture::set_active(texture);
    camera->Render();
    texture->filterMode = eng::FilterMode::Point;
    texture->set_wrapMode(looping ? eng::TextureWrapMode::Repeat : eng::TextureWrapMode::Clamp);
    eng::RenderTexture::set_active(saved);
    camera->gameObject()->SetActive(false);
}

bool MapLayerSnapshot::IsLayerVisible(std::int32_t layer, bool second) const {
    for (const eng::Ref<TileLayerMesh>& chunk : GetChunks())
        if (chunk != nullptr && chunk->Matches(layer, second))
            return chunk->gameObject()->activeSelf();
    return false;
}

bool MapLayerSnapshot::SetLayerVisible(std::int32_t layer, bool visible, bool second) {
    for (const eng::Ref<TileLayerMesh>& chunk : GetChunks())
        if (chunk != nullptr && chunk->Matches(layer, second)) {
            chunk->gameObject()->SetActive(visible);
            return true;
        }
    return false;
}

void MapLayerSnapshot::CreateChunkPair(const ChunkFactory& factory, const MapLayer& layer, std::int32_t k) {
    // With one chunk per layer, k is also the index into the chunk list: with four chunks left
    // from an earlier map, k = 0 to 3 all reuse.
    TileLayerMesh* chunk = k < static_cast<std::int32_t>(GetChunks().size())
                               ? ReuseChunk(static_cast<std::size_t>(k), layer, kChunkSuffix)
                               : MakeChunk(factory, layer, kChunkSuffix, nullptr);
    if (chunk != nullptr)
        chunk->gameObject()->set_layer(kChunkObjectLayer);
}

}  // namespace game
