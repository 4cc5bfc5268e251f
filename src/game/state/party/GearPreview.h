#pragma once

#include <cstdint>
#include <optional>

namespace game {

class ContentRecord;
class OwnedCharacter;

// What the shops' member rows show for a weapon (kind 2) or armour (kind 3) article: whether the member may
// use it, whether it would raise or lower the compared parameter (attack for a weapon, defence for armour),
// and whether the member wears it already. The comparison tries the article, one slot it fits at a time,
// on a copy of the member (the member is never changed): a higher value is the up mark and ends the search,
// a lower one the down mark, an equal value or an empty slot no mark, so the last slot tried decides unless
// one was better. An ability article compares nothing. Main thread only.
class GearPreview {
public:
    enum class Mark : std::int8_t {
        kUnchanged,  // nothing was compared (no slot to try): the marks stay as they are
        kNone,
        kUp,
        kDown,
    };
    struct Result {
        bool usable = false;
        Mark mark = Mark::kUnchanged;
        bool equipped = false;
    };

    GearPreview() = delete;

    // The goods record a member preview shows for the id, or null when the id has none: an item (kind 1)
    // whose effect set teaches (effect kind 47) shows as the first ability article (kind 4, in table order)
    // of the ability it teaches, and `itemId` becomes that article's id; with no such article, the item
    // itself.
    static const ContentRecord* ShownRecord(std::int32_t& itemId);

    // None when the member's permission record (`groupId`) or the slot-group record (`slotSetId`) is
    // missing. A member whose kind may not use it (and whom the equip rule hook does not let) is not usable
    // and compares nothing.
    static std::optional<Result> Preview(const OwnedCharacter& member, std::int32_t itemId,
                                         std::int32_t groupId, std::int32_t slotSetId, bool weapon);
    // An ability article (kind 4): whether the member's kind may learn it and the held mark of the
    // equipment rules (EquipRules::HasKind4Mark); none when the permission record (`groupId`) is missing.
    static std::optional<Result> PreviewAbility(const OwnedCharacter& member, std::int32_t itemId,
                                                std::int32_t groupId);
};

}  // namespace game
