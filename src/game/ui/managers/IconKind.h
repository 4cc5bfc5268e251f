#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The kinds of thing an icon stands for; a kind's name is its key in the asset-name table's kind sprites.
enum class IconKind : std::int32_t {
    Weapon = 0,
    Shield = 1,
    Helmet = 2,
    Armour = 3,
    Accessory = 4,
    Item = 5,
    Ability = 6,
    KeyItem = 7,
};

// The member's name ("Weapon"); empty for a value that is no member.
std::string_view IconKindName(IconKind kind);

}  // namespace game
