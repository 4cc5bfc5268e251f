#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Coroutine.h"
#include "engine/core/Errors.h"
#include "game/core/MonoSingleton.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/MasterTable.h"
#include "game/data/master/RecordGroupIndex.h"
#include "game/data/master/TableId.h"

namespace game {

class MasterTableLoad;
class MasterTableSource;

// The game's read-only master tables. Initialize registers the 96 tables; LoadRoutine has the table source
// (the asset loader, see MasterTableSource) bring in every table's text asset, and the per-frame Update
// parses them all in one frame once every asset is in. From then on records are read by record class and id
// (Get) or as a whole table in file order (GetAll). A table that fails to parse ends the load with one error
// naming the table, the line and the problem (HasFailed, LoadError): the load never waits for ever. A table
// whose file the data folder lacks keeps no records, with a warning naming the file; a folder of tables that
// the data folder lacks as a whole fails the load, naming the folder. Main thread only.
class MasterData : public MonoSingleton<MasterData> {
public:
    // The asset group that holds every table's text asset.
    static constexpr const char* kGroup = "master";

    // Load states.
    static constexpr std::int32_t kRegistered = 1;     // tables registered, nothing loaded
    static constexpr std::int32_t kRequested = 2;      // text assets requested
    static constexpr std::int32_t kAssetsPresent = 3;  // every request finished; parsing on the next Update
    static constexpr std::int32_t kLoaded = 4;         // every table parsed; lookups are valid
    static constexpr std::int32_t kFailed = 5;         // a table failed; LoadError says which and why

    MasterData();
    ~MasterData() override;

    void OnDestroy() override;
    void Update() override;

    // Starts over: drops every table, registers all of them again, state kRegistered.
    void Initialize();
    // The catalogue: every table in id order.
    void RegisterTables();
    // Registers record class C under the id; ArgumentException when the id or the class is registered
    // already.
    template <class C>
    void RegisterTable(TableId id, std::string group, std::string name) {
        AddTable(std::make_unique<MasterTable>(id, std::type_index(typeid(C)), C::Columns(), std::move(group),
                                               std::move(name), &ParseAs<C>));
    }

    // The table of record class C; null when C was never registered.
    template <class C>
    MasterTable* GetTable() const {
        return FindTable(std::type_index(typeid(C)), C::kLayout.className);
    }
    // Null for an id no table has (13 among them).
    const MasterTable* GetTableById(TableId id) const;
    // In registration order.
    const std::vector<std::unique_ptr<MasterTable>>& Tables() const { return tables_; }

    // Requests every table, then waits (a frame at a time) until the tables are loaded or the load failed.
    eng::Routine LoadRoutine();
    // Starts one text-asset load per table through the installed table source; state kRequested. A table
    // whose file is missing is not requested: it is warned about and keeps no records; when the folder of
    // such a table is missing the load fails at once. InvalidOperationException before Initialize or with
    // no table source installed.
    void RequestAllTables();
    // The kRequested step of Update: kAssetsPresent once every request has finished.
    void CheckRequests();
    // Parses every table from its text asset and releases the assets; kLoaded, or kFailed at the first table
    // that cannot be loaded (the tables before it keep their records).
    void ParseAllTables();
    void BuildIndexes();

    bool IsLoaded() const { return loadState_ == kLoaded; }
    bool HasFailed() const { return loadState_ == kFailed; }
    std::int32_t LoadState() const { return loadState_; }
    // Empty unless the load failed.
    const std::string& LoadError() const { return loadError_; }

    // Registered tables, and records across the tables that have loaded.
    std::size_t TableCount() const { return tables_.size(); }
    std::size_t RecordCount() const;

    // C's records in file order; null before C's table has loaded. KeyNotFoundException when C is not the
    // record class of a registered table.
    template <class C>
    const RecordDictionary<C>* GetAll() const {
        const MasterTable* table = GetTable<C>();
        if (table == nullptr)
            throw eng::KeyNotFoundException(
                fmt::format("{} is not the record class of a registered master table", C::kLayout.className));
        return static_cast<const RecordDictionary<C>*>(table->records.get());
    }

    // The record of C with the id; null when there is none or C's table has not loaded. Throws as GetAll.
    template <class C>
    const C* Get(std::int32_t id) const {
        const RecordDictionary<C>* records = GetAll<C>();
        return records == nullptr ? nullptr : records->Find(id);
    }

    // The record of C with the id from the master data instance; DataNotFoundException naming C and the id
    // when there is none.
    template <class C>
    static const C& GetRequired(std::int32_t id) {
        const eng::Ref<MasterData>& instance = Instance();
        const C* record = instance->template Get<C>(id);
        if (record == nullptr)
            throw DataNotFoundException(fmt::format("{} has no record with id {}", C::kLayout.className, id));
        return *record;
    }
    // The selector's answer for the required record.
    template <class C, class Selector>
    static auto GetRequired(std::int32_t id, Selector&& selector) {
        return selector(GetRequired<C>(id));
    }

    // The content-record index (built once the tables have loaded).
    const RecordGroupIndex& GetGroupIndex() const { return *groupIndex_; }

private:
    template <class C>
    static std::unique_ptr<RecordDictionaryBase> ParseAs(std::string_view text, std::string_view source) {
        return MasterRecord::Parse<C>(text, source);
    }

    void AddTable(std::unique_ptr<MasterTable> table);
    MasterTable* FindTable(std::type_index type, const char* className) const;
    static MasterTableSource& RequireSource();
    void LoadTable(MasterTable& table);
    void FailLoad(const MasterTable& table, const std::exception& error);
    // Finds the tables whose files are missing; answers false after failing the load for a missing folder.
    bool CheckFiles(MasterTableSource& source);
    bool IsMissing(const MasterTable& table) const;
    void DropTables();

    std::vector<std::unique_ptr<MasterTable>> tables_;
    std::unordered_map<std::int32_t, MasterTable*> tablesById_;
    std::unordered_map<std::type_index, TableId> idsByType_;
    std::int32_t loadState_ = 0;
    std::vector<std::shared_ptr<MasterTableLoad>> requests_;
    // The tables whose files the data folder does not have, this load.
    std::vector<const MasterTable*> missing_;
    std::unique_ptr<RecordGroupIndex> groupIndex_;
    std::string loadError_;
};

}  // namespace game
