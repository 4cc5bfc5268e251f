#pragma once

#include <cstdint>
#include <functional>

namespace game {

class EffectSetRecord;
class OwnedItem;

// The use of an item whose first effect is of the no-target kind, shared by the item screens of both menu
// families: the item goes through the party rules' direct use, and the caller hears whether it was used, the
// effect's first parameter (for the menu overlay) and the first target's character id.
class NoTargetItemUse {
public:
    static constexpr std::int32_t kKind = 76;
    using Done = std::function<void(bool used, std::int32_t value, std::int32_t characterId)>;

    // The effect set of the item's detail record (int 21); null without one, or when the set is missing.
    static const EffectSetRecord* EffectSetOf(const OwnedItem* item);
    // Whether the item's first effect is of the no-target kind.
    static bool Applies(const OwnedItem* item);
    // Uses the item for the target (0 for none). An item the menu may not use now, or one whose first effect
    // is of another kind, is passed over: nothing is used and `done` is not called.
    static void Use(const OwnedItem& item, std::int32_t characterId, const Done& done);
};

}  // namespace game
