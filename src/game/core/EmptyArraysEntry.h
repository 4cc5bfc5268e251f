#pragma once

#include <any>
#include <vector>

namespace game {

// An entry that starts with no reference, two empty arrays and its flag clear.
struct EmptyArraysEntry {
    std::any reference;
    std::vector<std::any> firstItems;
    std::vector<std::any> secondItems;
    bool flag = false;
};

}  // namespace game
