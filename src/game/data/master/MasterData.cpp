/*
 * Registers the master tables, checks that their files exist, requests their text and parses it
 * into records, driven by a load state that Update advances. Initialize must come first, then a
 * request for the tables while a table source is installed; after that the per-frame Update does
 * the remaining work. The table list owns the tables, while the id map and the missing list point
 * into it, so they are emptied together. A failure stores a message and ends in the failed state,
 * which also releases a waiting LoadRoutine.
 */
#include "game/data/master/MasterData.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "game/core/log/Log.h"
#include "game/data/master/BonusAbilityRecord.h"
#include "game/data/master/CommandLinkRecord.h"
#include "game/data/master/EquipCommandRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterTableCatalogue.h"
#include "game/data/master/MasterTableSource.h"

namespace game {

// The index exists from construction because GetGroupIndex dereferences it without a check, even
// before Initialize.
MasterData::MasterData() : groupIndex_(std::make_unique<RecordGroupIndex>()) {}
MasterData::~MasterData() = default;

void MasterData::OnDestroy() {
    DropTables();
    ClearInstance();
}

void MasterData::DropTables() {
    // The constant cache points into the tables.
    GameConstants::Clear();
    for (auto& table : tables_)
        table->Clear();
    tables_.clear();
    tablesById_.clear();
    idsByType_.clear();
    for (auto& request : requests_)
        request->Reset();
    requests_.clear();
    missing_.clear();
    if (groupIndex_)
        groupIndex_->Clear();
}

void MasterData::Initialize() {
    DropTables();
    loadState_ = kRegistered;
    loadError_.clear();
    RegisterTables();
    groupIndex_ = std::make_unique<RecordGroupIndex>();
}

void MasterData::RegisterTables() {
// Expands to one RegisterTable call per catalogue entry. The order here becomes the order of
// tables_, and so the order in which tables are requested and parsed.
#define KESTREL_REGISTER_TABLE(IdName, RecordClass, AssetName) \
    RegisterTable<RecordClass>(TableId::IdName, kGroup, AssetName);
    KESTREL_MASTER_TABLES(KESTREL_REGISTER_TABLE)
#undef KESTREL_REGISTER_TABLE
    // The command rules' link and equipment-command tables, after the catalogue's.
    RegisterTable<CommandLinkRecord>(kCommandLinkTable, kGroup, "command_link");
    RegisterTable<EquipCommandRecord>(kEquipCommandTable, kGroup, "equip_command");
    // Build variant 6's bonus ability sets.
    RegisterTable<BonusAbilityRecord>(kBonusAbilityTable, kGroup, "bonus_ability");
}

void MasterData::AddTable(std::unique_ptr<MasterTable> table) {
    const auto id = static_cast<std::int32_t>(table->id);
    // Both checks run before anything is inserted, so a rejected table leaves the maps and the
    // list as they were.
    if (tablesById_.contains(id))
        throw eng::ArgumentException(fmt::format("Master table id {} is registered twice", id));
    if (idsByType_.contains(table->recordType))
        throw eng::ArgumentException(fmt::format("The record class {} is registered for two master tables",
                                                 table->schema->className()));
    // The raw pointer is taken before the move below empties the unique_ptr. It stays valid
    // afterwards, since moving the owner or growing the vector does not move the table itself.
    tablesById_.emplace(id, table.get());
    idsByType_.emplace(table->recordType, table->id);
    tables_.push_back(std::move(table));
}

MasterTable* MasterData::FindTable(std::type_index type, const char* className) const {
    auto id = idsByType_.find(type);
    if (id == idsByType_.end())
        return nullptr;
    // The two maps are filled together in AddTable, so an id found by type is expected in
    // tablesById_; at() would throw if they ever disagreed.
    MasterTable* table = tablesById_.at(static_cast<std::int32_t>(id->second));
    if (table->recordType != type)
        throw eng::InvalidCastException(
            fmt::format("Master table {} does not hold {}", table->Describe(), className));
    return table;
}

const MasterTable* MasterData::GetTableById(TableId id) const {
    auto it = tablesById_.find(static_cast<std::int32_t>(id));
    return it == tablesById_.end() ? nullptr : it->second;
}

std::size_t MasterData::RecordCount() const {
    std::size_t count = 0;
    // Tables that are not parsed yet, or whose file is missing, have null records and add nothing.
    for (const auto& table : tables_)
        if (table->records)
            count += table->records->size();
    return count;
}

eng::Routine MasterData::LoadRoutine() {
    // The routine may run on another component: stop waiting when this manager goes away.
    const eng::Ref<MasterData> self(this);
    RequestAllTables();
    co_yield nullptr;
    // The state changes in Update, not here, so this manager has to keep being updated for the
    // wait to end. Testing for kFailed as well lets the routine finish after an error; callers
    // must then check which of the two states was reached.
    while (self && self->loadState_ != kLoaded && self->loadState_ != kFailed)
        co_yield nullptr;
}

void MasterData::RequestAllTables() {
    if (loadState_ == 0 || tables_.empty())
        throw eng::InvalidOperationException(
            "MasterData: RequestAllTables before Initialize registered the tables");
    MasterTableSource* source = MasterTableSource::Installed();
    if (source == nullptr)
        throw eng::InvalidOperationException(
            "MasterData: no table source to load from (the asset loader has not started)");
    // CheckFiles has already set kFailed and the error text when it answers false, so no request
    // is started.
    if (!CheckFiles(*source))
        return;
    for (const auto& table : tables_)
        if (!IsMissing(*table))
            requests_.push_back(source->Request(table->group, table->name));
    loadState_ = kRequested;
    // Every file missing: nothing to wait for.
    if (requests_.empty())
        loadState_ = kAssetsPresent;
}

bool MasterData::CheckFiles(MasterTableSource& source) {
    missing_.clear();
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    // Without an engine there is no asset store to check against, so no table is marked missing
    // and all of them are requested.
    if (engine == nullptr)
        return true;
    const eng::AssetStore& store = engine->assets();
    const std::string dataFolder = store.root().string();
    std::vector<std::string> files;
    // Missing folders in the order met, with the number of tables each would hold.
    std::vector<std::pair<std::string, std::size_t>> folders;
    for (const auto& table : tables_) {
        const std::string address = source.Address(table->group, table->name);
        // A table with an empty address is not counted as missing either, so it is still
        // requested.
        if (address.empty() || store.Exists(address))
            continue;
        // missing_ and files grow in step: entry i of one belongs to entry i of the other, which
        // the warning loop at the end relies on.
        missing_.push_back(table.get());
        // The extension is added for the message only: an address 'tables/item' is reported as
        // 'tables/item.csv'.
        files.push_back(std::filesystem::path(address).has_extension() ? address : address + ".csv");
        const std::string folder = std::filesystem::path(address).parent_path().generic_string();
        std::error_code error;
        // A file directly in the root, or one whose folder exists, is only a missing file. The
        // error_code overload returns false instead of throwing, so a folder that cannot be
        // examined counts as missing.
        if (folder.empty() || std::filesystem::is_directory(store.root() / folder, error))
            continue;
        auto it =
            std::find_if(folders.begin(), folders.end(), [&](const auto& f) { return f.first == folder; });
        // With three tables in one absent folder, the first adds the folder with a count of 1 and
        // the next two raise it to 3.
        if (it == folders.end())
            folders.emplace_back(folder, 1);
        else
            ++it->second;
    }
    if (!folders.empty()) {
        // One error for the folder rather than a warning per table: the data folder is not a game's.
        const auto& [folder, count] = folders.front();
        loadError_ = fmt::format(
            "the folder '{}/' is missing from the data folder '{}' ({} master tables are "
            "read from it)",
            folder, dataFolder, count);
        missing_.clear();
        loadState_ = kFailed;
        Log::Instance().Write(LogLevel::General, "Master data failed to load: " + loadError_);
        return false;
    }
    for (std::size_t i = 0; i < missing_.size(); ++i)
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("Master data: {} has no records: '{}' is missing from the data folder '{}'",
                        missing_[i]->Describe(), files[i], dataFolder));
    return true;
}

bool MasterData::IsMissing(const MasterTable& table) const {
    // Compares addresses, so the argument must be the registered table itself and not a copy.
    return std::find(missing_.begin(), missing_.end(), &table) != missing_.end();
}

void MasterData::Update() {
    // One step per call: the Update that finds all requests finished only moves to kAssetsPresent,
    // and the next one parses. The remaining states need no work, so calls before a request or
    // after the end do nothing.
    switch (loadState_) {
        case kRequested:
            CheckRequests();
            break;
        case kAssetsPresent:
            ParseAllTables();
            break;
        default:
            break;
    }
}

void MasterData::CheckRequests() {
    if (requests_.empty())
        return;
    for (const auto& request : requests_)
        if (!request->IsFinished())
            return;
    loadState_ = kAssetsPresent;
}

MasterTableSource& MasterData::RequireSource() {
    MasterTableSource* source = MasterTableSource::Installed();
    if (source == nullptr)
        throw eng::InvalidOperationException("MasterData: the table source went away during the load");
    return *source;
}

// Fills one table's records from its text and releases the text on both the normal and the
// throwing path. Exceptions pass on to ParseAllTables, which turns them into a failed load.
void MasterData::LoadTable(MasterTable& table) {
    // Warned about when the load was requested; it keeps no records.
    if (IsMissing(table))
        return;
    MasterTableSource& source = RequireSource();
    try {
        eng::TextAsset* asset = source.Text(table.group, table.name);
        if (eng::Alive(asset))
            table.records = table.parse(asset->text(), table.Describe());
    } catch (...) {
        source.Release(table.group, table.name);
        throw;
    }
    // The text is not needed once its records exist.
    source.Release(table.group, table.name);
}

void MasterData::ParseAllTables() {
    for (const auto& table : tables_) {
        try {
            LoadTable(*table);
        } catch (const std::exception& e) {
            // FailLoad sets the final state and empties the requests, so the steps below, which
            // would end in kLoaded, must be skipped.
            FailLoad(*table, e);
            return;
        }
    }
    for (const auto& request : requests_)
        request->Reset();
    // Runs after the loop because the index is built from the content records, which must be
    // parsed by then.
    BuildIndexes();
    requests_.clear();
    // Constants read before now were answered as missing; the cache is built from the loaded tables.
    GameConstants::Clear();
    // Set last, so IsLoaded does not answer true until the index is built and the old constant
    // lookup is gone.
    loadState_ = kLoaded;
}

void MasterData::FailLoad(const MasterTable& table, const std::exception& error) {
    const std::string where = table.Describe();
    const std::string what = error.what();
    // The parser is given the table's description as its source name, so its message may already
    // begin with it; the test avoids naming the table twice.
    loadError_ = what.starts_with(where) ? what : where + ": " + what;
    Log::Instance().Write(LogLevel::General, "Master data failed to load: " + loadError_);
    // Release every text asset still held: the load ends here.
    MasterTableSource* source = MasterTableSource::Installed();
    for (const auto& other : tables_) {
        // Losing the source can itself be the reason for the failure, so its absence is tolerated
        // here instead of going through RequireSource, which would throw again.
        if (source == nullptr)
            break;
        try {
            source->Release(other->group, other->name);
        } catch (const std::exception&) {
            // A name the registry does not know was never loaded.
        }
    }
    for (const auto& request : requests_)
        request->Reset();
    requests_.clear();
    loadState_ = kFailed;
}

void MasterData::BuildIndexes() {
    // GetAll answers null when the content table's file was missing, and that null is passed on to
    // Build.
    if (groupIndex_)
        groupIndex_->Build(GetAll<ContentRecord>());
}

}  // namespace game
