#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AbilityRecord;
class OwnedCharacter;

// What the shops' member slot pickers show when an ability item (kind 4) is bought straight into a member's
// slot: whether the member has learned from the item already, may take the ability, or may not, and for
// each place of the member's slot table of the ability's kind (its int 2) what the slot holds. Main thread
// only.
class AbilitySlotOffer {
public:
    enum class Standing : std::int8_t { kHeld, kUsable, kNotUsable };
    // The icon of a slot: left as it is (another ability), the same ability, an empty slot the member may
    // fill, an empty slot the member may not.
    enum class Icon : std::int8_t { kUnchanged, kSameRecord, kEmptySlot, kNotUsable };
    struct Slot {
        std::int32_t memberId = 0;
        // The item in the slot (0 for none) and the slot's number (0 past the table's slots).
        std::int32_t recordId = 0;
        std::int32_t number = 0;
        // The message key of the item's name; empty for an empty slot.
        std::string nameKey;
        Icon icon = Icon::kUnchanged;
    };

    // The ability's column naming its slot table kind, and the one naming who may use it.
    static constexpr int kSlotKindColumn = 2;
    static constexpr int kUsabilityColumn = 16;

    AbilitySlotOffer() = delete;

    // None when the ability's usability record is missing; held when the member has learned from the item
    // (`holderRecordId`), else usable when the member's kind may use it.
    static std::optional<Standing> StandingOf(const OwnedCharacter& member, std::int32_t holderRecordId,
                                              const AbilityRecord& target);
    // `count` slots from the start of the member's slot table of the ability's kind; places past its slots
    // (or without such a table) are empty slots numbered 0.
    static std::vector<Slot> Slots(const OwnedCharacter& member, const AbilityRecord& target,
                                   std::size_t count);
};

}  // namespace game
