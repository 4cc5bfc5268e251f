#pragma once

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/WeaponPairProvider.h"

namespace game {

// The hook of hub slot PartyHookB; false without a provider.
class WeaponPairHook final : public HookOf<WeaponPairProvider> {
public:
    bool PairsWithOtherWeapons(const EquipmentRecord* weapon) const {
        return Provider() != nullptr && Provider()->PairsWithOtherWeapons(weapon);
    }
};

}  // namespace game
