/*
 * Answers id sets and rule texts by scanning or searching the master tables on every call, with
 * nothing cached. Both questions go through one table lookup that gives null while there is no
 * master data.
 */
#include "game/data/rules/RuleDataTables.h"

#include "game/data/master/MasterData.h"

namespace game {

namespace {

template <class C>
const RecordDictionary<C>* RuleDataTablesTable() {
    // Asked first so that Instance() is not touched before master data exists; both callers turn
    // the null into an empty answer.
    if (!MasterData::HasInstance())
        return nullptr;
    return MasterData::Instance()->GetAll<C>();
}

}  // namespace

RuleDataTables::IdList RuleDataTables::GetIdSet(std::int32_t set) {
    IdList ids;
    if (const RecordDictionary<IdSetRecord>* records = RuleDataTablesTable<IdSetRecord>())
        for (const IdSetRecord& record : *records)
            if (record.GetInt(1) == set)
                ids.push_back(record.GetInt(2));
    return ids;
}

std::string RuleDataTables::GetText(std::int32_t number) {
    const RecordDictionary<RuleTextRecord>* records = RuleDataTablesTable<RuleTextRecord>();
    if (records == nullptr)
        return {};
    const RuleTextRecord* record = records->Find(number);
    return record == nullptr ? std::string{} : record->GetString(0);
}

}  // namespace game
