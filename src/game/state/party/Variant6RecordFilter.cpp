/*
 * Copies the entries that pass Variant6EntryPredicates into a new list and leaves the given list
 * as it is. The null test must come first, because the predicate takes a reference.
 */
#include "game/state/party/Variant6RecordFilter.h"

#include <algorithm>
#include <iterator>

#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/Variant6EntryPredicates.h"

namespace game {

Variant6RecordFilter::Entries Variant6RecordFilter::Filter(const Entries& entries) const {
    Entries kept;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept), [](const auto& entry) {
        return entry != nullptr && Variant6EntryPredicates::IsCompleteEntry(*entry);
    });
    return kept;
}

}  // namespace game
