#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/AssetGroupProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The asset registry's question for a group number outside its built-in remap; 0 (the first registry group)
// without a provider.
class AssetGroupHook final : public SideHookOf<AssetGroupProvider> {
public:
    std::string Name() const override { return "AssetGroupHook"; }
    std::int32_t RegistryGroupOf(std::int32_t groupNumber) const {
        return Provider() != nullptr ? Provider()->RegistryGroupOf(groupNumber) : 0;
    }
};

}  // namespace game
