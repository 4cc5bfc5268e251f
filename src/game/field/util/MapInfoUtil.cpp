/*
 * Counts a map's layers from its layer list, turning a null map into an exception before the list
 * is read.
 */
#include "game/field/util/MapInfoUtil.h"

#include "engine/core/Errors.h"
#include "game/core/mapfile/TileMapDocument.h"

namespace game {

std::int32_t MapInfoUtil::CountLayers(const TileMapDocument* map) {
    if (map == nullptr)
        throw eng::NullReferenceException("MapInfoUtil: no map description to count the layers of");
    return static_cast<std::int32_t>(map->layers.size());
}

}  // namespace game
