/*
 * Builds the keys once, padding the number to two digits (1 gives name_set.01), and searches them
 * linearly for an exact match.
 */
#include "game/state/party/NameSetTable.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {

NameSetTable::NameSetTable() {
    for (int i = 1; i <= kCount; ++i)
        texts_.push_back(fmt::format("name_set.{:02}", i));
}

bool NameSetTable::Contains(const std::string& text) const {
    return std::find(texts_.begin(), texts_.end(), text) != texts_.end();
}

}  // namespace game
