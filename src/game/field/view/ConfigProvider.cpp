/*
 * Supplies default answers: character ids are zeroed and refused, and each area report overwrites
 * the last while a counter tells repeated reports apart.
 */
#include "game/field/view/ConfigProvider.h"

namespace game {

bool ConfigProvider::GetCharacterIds(std::int32_t /*variant*/, std::int32_t& firstId,
                                     std::int32_t& secondId) const {
    firstId = 0;
    secondId = 0;
    return false;
}

void ConfigProvider::ReportArea(std::int32_t areaId, std::int32_t encounterCell) {
    reportedArea_ = areaId;
    reportedCell_ = encounterCell;
    ++reportCount_;
}

}  // namespace game
