#include "game/field/render/WideMapObjectLayerRenderer.h"

#include "game/field/render/MapObjectLayerView.h"

namespace game {

void WideMapObjectLayerRenderer::BuildChunks(const ChunkFactory& factory, MapLayerEffects* effects,
                                             bool flag) {
    MapObjectLayerRenderer::BuildChunks(factory, effects, flag);
    for (const eng::Ref<MapObjectLayerView>& layer : GetObjectLayers())
        if (layer)
            layer->SetViewSize(GetViewSize());
}

}  // namespace game
