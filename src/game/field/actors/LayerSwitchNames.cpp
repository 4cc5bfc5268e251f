/*
 * Looks layer switch modes up by exact name in the table FieldConstants supplies.
 */
#include "game/field/actors/LayerSwitchNames.h"

#include "engine/core/Errors.h"
#include "game/field/util/FieldConstants.h"

namespace game {

const std::map<std::string, std::int32_t>& LayerSwitchNames::Modes() {
    return FieldConstants::LayerCommandTable();
}

std::int32_t LayerSwitchNames::Get(const std::string& name) {
    const auto found = Modes().find(name);
    // Both calls to Modes() must reach the same map, or this iterator comparison means nothing.
    if (found == Modes().end())
        throw eng::KeyNotFoundException("LayerSwitchNames: no layer switch mode named '" + name + "'");
    return found->second;
}

}  // namespace game
