/*
 * Keeps two orderings of the same fifteen actions, one for slots and name searches and one for
 * ids, and converts between ids, names, slots and action handles. Lookups by id or slot throw on a
 * bad value, while the name lookups answer null or an empty name.
 */
#include "game/system/input/InputAction.h"

#include <string>

#include "engine/core/Errors.h"

namespace game {

namespace {

// Position here is the slot number less one, so reordering would renumber the slots. Slot 11 is
// Special1, whose id is 12.
constexpr const InputAction* kList[] = {
    &InputAction::Decide,     &InputAction::Cancel,     &InputAction::Option1,  &InputAction::Option2,
    &InputAction::Up,         &InputAction::Down,       &InputAction::Left,     &InputAction::Right,
    &InputAction::SubAction1, &InputAction::SubAction2, &InputAction::Special1, &InputAction::Special3,
    &InputAction::PageUp,     &InputAction::PageDown,   &InputAction::Special2,
};

// Indexed directly by id, so each entry must stand at the position of its id: PageUp at 10,
// Special1 at 12.
constexpr const InputAction* kById[] = {
    &InputAction::Decide,     &InputAction::Cancel,     &InputAction::Option1,  &InputAction::Option2,
    &InputAction::Up,         &InputAction::Down,       &InputAction::Left,     &InputAction::Right,
    &InputAction::SubAction1, &InputAction::SubAction2, &InputAction::PageUp,   &InputAction::PageDown,
    &InputAction::Special1,   &InputAction::Special3,   &InputAction::Special2,
};

// Checks the lengths only; two swapped entries would still compile.
static_assert(std::size(kList) == kActionCount && std::size(kById) == kActionCount);

}  // namespace

std::string_view ActionIdName(ActionId id) {
    const auto value = static_cast<std::int32_t>(id);
    return value >= 0 && value < kActionCount ? kById[value]->name() : std::string_view{};
}

std::span<const InputAction* const> InputAction::All() {
    return kList;
}

const InputAction& InputAction::FromId(ActionId id) {
    return FromId(static_cast<std::int32_t>(id));
}

const InputAction& InputAction::FromId(std::int32_t id) {
    if (id < 0 || id >= kActionCount)
        throw eng::ArgumentOutOfRangeException("No input action has id " + std::to_string(id));
    return *kById[id];
}

const InputAction* InputAction::FindByName(std::string_view name) {
    // The match is exact, including case.
    for (const InputAction* a : kList)
        if (a->name() == name)
            return a;
    return nullptr;
}

const InputAction& InputAction::FromSlot(int slot) {
    if (slot < 1 || slot > kActionCount)
        throw eng::ArgumentOutOfRangeException("Input action slot " + std::to_string(slot) +
                                               " is outside 1 to 15");
    return *kList[slot - 1];
}

int InputAction::ToSlot(const InputAction& action) {
    // The inverse of FromSlot: PageUp is at index 12, so its slot is 13.
    for (int i = 0; i < kActionCount; ++i)
        if (*kList[i] == action)
            return i + 1;
    throw eng::ArgumentException("Input action '" + std::string(action.name()) +
                                 "' is not in the action list");
}

}  // namespace game
