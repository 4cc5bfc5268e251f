#pragma once

#include <cstdint>

#include "game/data/master/EquipmentRecord.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

// The tests of an equipped or candidate item that the hand rules of equipping and optimising ask. A null
// item answers false (type 0).
class EquipmentTests {
public:
    EquipmentTests() = delete;

    // Weapon record columns: the weapon type, the flag of a weapon that takes both hands.
    static constexpr int kWeaponTypeColumn = 3;
    static constexpr int kTwoHandedColumn = 17;

    static bool IsWeapon(const OwnedItem* item) {
        return item != nullptr && item->GetKindTwoDetail() != nullptr;
    }
    static bool IsArmour(const OwnedItem* item) {
        return item != nullptr && item->GetKindThreeDetail() != nullptr;
    }
    static bool IsTwoHanded(const OwnedItem* item) {
        return IsWeapon(item) && item->GetKindTwoDetail()->GetInt(kTwoHandedColumn) == 1;
    }
    static std::int32_t WeaponType(const OwnedItem* item) {
        return IsWeapon(item) ? item->GetKindTwoDetail()->GetInt(kWeaponTypeColumn) : 0;
    }
    // Types 12 and 13 are the paired hand types: a weapon of one goes with a weapon of the other.
    static bool IsPairedType(const OwnedItem* item) {
        const std::int32_t type = WeaponType(item);
        return type == 12 || type == 13;
    }
    // The pair 12/13 in either order.
    static bool ArePartners(const OwnedItem* a, const OwnedItem* b) {
        const std::int32_t first = WeaponType(a);
        const std::int32_t second = WeaponType(b);
        return (first == 12 && second == 13) || (first == 13 && second == 12);
    }
    // The slot's empty item.
    static bool IsEmpty(const OwnedItem* item) { return item != nullptr && item->GetSubKind() == 2; }
    // The weapon's base rating with the variant's bonus (EquipmentRecord::GetEffectiveValue); 0 for anything
    // but a weapon.
    static std::int32_t RatedValue(const OwnedItem* item) {
        return IsWeapon(item) ? item->GetKindTwoDetail()->GetEffectiveValue() : 0;
    }
};

}  // namespace game
