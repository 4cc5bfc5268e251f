#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/EquipmentMatchProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The equipment match's own entries: no character is taken over without a provider.
class EquipmentMatchHook final : public SideHookOf<EquipmentMatchProvider> {
public:
    std::string Name() const override { return "EquipmentMatchHook"; }
    bool AcceptsCharacter(std::int32_t characterId) const {
        return Provider() != nullptr && Provider()->Accepts(characterId);
    }
    std::vector<std::int32_t> GetEntries(const MasterRecord* command) const {
        return Provider() != nullptr ? Provider()->GetEntries(command) : std::vector<std::int32_t>{};
    }
};

}  // namespace game
