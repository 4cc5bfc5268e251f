/*
 * Each call replaces one whole label setting of the map point, key and both counts together, so
 * nothing of its former value stays; the other label is untouched.
 */
#include "game/ui/managers/LabelSettingUtil.h"

#include "game/ui/managers/MapPointData.h"

namespace game {

void LabelSettingUtil::SetFirstKeyCounts(MapPointData& point, const std::string& key, std::int32_t first,
                                         std::int32_t second) {
    point.labelA = MapLabel{key, first, second};
}

void LabelSettingUtil::SetSecondKeyCounts(MapPointData& point, const std::string& key, std::int32_t first,
                                          std::int32_t second) {
    point.labelB = MapLabel{key, first, second};
}

}  // namespace game
