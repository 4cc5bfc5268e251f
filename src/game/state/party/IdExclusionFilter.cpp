/*
 * Copies the ids that are not excluded into a new list and leaves the input as it was: 5, 23, 7,
 * 23 becomes 5, 7.
 */
#include "game/state/party/IdExclusionFilter.h"

#include <algorithm>

namespace game {

std::vector<std::int32_t> IdExclusionFilter::Filter(const std::vector<std::int32_t>& ids) const {
    std::vector<std::int32_t> kept;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(kept), [](std::int32_t id) {
        return std::find(kExcluded.begin(), kExcluded.end(), id) == kExcluded.end();
    });
    return kept;
}

}  // namespace game
