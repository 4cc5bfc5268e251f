#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/json/JsonMapping.h"
#include "game/data/master/IdPairRecord.h"

namespace game {

// What the save keeps of a pair slot table: the table's kind and its slots as one JSON text (a
// JsonDictionary from slot key to the JSON of each pair's IdPairRecordData, the empty text for an empty
// slot). The field names are keys of the save format.
struct PairSlotTableData {
    std::int32_t Key = 0;
    std::string SlotsJson;

    std::int32_t GetIntA() const { return Key; }

    friend bool operator==(const PairSlotTableData&, const PairSlotTableData&) = default;
};

FIELDS(PairSlotTableData, Key, SlotsJson);

// A table of slots, each empty or holding a record pair. A character keeps one table per slot-table kind
// (kSlotTableKinds), each with one slot per slot key (kSlotKeys).
class PairSlotTable {
public:
    using Slots = std::map<std::int32_t, std::shared_ptr<IdPairRecord>>;

    // The kinds of slot tables a character has and the keys of a table's slots. The numbers are stored in
    // saves; keep them.
    static constexpr std::array<std::int32_t, 8> kSlotTableKinds{1, 2, 3, 4, 5, 6, 7, 8};
    static constexpr std::array<std::int32_t, 3> kSlotKeys{1, 2, 3};

    // Every slot key with an empty slot; kind 0.
    PairSlotTable();
    // The same keys, each slot holding a copy of the pair or empty; the kind copied, the saved text not.
    PairSlotTable(const PairSlotTable& other);
    PairSlotTable& operator=(const PairSlotTable&) = delete;

    std::int32_t GetKey() const { return data_.Key; }
    void SetKey(std::int32_t value) { data_.Key = value; }
    const Slots& GetSlots() const { return slots_; }
    void SetSlots(Slots slots) { slots_ = std::move(slots); }
    const PairSlotTableData& GetData() const { return data_; }

    // The slot's pair; null for an empty slot or a key the table does not have.
    std::shared_ptr<IdPairRecord> Get(std::int32_t slot) const;
    // Stores the pair (or null) in an existing slot; a key the table does not have is ignored.
    void Set(std::int32_t slot, std::shared_ptr<IdPairRecord> pair);
    // Whether every slot is empty (true for a table without slots).
    bool IsEmpty() const;

    // Rebuilds the slots from saved data and keeps the data as its own. Each saved pair comes back with its
    // two records looked up by id (IdPairRecord::FindFirstRecord, FindSecondRecord) and the value 0; a saved
    // key the table does not have is added. A SlotsJson that is not such a dictionary throws.
    void Load(PairSlotTableData data);
    // Writes the slots into SlotsJson and answers the data record's JSON.
    std::string ToJson();

    std::int32_t GetIntA() const { return data_.GetIntA(); }

private:
    Slots slots_;
    PairSlotTableData data_;
};

}  // namespace game
