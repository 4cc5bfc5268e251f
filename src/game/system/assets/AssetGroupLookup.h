#pragma once

#include <cstdint>

namespace game {

// The asset registry's translation of an asset-group number into its registry group: the built-in remap
// (AssetGroupRemap) when it holds the number, otherwise the running variant's answer through the hub's
// AssetGroupHook (0 without a provider).
class AssetGroupLookup {
public:
    AssetGroupLookup() = delete;

    static std::int32_t RegistryGroupOf(std::int32_t groupNumber);
};

}  // namespace game
