#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/PartyWideProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The party-wide holder; nothing happens without a provider.
class PartyWideHook final : public SideHookOf<PartyWideProvider> {
public:
    std::string Name() const override { return "PartyWideHook"; }
    void OnEntryAdded(std::int32_t catalogueId) const {
        if (Provider() != nullptr)
            Provider()->OnEntryAdded(catalogueId);
    }
};

}  // namespace game
