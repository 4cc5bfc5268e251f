#pragma once

#include <algorithm>
#include <cstdint>

namespace game {

// The two-list test the field's tone rules share: the id is in the first list, or, for kind 9, in the first
// or the second. Any container of ids serves (a list, a set).
template <class First, class Second>
bool IsInKindIdLists(std::int32_t kind, std::int32_t id, const First& first, const Second& second) {
    if (std::find(first.begin(), first.end(), id) != first.end())
        return true;
    return kind == 9 && std::find(second.begin(), second.end(), id) != second.end();
}

}  // namespace game
