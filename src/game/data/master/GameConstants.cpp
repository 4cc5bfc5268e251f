/*
 * Answers constant reads by text key through a hash map built over the loaded constant records.
 * The integer getters go through Find, which builds the map on the first read after master data
 * has loaded and reuses it until it is cleared. The map holds plain pointers into the record
 * table, so it must be dropped before those records are destroyed.
 */
#include "game/data/master/GameConstants.h"

#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/MasterData.h"

namespace game {

namespace {

using ConstantTable = std::unordered_map<std::string, const GameConstantRecord*>;

// An empty optional means the lookup has not been built yet. A built table without entries is a
// different state: it is kept, so the warning about a table that did not load is not repeated on
// each read.
std::optional<ConstantTable>& Cache() {
    static std::optional<ConstantTable> cache;
    ENG_REGISTER_STATIC_RESET([] { cache.reset(); });
    return cache;
}

// The complete key lookup of the loaded constant table. A key listed twice keeps its first record (the
// table's first match) and is reported, rather than leaving every constant unreadable.
ConstantTable Build(const RecordDictionary<GameConstantRecord>* records) {
    ConstantTable table;
    if (records == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            "GameConstants: the constant table did not load; every constant reads as missing");
        return table;
    }
    table.reserve(records->size());
    for (const GameConstantRecord& record : *records) {
        // try_emplace leaves an existing entry alone. If ids 4 and 9 share a key, the pointer to 4
        // stays and it->second supplies that id for the warning.
        auto [it, added] = table.try_emplace(record.GetKey(), &record);
        if (!added)
            Log::Instance().WriteWarning(
                LogLevel::General,
                fmt::format("GameConstants: the key '{}' is listed twice (ids {} and {}); the "
                            "first is used",
                            record.GetKey(), it->second->GetId(), record.GetId()));
    }
    return table;
}

}  // namespace

const GameConstantRecord* GameConstants::Find(const std::string& key) {
    std::optional<ConstantTable>& cache = Cache();
    if (!cache) {
        if (!MasterData::HasInstance() || !MasterData::Instance()->IsLoaded()) {
            Log::Instance().WriteWarning(
                LogLevel::General,
                fmt::format("GameConstants: '{}' was read before master data had loaded; it reads as missing",
                            key));
            return nullptr;
        }
        cache = Build(MasterData::Instance()->GetAll<GameConstantRecord>());
    }
    auto it = cache->find(key);
    return it == cache->end() ? nullptr : it->second;
}

std::int32_t GameConstants::GetInt(const std::string& key) {
    const GameConstantRecord* record = Find(key);
    // A stored 0 and a missing key both answer 0; Find or Contains tells them apart.
    return record == nullptr ? 0 : record->GetValue();
}

std::int32_t GameConstants::GetInt2(const std::string& key) {
    const GameConstantRecord* record = Find(key);
    return record == nullptr ? 0 : record->GetValue2();
}

void GameConstants::Clear() {
    Cache().reset();
}

}  // namespace game
