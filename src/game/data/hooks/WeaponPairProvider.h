#pragma once

#include "game/data/hooks/SlotProvider.h"

namespace game {

class EquipmentRecord;

// Provider base of WeaponPairHook (hub slot PartyHookB): which weapons of the paired hand types (12 and 13)
// a build variant lets share the hands with other weapons.
class WeaponPairProvider : public SlotProvider<HubSlot::PartyHookB> {
public:
    // The weapon record is null for a hand that holds no weapon.
    virtual bool PairsWithOtherWeapons(const EquipmentRecord* /*weapon*/) const { return false; }
};

}  // namespace game
