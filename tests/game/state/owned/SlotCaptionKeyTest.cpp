/*
 * Checks that the caption key looked up by slot kind equals the one at the matching place of the
 * message key list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/MessageKeys.h"
#include "game/state/owned/EquipRules.h"

namespace {

// The slot kinds' caption keys come from places 47 to 52, the body's (kind 3) after the cloak's place.
TEST(SlotCaptionKey, EachSlotKindNamesItsCaptionAndOtherKindsNone) {
    struct Case {
        std::int32_t kind;
        std::int32_t place;
        const char* key;
    };
    // Kinds 3 and 4 cross over: kind 3 reads place 50 and kind 4 place 49, so adding 46 to the
    // kind would swap their captions.
    const Case cases[] = {{1, 47, "equip.slot.1"}, {2, 48, "equip.slot.2"}, {3, 50, "equip.slot.3"},
                          {4, 49, "equip.slot.4"}, {5, 51, "equip.slot.5"}, {6, 52, "equip.slot.6"}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::EquipRules::GetSlotTypeNameKey(c.kind), c.key) << "kind " << c.kind;
        EXPECT_EQ(game::MessageKeys::At(c.place), c.key) << "place " << c.place;
    }
    // 0 and 7 border the valid range of 1 to 6.
    for (std::int32_t kind : {0, 7, -1})
        EXPECT_EQ(game::EquipRules::GetSlotTypeNameKey(kind), "") << "kind " << kind;
}

}  // namespace
