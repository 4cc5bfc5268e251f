#pragma once

#include <any>
#include <string>
#include <utility>

namespace game {

// A reference under a name (the empty name by default).
struct NamedValue {
    std::string name;
    std::any value;

    NamedValue() = default;
    NamedValue(std::string valueName, std::any held) : name(std::move(valueName)), value(std::move(held)) {}
};

}  // namespace game
