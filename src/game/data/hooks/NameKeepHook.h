#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/NameKeepProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// Whether an object id keeps its plain asset name (AssetNames::ApplyIdVariant): no without a provider.
class NameKeepHook final : public SideHookOf<NameKeepProvider> {
public:
    std::string Name() const override { return "NameKeepHook"; }
    bool KeepsName(std::int32_t id) const { return Provider() != nullptr && Provider()->KeepsName(id); }
};

}  // namespace game
