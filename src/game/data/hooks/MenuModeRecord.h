#pragma once

#include <cstdint>

namespace eng {
class Component;
}  // namespace eng

namespace game {

// The record a menu input controller's owner has under its cursor, as its mode provider reads it: the
// record's kind and its view component (null when it holds none). Plain data the owner fills.
struct MenuModeRecord {
    std::int32_t kind = 0;
    eng::Component* view = nullptr;
};

}  // namespace game
