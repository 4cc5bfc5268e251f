#pragma once

#include <cstdint>
#include <vector>

#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"

namespace game {

// Record look-ups for run-time objects rebuilt from saved ids, which must not fail because master data is
// missing: none while there is no master data instance, while C's table is not registered or not loaded,
// and for an id no record has.
class RecordLookup {
public:
    RecordLookup() = delete;

    template <class C>
    static const C* Find(std::int32_t id) {
        if (!MasterData::HasInstance())
            return nullptr;
        const eng::Ref<MasterData>& data = MasterData::Instance();
        if (data->GetTable<C>() == nullptr)
            return nullptr;
        return data->Get<C>(id);
    }
    // C's records in table order; null under the same conditions.
    template <class C>
    static const RecordDictionary<C>* All() {
        if (!MasterData::HasInstance())
            return nullptr;
        const eng::Ref<MasterData>& data = MasterData::Instance();
        if (data->GetTable<C>() == nullptr)
            return nullptr;
        return data->GetAll<C>();
    }
    // C's records in table order; none under the same conditions.
    template <class C>
    static std::vector<const C*> Records() {
        std::vector<const C*> rows;
        if (const RecordDictionary<C>* records = All<C>())
            for (const C& record : *records)
                rows.push_back(&record);
        return rows;
    }
    // The same as master records (for tables given by role).
    template <class C>
    static std::vector<const MasterRecord*> Rows() {
        const std::vector<const C*> records = Records<C>();
        return {records.begin(), records.end()};
    }
};

}  // namespace game
