#pragma once

#include "game/battle/core/ActionResultHandler.h"

namespace game {

class BattleAction;

// Brings the appliers of a party actor's equipment effects to the action, for the command path and the item
// path alike: each piece of equipment's effect set (the weapon record's int 20, else the armour record's int
// 15) adds its appliers, bound to the piece, when the action carries commands or the set's second entry is
// effect 14; of the kind-14 appliers with one parameter A only the first stays. A foe brings none.
class EquipmentEffectsResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kEquipmentEffect = 14;
    static constexpr int kCheckedEntry = 1;
    static constexpr std::int32_t kItemSource = 2;

    EntryList GetCommandFollowEntries(BattleAction& action) override { return GetEquipmentAppliers(action); }
    EntryList GetItemFollowEntries(BattleAction& action) override { return GetEquipmentAppliers(action); }
    EntryList GetEquipmentAppliers(const BattleAction& action) const;

    // The list without the later of two equal appliers (DuplicateKind14Comparer), order kept.
    static EntryList Distinct(EntryList appliers);
};

}  // namespace game
