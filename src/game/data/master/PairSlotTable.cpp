/*
 * Keeps id pairs in numbered slots, where null means an empty slot, and converts them to and from
 * the save's JSON. The JSON is nested: each pair becomes a text of its own, and the map of those
 * texts is stored as one text inside the saved data.
 */
#include "game/data/master/PairSlotTable.h"

#include <algorithm>

#include "game/core/JsonDictionary.h"

namespace game {

PairSlotTable::PairSlotTable() {
    for (std::int32_t key : kSlotKeys)
        slots_[key] = nullptr;
}

// Pairs are cloned, so changing one in the copy leaves the original alone. Of the saved data only
// the key is taken, since ToJson rebuilds the slot text.
PairSlotTable::PairSlotTable(const PairSlotTable& other) {
    for (const auto& [key, pair] : other.slots_)
        slots_[key] = pair == nullptr ? nullptr : std::make_shared<IdPairRecord>(*pair);
    data_.Key = other.data_.Key;
}

std::shared_ptr<IdPairRecord> PairSlotTable::Get(std::int32_t slot) const {
    const auto it = slots_.find(slot);
    return it == slots_.end() ? nullptr : it->second;
}

void PairSlotTable::Set(std::int32_t slot, std::shared_ptr<IdPairRecord> pair) {
    const auto it = slots_.find(slot);
    // A slot number that is not in the map is ignored, so no slot is added here.
    if (it != slots_.end())
        it->second = std::move(pair);
}

bool PairSlotTable::IsEmpty() const {
    return std::all_of(slots_.begin(), slots_.end(),
                       [](const auto& entry) { return entry.second == nullptr; });
}

void PairSlotTable::Load(PairSlotTableData data) {
    for (const auto& [slot, text] : JsonDictionary<std::int32_t, std::string>::FromText(data.SlotsJson)) {
        const auto saved = eng::Json::FromJson<IdPairRecordData>(text);
        slots_[slot] =
            saved ? std::make_shared<IdPairRecord>(IdPairRecord::FindFirstRecord(saved->FirstId),
                                                   IdPairRecord::FindSecondRecord(saved->SecondId), 0)
                  : nullptr;
    }
    // Moved last, because the loop above reads its slot text.
    data_ = std::move(data);
}

std::string PairSlotTable::ToJson() {
    std::map<std::int32_t, std::string> texts;
    for (const auto& [slot, pair] : slots_)
        texts[slot] = pair == nullptr ? std::string() : pair->ToJson();
    data_.SlotsJson = JsonDictionary<std::int32_t, std::string>::ToText(texts);
    return eng::Json::ToJson(data_);
}

}  // namespace game
