/*
 * Resolves a group number in two stages, where the fixed table wins over the hook.
 */
#include "game/system/assets/AssetGroupLookup.h"

#include <optional>

#include "game/data/hooks/AssetGroupHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/assets/AssetGroupRemap.h"

namespace game {

std::int32_t AssetGroupLookup::RegistryGroupOf(std::int32_t groupNumber) {
    if (const std::optional<std::int32_t> mapped = AssetGroupRemap::Find(groupNumber))
        return *mapped;
    // Reached only for numbers outside the table: 2 has already returned 7 above, while 5 is asked
    // here.
    return ServiceHub::Instance().GetSideHook<AssetGroupHook>().RegistryGroupOf(groupNumber);
}

}  // namespace game
