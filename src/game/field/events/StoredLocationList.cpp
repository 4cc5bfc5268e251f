/*
 * Reads a vector used as a stack from either end, throwing where no entry exists.
 */
#include "game/field/events/StoredLocationList.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace game {

const StoredLocation& StoredLocationList::GetAt(std::size_t n) const {
    if (n >= entries_.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("The stored location list has no entry {} (it holds {})", n, entries_.size()));
    // With three entries, n = 0 reads index 2 and n = 2 index 0; the check above keeps the
    // unsigned subtraction from wrapping.
    return entries_[entries_.size() - 1 - n];
}

const StoredLocation& StoredLocationList::GetOrigin() const {
    if (entries_.empty())
        throw eng::IndexOutOfRangeException("The stored location list is empty: it has no origin");
    return entries_.front();
}

void StoredLocationList::RemoveNewest() {
    if (!entries_.empty())
        entries_.pop_back();
}

}  // namespace game
