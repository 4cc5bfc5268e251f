/*
 * Keeps the system record in memory and moves it to and from two stored files. Load fills record_
 * and goodText_ from whichever file reads and moves damaged ones aside; Save and SaveRecord both
 * go through Write, which stores goodText_ as the previous copy before the new JSON. stuckDamaged_
 * links the two sides: Load sets it when a damaged file cannot be moved, and Write then refuses.
 * Load or SetFromJson has to come before MergeFlags, since a new store's flag list is empty.
 */
#include "game/state/save/SystemDataStore.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/StoredFilePlace.h"
#include "game/state/save/StoredTextWait.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"

namespace game {

namespace {
// The registered reset destroys the store, so references from Instance end with it; the next
// Instance call builds one that must be loaded again.
std::unique_ptr<SystemDataStore>& SystemDataStoreSlot() {
    static std::unique_ptr<SystemDataStore> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}

std::span<const std::uint8_t> SystemDataStoreBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// What reading one of the two files found.
struct FileRead {
    // kMissing also covers a file with nothing after its byte-order mark: HoldsData answers false
    // at 3 bytes and true at 4.
    enum State { kMissing, kGood, kDamaged };
    State state = kMissing;
    std::optional<SystemRecord> record;
    // The JSON of a good file.
    std::string text;
    // Why a damaged file does not read.
    std::string problem;
};

// Sorts a read into one of the three states. A read that runs past the wait limit is none of them:
// its TimeoutException leaves Load before record_ or goodText_ has changed.
FileRead ReadFile(const char* name, const std::string& path) {
    auto task = SaveFileCodec::ReadFileAsync(name, SaveManager::GetSaveDirectory(),
                                             SystemDataStore::kFileSuffix, StoredFileSecrets::Password(),
                                             StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    FileRead read;
    read.text = WaitForStoredText(task, name);
    if (read.text.empty()) {
        // The read answers "" for a file it could not read or decode as for a missing one.
        if (StoredFilePlace::HoldsData(path)) {
            read.state = FileRead::kDamaged;
            read.problem = "the file cannot be read or decoded";
        }
        return read;
    }
    try {
        read.record = SystemRecord::FromJson(read.text);
    } catch (const std::exception& error) {
        read.problem = error.what();
    }
    if (!read.record && read.problem.empty())
        read.problem = "the file holds no record";
    read.state = read.record ? FileRead::kGood : FileRead::kDamaged;
    return read;
}

int WriteText(const char* name, const std::string& json) {
    return SaveFileCodec::WriteFile(name, SaveManager::GetSaveDirectory(), SystemDataStore::kFileSuffix,
                                    SystemDataStoreBytes(json), StoredFileSecrets::Password(),
                                    StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
}

}  // namespace

SystemDataStore& SystemDataStore::Instance() {
    auto& instance = SystemDataStoreSlot();
    if (!instance)
        instance = std::make_unique<SystemDataStore>();
    return *instance;
}

std::string SystemDataStore::FilePath() {
    return SaveFileCodec::FilePath(kFileName, SaveManager::GetSaveDirectory(), kFileSuffix);
}

std::string SystemDataStore::PreviousFilePath() {
    return SaveFileCodec::FilePath(kPreviousFileName, SaveManager::GetSaveDirectory(), kFileSuffix);
}

void SystemDataStore::Load() {
    stuckDamaged_.clear();
    // Sets the record and goodText_ together. A new record goes through AfterRead to get its 1,024
    // false flags, and goodText_ is emptied, so the next write has nothing to keep and skips the
    // previous copy.
    const auto take = [this](const FileRead& read) {
        if (read.record) {
            record_ = *read.record;
        } else {
            record_ = SystemRecord();
            record_.AfterRead();
        }
        goodText_ = read.state == FileRead::kGood ? read.text : std::string();
    };
    const std::string path = FilePath();
    const FileRead file = ReadFile(kFileName, path);
    if (file.state == FileRead::kGood) {
        take(file);
        return;
    }
    const std::string previousPath = PreviousFilePath();
    const FileRead previous = ReadFile(kPreviousFileName, previousPath);
    // With neither file there, nothing was lost, so the store starts new without an error line;
    // any other case from here on is logged.
    if (file.state == FileRead::kMissing && previous.state == FileRead::kMissing) {
        take(file);
        return;
    }
    const std::string what =
        file.state == FileRead::kMissing
            ? fmt::format("The system data file '{}' is missing", path)
            : fmt::format("The system data file '{}' does not read ({})", path, file.problem);
    std::string kept;
    // The damaged file leaves its name even when the previous copy reads, because the next write
    // goes to that name.
    if (file.state == FileRead::kDamaged)
        if (const auto aside = KeepDamaged(path))
            kept = fmt::format("; the damaged file is kept as '{}'", *aside);
    if (previous.state == FileRead::kGood) {
        eng::Debug::LogError(fmt::format("{}; its previous copy '{}' is used{}", what, previousPath, kept));
        take(previous);
        return;
    }
    if (previous.state == FileRead::kDamaged) {
        if (const auto aside = KeepDamaged(previousPath))
            kept += fmt::format("; the damaged previous copy is kept as '{}'", *aside);
        eng::Debug::LogError(
            fmt::format("{}, and its previous copy '{}' does not read either ({}){}; the system data starts "
                        "afresh",
                        what, previousPath, previous.problem, kept));
    } else {
        eng::Debug::LogError(
            fmt::format("{}, and there is no previous copy{}; the system data starts afresh", what, kept));
    }
    take(FileRead{});
}

std::optional<std::string> SystemDataStore::KeepDamaged(const std::string& path) {
    std::string problem;
    std::optional<std::string> aside = StoredFilePlace::MoveAside(path, problem);
    // One stuck path blocks writes to both files; if both get stuck, the later one is remembered.
    // Load clears it first, so loading again retries the move.
    if (!aside) {
        stuckDamaged_ = path;
        eng::Debug::LogError(fmt::format(
            "The damaged system data file '{}' cannot be moved aside ({}); the system data is not written "
            "until it is",
            path, problem));
    }
    return aside;
}

// Replaces only the held record. Nothing is written, and goodText_ still describes the file, so
// the next Save keeps the file's present contents as the previous copy.
void SystemDataStore::SetFromJson(const std::string& text) {
    std::optional<SystemRecord> read;
    try {
        read = SystemRecord::FromJson(text);
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(
            fmt::format("The system data does not read ({}); it starts afresh", error.what()));
    }
    if (!read) {
        read = SystemRecord();
        read->AfterRead();
    }
    record_ = std::move(*read);
}

// With A in the file, writing B stores A as the previous copy, then B in the file, and goodText_
// becomes B. If the second step fails, goodText_ stays A, so the next try keeps A again. The
// record is not const because ToJson refreshes its two texts.
int SystemDataStore::Write(SystemRecord& record) {
    if (!stuckDamaged_.empty()) {
        eng::Debug::LogError(fmt::format(
            "The system data is not written: the damaged file '{}' could not be moved aside", stuckDamaged_));
        return SaveFileCodec::kWriteFailed;
    }
    // Starts as failed, so an exception from ToJson, thrown before either file is touched, is
    // answered as a failed write.
    int result = SaveFileCodec::kWriteFailed;
    const char* writing = goodText_.empty() ? kFileName : kPreviousFileName;
    try {
        const std::string json = record.ToJson();
        // The file's last good contents first: whatever becomes of this write, one good copy stays.
        result = goodText_.empty() ? SaveFileCodec::kWritten : WriteText(kPreviousFileName, goodText_);
        if (result == SaveFileCodec::kWritten) {
            writing = kFileName;
            result = WriteText(kFileName, json);
        }
        if (result == SaveFileCodec::kWritten)
            goodText_ = json;
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("The system data folder is not usable: {}", error.what()));
    }
    if (result != SaveFileCodec::kWritten)
        eng::Debug::LogError(
            fmt::format("The system data was not written (result {} for '{}')", result,
                        SaveFileCodec::FilePath(writing, SaveManager::GetSaveDirectory(), kFileSuffix)));
    return result;
}

int SystemDataStore::Save() {
    return Write(record_);
}

// Works on a copy, yet goodText_ becomes that copy's JSON: a later Save moves it into the previous
// copy and puts the held record in the file.
bool SystemDataStore::SaveRecord(SystemRecord record) {
    return Write(record) == SaveFileCodec::kWritten;
}

void SystemDataStore::AddCounters(const std::map<std::int32_t, std::int32_t>& amounts) {
    for (const auto& [id, amount] : amounts) {
        auto it = record_.counters.find(id);
        if (it == record_.counters.end()) {
            // The cap applies from the next addition on, as the counters always did.
            record_.counters.emplace(id, amount);
            continue;
        }
        // A counter at 9,990 raised by 20 reaches 10,010 and is stored as 9,999.
        it->second += amount;
        if (it->second >= kCounterLimit)
            it->second = kCounterLimit;
    }
}

// The listener gets the amount passed in, not the counter's capped total, and is called even when
// the write failed.
void SystemDataStore::SetValueAndSave(std::int32_t id, std::int32_t amount) {
    AddCounters({{id, amount}});
    Save();
    if (progress_)
        progress_(3, amount, 0, true);
}

void SystemDataStore::MergeFlags(const std::vector<bool>& flags) {
    // Checked before the loop, so a refused array changes no flag; a shorter array leaves the
    // flags past its end alone.
    if (flags.size() > record_.flags.size())
        throw eng::ArgumentOutOfRangeException(fmt::format(
            "MergeFlags: {} flags given, the system data holds {}", flags.size(), record_.flags.size()));
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            record_.flags[i] = true;
}

// FromCloudBytes has to use the same password, salt and iterations to undo this; neither touches
// the held record.
std::vector<std::uint8_t> SystemDataStore::ToCloudBytes(SystemRecord record) {
    const std::string json = record.ToJson();
    const std::string text =
        SaveFileCodec::EncryptToText(SystemDataStoreBytes(json), StoredFileSecrets::Password(),
                                     StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    return {text.begin(), text.end()};
}

std::optional<SystemRecord> SystemDataStore::FromCloudBytes(const std::vector<std::uint8_t>& bytes) {
    const std::string json =
        SaveFileCodec::DecryptText(std::string(bytes.begin(), bytes.end()), StoredFileSecrets::Password(),
                                   StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    return SystemRecord::FromJson(json);
}

}  // namespace game
