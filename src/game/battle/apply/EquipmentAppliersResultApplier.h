#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleAction;
class OwnedItem;

// A standard applier that brings the appliers of every effect set the party actor's equipment names (each
// bound to its entry), for a command action and for an item action alike; none for a foe or when the
// variant's rules allow no equipment effects for the action.
class EquipmentAppliersResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 43;

    EntryList GetCommandFollowEntries(BattleAction& action) override { return GetExtraAppliers(action); }
    EntryList GetItemFollowEntries(BattleAction& action) override { return GetExtraAppliers(action); }
    EntryList GetExtraAppliers(BattleAction& action) const;
    // Appends the appliers of the effect set the entry names (none without a set record), each bound to the
    // entry.
    static void AppendAppliersOf(const std::shared_ptr<OwnedItem>& entry, EntryList& list);
};

}  // namespace game
