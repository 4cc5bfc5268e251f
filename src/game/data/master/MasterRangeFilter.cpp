/*
 * Tests one master row against a held value and a range open below and closed above, passing the
 * record through a shared null check before a column is read.
 */
#include "game/data/master/MasterRangeFilter.h"

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"

namespace game {

namespace {

const MasterRecord& Require(const MasterRecord* record) {
    if (record == nullptr)
        throw eng::NullReferenceException("The master row filter was given no record");
    return *record;
}

}  // namespace

bool MasterRangeFilter::MatchesValue(const MasterRecord* record) const {
    return Require(record).GetInt04() == value;
}

bool MasterRangeFilter::AboveLower(const MasterRecord* record) const {
    // With lower 10 and upper 20, a column of 10 fails here and 11 passes.
    return lower < Require(record).GetInt02();
}

bool MasterRangeFilter::WithinUpper(const MasterRecord* record) const {
    return upper >= Require(record).GetInt02();
}

}  // namespace game
