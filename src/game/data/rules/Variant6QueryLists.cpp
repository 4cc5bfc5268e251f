/*
 * Holds fixed id lists, some found by key and others returned by a method of their own. The keyed
 * lists are expanded from ranges once in the constructor and handed out by reference; the others
 * are built anew on each call.
 */
#include "game/data/rules/Variant6QueryLists.h"

#include <initializer_list>
#include <utility>

namespace game {

namespace {
using IdList = Variant6QueryLists::IdList;

// The ids of inclusive ranges, in range order.
IdList IdRanges(std::initializer_list<std::pair<std::int32_t, std::int32_t>> ranges) {
    // Both ends count, so {140, 163} gives 24 ids. Ranges are appended as they come, without
    // sorting or removing overlaps.
    IdList ids;
    for (const auto& [first, last] : ranges)
        for (std::int32_t id = first; id <= last; ++id)
            ids.push_back(id);
    return ids;
}
}  // namespace

// Key 12 is split into four ranges to leave out 855, 864 and 987, which makes 252 ids.
Variant6QueryLists::Variant6QueryLists()
    : keyed_{{8, IdRanges({{140, 163}})},
             {6, IdRanges({{132, 139}})},
             {3, IdRanges({{124, 131}})},
             {12, IdRanges({{800, 854}, {856, 863}, {865, 986}, {988, 1054}})}} {}

const IdList& Variant6QueryLists::GetKeyedList(std::int32_t key) const {
    // Static because the method returns a reference, which must not point to a local that is gone
    // after the call. A found list belongs to this object and lives only as long as it does.
    static const IdList kEmpty;
    const auto it = keyed_.find(key);
    return it != keyed_.end() ? it->second : kEmpty;
}

std::vector<std::int32_t> Variant6QueryLists::ListH() const {
    return {312, 335, 339, 356, 365, 370, 375, 391, 392, 393, 398, 408, 410};
}

std::vector<std::int32_t> Variant6QueryLists::ListB() const {
    return {204, 205, 376, 377, 554, 555};
}

std::vector<std::int32_t> Variant6QueryLists::ListE() const {
    return IdRanges({{31, 38}});
}

std::vector<std::int32_t> Variant6QueryLists::ListG() const {
    return {972};
}

std::vector<std::int32_t> Variant6QueryLists::ListI() const {
    return {216};
}

}  // namespace game
