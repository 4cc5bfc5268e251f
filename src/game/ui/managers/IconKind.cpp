/*
 * Turns an icon kind into its name by array position, so the array must keep the enum's order.
 */
#include "game/ui/managers/IconKind.h"

#include <array>

namespace game {

std::string_view IconKindName(IconKind kind) {
    static constexpr std::array<std::string_view, 8> kIconKindNames{
        "Weapon", "Shield", "Helmet", "Armour", "Accessory", "Item", "Ability", "KeyItem"};
    // A negative kind becomes a huge unsigned index, so one upper-bound test rejects it too.
    const auto index = static_cast<std::size_t>(kind);
    return index < kIconKindNames.size() ? kIconKindNames[index] : std::string_view{};
}

}  // namespace game
