/*
 * Scans the map-object table and counts the records whose script flag is on. The count and the
 * all-on check share one flag test, which turns a flat flag number into a variable kind and index
 * and refuses numbers outside the bank. A static store keeps the flags of the latest count and the
 * ids already logged; a count replaces the first and leaves the second alone, and a static reset
 * empties both.
 */
#include "game/state/field/FlagCounter.h"

#include <algorithm>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

struct FlagCounterStore {
    std::vector<std::int32_t> counted;
    // The records already logged for a flag outside the bank, so each is named once.
    std::set<std::int32_t> loggedIds;
};

FlagCounterStore& FlagCounterState() {
    static FlagCounterStore state;
    ENG_REGISTER_STATIC_RESET([] { FlagCounterState() = FlagCounterStore{}; });
    return state;
}

// Whether the record's flag is on. A flag outside the bank (from 1024 a later variable kind, below 0 a bad
// index) reads as off and is logged once per record.
bool FlagCounterIsOn(const Table3Record& record) {
    const std::int32_t flag = record.GetInt(FlagCounter::kFlagColumn);
    if (flag < 0 || flag >= FlagCounter::kFlagCount) {
        // The insert succeeds only for an id not seen before, so repeated counts over the same
        // table stay quiet until a static reset.
        if (FlagCounterState().loggedIds.insert(record.GetId()).second)
            eng::Debug::LogErrorFormat(
                "FlagCounter: map-object record {} names flag {}, outside the flags 0 to {}; it is not "
                "counted",
                record.GetId(), flag, FlagCounter::kFlagCount - 1);
        return false;
    }
    // The quarter is added to the first bank-B kind, so those four kinds must stay consecutive in
    // the enum. Flag 700 gives 700 / 256 = 2, the third kind, and index 700 % 256 = 188.
    const auto kind = static_cast<ScriptVariableKind>(static_cast<std::int32_t>(ScriptVariableKind::VFlagB0) +
                                                      flag / ScriptVariables::kQuarterBits);
    return ScriptVariables::Instance().Get(kind, flag % ScriptVariables::kQuarterBits) == 1;
}

}  // namespace

std::int32_t FlagCounter::CountKind1(bool allowDuplicates) {
    return Count(kKind1, allowDuplicates);
}

std::int32_t FlagCounter::CountKind2(bool allowDuplicates) {
    return Count(kKind2, allowDuplicates);
}

std::int32_t FlagCounter::Count(std::int32_t kind, bool allowDuplicates) {
    std::vector<std::int32_t>& counted = FlagCounterState().counted;
    // Cleared before the table lookup, so a count without master data also leaves an empty list
    // instead of the previous result.
    counted.clear();
    std::int32_t count = 0;
    const RecordDictionary<Table3Record>* records = RecordLookup::All<Table3Record>();
    if (records == nullptr)
        return 0;
    for (const Table3Record& record : *records) {
        if (record.GetInt(kKindColumn) != kind || record.GetInt(kEnabledColumn) == 0)
            continue;
        const std::int32_t flag = record.GetInt(FlagCounter::kFlagColumn);
        // The result list doubles as the set of flags seen. With two enabled records on flag 5,
        // the flag being on, the count is 1 without duplicates; with them it is 2 and the list
        // holds 5 twice.
        if (!allowDuplicates && std::find(counted.begin(), counted.end(), flag) != counted.end())
            continue;
        if (!FlagCounterIsOn(record))
            continue;
        ++count;
        counted.push_back(flag);
    }
    return count;
}

bool FlagCounter::AllFlagsOn(const std::vector<std::int32_t>& ids) {
    const RecordDictionary<Table3Record>* records = RecordLookup::All<Table3Record>();
    if (records == nullptr)
        return true;
    // The loop runs over the table, not over ids, so an id that has no record is ignored and
    // cannot make the result false.
    for (const Table3Record& record : *records)
        if (std::find(ids.begin(), ids.end(), record.GetId()) != ids.end() && !FlagCounterIsOn(record))
            return false;
    return true;
}

const std::vector<std::int32_t>& FlagCounter::CountedFlags() {
    return FlagCounterState().counted;
}

}  // namespace game
