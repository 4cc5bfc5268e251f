#include "game/state/chart/ChartModel.h"

namespace game {

ChartSitePoint* ChartPointGroup::FindSite(std::int32_t siteId) {
    for (ChartSitePoint& site : sitePoints)
        if (site.siteId == siteId)
            return &site;
    return nullptr;
}

ChartNode* ChartModel::GroupRepresentative(std::int32_t groupKey) const {
    for (const auto& [key, node] : groups)
        if (key == groupKey)
            return node;
    return nullptr;
}

void ChartModel::Release() {
    nodes.clear();
    groups.clear();
    pointGroups.clear();
    groupFlags.clear();
    selectedVariants.clear();
    entries.clear();
}

}  // namespace game
