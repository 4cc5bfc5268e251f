/*
 * Stores the latest field snapshot for the map overview in an engine service, replacing the
 * previous one as a whole.
 */
#include "game/state/field/MapOverviewData.h"

#include "engine/core/Engine.h"

namespace game {

MapOverviewData& MapOverviewData::Instance() {
    return eng::Engine::Current().Service<MapOverviewData>();
}

void MapOverviewData::Set(eng::Texture2D* texture, const eng::Vector3& playerPosition,
                          const eng::Vector3& playerFacing, std::vector<std::int32_t> list) {
    list_.clear();
    texture_ = texture;
    // The cast cuts toward zero, so 12.9 becomes 12 and -0.5 becomes 0; z is dropped.
    playerPosition_ = eng::Vector2Int(static_cast<std::int32_t>(playerPosition.x),
                                      static_cast<std::int32_t>(playerPosition.y));
    playerFacing_ = playerFacing;
    list_ = std::move(list);
}

}  // namespace game
