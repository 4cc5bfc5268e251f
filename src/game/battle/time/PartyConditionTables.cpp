/*
 * Turns the text of a JSON data file into checked tables and keeps one current copy for all
 * callers. The first call of Current loads the file through the engine's asset store, Read
 * validates it, and the result stays in a single slot until SetCurrent or a static reset replaces
 * it. Read reports bad data by throwing, while the loading path turns such errors into a logged
 * warning and empty tables, so a battle can go on without the file.
 */
#include "game/battle/time/PartyConditionTables.h"

#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/json/JsonMapping.h"
#include "game/core/log/Log.h"

namespace game::party_condition_file {

struct ProgressSetData {
    std::int32_t Progress = 0;
    std::int32_t Set = 0;
};
// The file's form, as the JSON mapping reads it.
struct PartyConditionsFile {
    std::vector<std::int32_t> ClearedSets;
    std::vector<ProgressSetData> ProgressSets;
};

FIELDS(ProgressSetData, Progress, Set);
FIELDS(PartyConditionsFile, ClearedSets, ProgressSets);

}  // namespace game::party_condition_file

namespace game {

namespace {

// The optional separates "not read yet" from "read, but empty". The reset returns it to the first
// state, after which the next Current reads the file again.
std::optional<PartyConditionTables>& Slot() {
    static std::optional<PartyConditionTables> tables;
    ENG_REGISTER_STATIC_RESET([] { tables.reset(); });
    return tables;
}

PartyConditionTables LoadFromDataFolder() {
    const char* address = PartyConditionTables::kDataAddress;
    // The engine is tested first because the tables can be asked for when none is running; that
    // case ends in the same warning as a missing file.
    eng::TextAsset* asset =
        eng::Engine::CurrentOrNull() != nullptr ? eng::Engine::Current().assets().LoadText(address) : nullptr;
    if (asset == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("'{}' is missing from the data folder; party members shed and are guarded by no "
                        "condition sets",
                        address));
        return {};
    }
    // The text is copied out before the release, because the asset must not be relied on once it
    // has been given back.
    const std::string text = asset->text();
    eng::Engine::Current().assets().Release(address);
    try {
        return PartyConditionTables::Read(text);
    } catch (const eng::Exception& error) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("'{}' does not read ({}); party members shed and are guarded by no condition sets",
                        address, error.what()));
        // Tables returned here keep `loaded` false, which tells them from a valid file whose lists
        // happen to be empty.
        return {};
    }
}

}  // namespace

const PartyConditionTables& PartyConditionTables::Current() {
    std::optional<PartyConditionTables>& tables = Slot();
    // A failed load fills the slot too, so the warning is written once and the file is not tried
    // again on every call.
    if (!tables)
        tables = LoadFromDataFolder();
    return *tables;
}

void PartyConditionTables::SetCurrent(PartyConditionTables tables) {
    // The assignment replaces the contents in place: a reference taken from Current earlier shows
    // the new tables, but iterators into the old lists are no longer valid.
    Slot() = std::move(tables);
}

PartyConditionTables PartyConditionTables::Read(std::string_view text) {
    using party_condition_file::PartyConditionsFile;
    std::optional<PartyConditionsFile> file;
    try {
        file = eng::Json::FromJson<PartyConditionsFile>(text);
    } catch (const eng::Exception& error) {
        throw eng::FormatException(fmt::format(
            "the party condition tables are not a JSON object of 'ClearedSets' and 'ProgressSets': {}",
            error.what()));
    }
    // The mapping can also return no value without throwing; this turns that outcome into the same
    // kind of error.
    if (!file)
        throw eng::FormatException(
            "the party condition tables are not a JSON object of 'ClearedSets' and "
            "'ProgressSets'");
    PartyConditionTables tables;
    tables.loaded = true;
    for (std::size_t i = 0; i < file->ClearedSets.size(); ++i) {
        // Messages count entries from 1: for the list 4, -2 the fault is reported as entry 2.
        if (file->ClearedSets[i] < 0)
            throw eng::FormatException(
                fmt::format("'ClearedSets' entry {} names the set {}, below 0", i + 1, file->ClearedSets[i]));
        tables.clearedSets.push_back(file->ClearedSets[i]);
    }
    for (std::size_t i = 0; i < file->ProgressSets.size(); ++i) {
        const auto& entry = file->ProgressSets[i];
        if (entry.Set < 0)
            throw eng::FormatException(
                fmt::format("'ProgressSets' entry {} (progress {}) names the set {}, below 0", i + 1,
                            entry.Progress, entry.Set));
        // emplace leaves an existing key alone and returns false, so a repeated progress value is
        // refused instead of one of its sets silently winning.
        if (!tables.progressSets.emplace(entry.Progress, entry.Set).second)
            throw eng::FormatException(fmt::format(
                "'ProgressSets' entry {} lists the progress {} a second time", i + 1, entry.Progress));
    }
    return tables;
}

std::int32_t PartyConditionTables::GetProgressSet(std::int32_t progress) const {
    // A missing value throws instead of returning 0, since 0 passes the check in Read and can be a
    // real set id.
    const auto found = progressSets.find(progress);
    if (found == progressSets.end())
        throw eng::NullReferenceException(
            fmt::format("the party condition tables ('{}') list no member set for the progress {}",
                        kDataAddress, progress));
    return found->second;
}

}  // namespace game
