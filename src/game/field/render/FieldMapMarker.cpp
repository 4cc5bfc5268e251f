/*
 * Tells whether a marker's area list admits an area, treating no list as no restriction.
 */
#include "game/field/render/FieldMapMarker.h"

#include <algorithm>

namespace game {

bool FieldMapMarker::AcceptsArea(std::int32_t areaId) const {
    return !areaIds.has_value() || areaIds->empty() ||
           std::find(areaIds->begin(), areaIds->end(), areaId) != areaIds->end();
}

}  // namespace game
