/*
 * Answers two values per id from one constant table, ValueA from the first value column and ValueB
 * from the second, so id 207 gives 5 and 45.
 */
#include "game/data/rules/Variant6IdValueTables.h"

#include <array>

namespace game {

namespace {

struct IdValueRow {
    std::int32_t id;
    std::int32_t first;
    std::int32_t second;
};

constexpr std::array<IdValueRow, 9> kIdValueRows{{
    {207, 5, 45},
    {208, 5, 46},
    {209, 5, 47},
    {212, 1, 75},
    {214, 1, 60},
    {215, 5, 77},
    {242, 1, 75},
    {267, 1, 75},
    {293, 5, 58},
}};

// Scans in row order and returns the first match, so ids should stay unique. The pointer refers to
// the constant table and stays valid; null means an unknown id, which both callers turn into 0.
const IdValueRow* FindIdValueRow(std::int32_t id) {
    for (const IdValueRow& row : kIdValueRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

}  // namespace

std::int32_t Variant6IdValueTables::ValueA(std::int32_t id) const {
    const IdValueRow* row = FindIdValueRow(id);
    return row != nullptr ? row->first : 0;
}

std::int32_t Variant6IdValueTables::ValueB(std::int32_t id) const {
    const IdValueRow* row = FindIdValueRow(id);
    return row != nullptr ? row->second : 0;
}

}  // namespace game
