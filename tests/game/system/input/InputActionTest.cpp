/*
 * Pins the two numberings of the input actions and the names that belong to them. Ids run from 0
 * to 14 and slots from 1 to 15, and a slot is the id plus one except in slots 11 to 14. Lookups by
 * id or slot throw when out of range, while an unknown name gives null. They return the same
 * shared objects, which is why addresses are compared.
 */
#include "game/system/input/InputAction.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"

namespace {

using game::ActionId;
using game::InputAction;

TEST(InputActionTest, NamesAreTheOptionsFileKeys) {
    // These names are keys of saved options files: a change here breaks every player's key bindings.
    const char* names[] = {"Decide", "Cancel",   "Option1",  "Option2",    "Up",
                           "Down",   "Left",     "Right",    "SubAction1", "SubAction2",
                           "PageUp", "PageDown", "Special1", "Special3",   "Special2"};
    for (int id = 0; id < game::kActionCount; ++id) {
        EXPECT_EQ(InputAction::FromId(id).name(), names[id]);
        EXPECT_EQ(InputAction::FromId(id).Id(), id);
        EXPECT_EQ(game::ActionIdName(static_cast<ActionId>(id)), names[id]);
        EXPECT_EQ(InputAction::FindByName(names[id]), &InputAction::FromId(id));
    }
    // Special3 has id 13 and Special2 id 14, so the numbers in the names do not follow the ids.
    EXPECT_EQ(&InputAction::FromId(ActionId::Special3), &InputAction::Special3);
    EXPECT_EQ(InputAction::FindByName("Confirm"), nullptr);
    EXPECT_THROW(InputAction::FromId(15), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(InputAction::FromId(-1), eng::ArgumentOutOfRangeException);
}

TEST(InputActionTest, SlotsFollowTheListOrder) {
    // Ids 12 and 13 (Special1, Special3) come ahead of 10 and 11 (PageUp, PageDown): slot 11 is id
    // 12 and slot 13 is id 10.
    const int idOfSlot[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 10, 11, 14};
    ASSERT_EQ(InputAction::All().size(), 15u);
    for (int slot = 1; slot <= 15; ++slot) {
        SCOPED_TRACE(slot);
        const InputAction& action = InputAction::FromSlot(slot);
        EXPECT_EQ(action.Id(), idOfSlot[slot - 1]);
        EXPECT_EQ(InputAction::All()[static_cast<std::size_t>(slot - 1)], &action);
        EXPECT_EQ(InputAction::ToSlot(action), slot);
    }
    EXPECT_EQ(&InputAction::FromSlot(11), &InputAction::Special1);
    EXPECT_EQ(&InputAction::FromSlot(13), &InputAction::PageUp);
    EXPECT_THROW(InputAction::FromSlot(0), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(InputAction::FromSlot(16), eng::ArgumentOutOfRangeException);
}

}  // namespace
