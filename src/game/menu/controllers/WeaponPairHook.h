#pragma once

#include "game/data/master/OverrideHook.h"
#include "game/menu/controllers/WeaponPairProvider.h"

namespace game {

// The hook of hub slot PartyHookB; false without a provider.
class WeaponPairHook final : public HookOf<WeaponPairProvider> {
public:
    bool PairsWithOtherWeapons(const EquipmentRecord* weapon) const {
        return Provider() != nullptr && Provider()->PairsWithOtherWeapons(weapon);
    }
};

}  // namespace game
