#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of AssetGroupHook, a hook beside the hub's slots: the registry group of an asset-group number
// the built-in remap of the asset registry does not hold.
class AssetGroupProvider : public virtual RuleProvider {
public:
    virtual std::int32_t RegistryGroupOf(std::int32_t /*groupNumber*/) const { return 0; }
};

}  // namespace game
