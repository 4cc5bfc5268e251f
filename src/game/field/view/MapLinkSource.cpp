/*
 * Finds an object's linked pair by a single map lookup, which never adds an entry for unknown ids.
 */
#include "game/field/view/MapLinkSource.h"

namespace game {

bool MapLinkSource::GetLinks(std::int32_t objectId, std::int32_t& firstId, std::int32_t& secondId) const {
    const auto found = links_.find(objectId);
    if (found == links_.end())
        return false;
    firstId = found->second.first;
    secondId = found->second.second;
    return true;
}

}  // namespace game
