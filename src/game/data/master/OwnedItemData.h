#pragma once

#include <cstdint>

#include "engine/json/JsonMapping.h"

namespace game {

// What the save keeps of an owned item: the id of its item record (a ContentRecord; 0 for none) and how
// many the player owns. The field names are keys of the save format.
struct OwnedItemData {
    std::int32_t ItemId = 0;
    std::int32_t Count = 0;

    // The record's integers in declaration order.
    std::int32_t GetIntA() const { return ItemId; }
    std::int32_t GetIntB() const { return Count; }

    friend bool operator==(const OwnedItemData&, const OwnedItemData&) = default;
};

FIELDS(OwnedItemData, ItemId, Count);

}  // namespace game
