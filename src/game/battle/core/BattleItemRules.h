#pragma once

#include <cstdint>

namespace game {

class OwnedItem;

// What the battle loop asks of an item an action uses.
class BattleItemRules {
public:
    BattleItemRules() = delete;

    // The non-consumed kind: an item of kind 1 whose use record (its first kind record) has int 17 = 1.
    static bool IsNonConsumed(const OwnedItem& item);
    // The use's success rate out of 100: int 7 of the use record, else int 11 of the third kind record, else
    // int 13 of the equipment record; -1 (never rolled, never consumed) without any.
    static std::int32_t SuccessRate(const OwnedItem& item);
};

}  // namespace game
