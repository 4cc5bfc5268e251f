#include "game/state/save/SystemDataStore.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/StoredTextWait.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/system/storage/StoredFileSecrets.h"

namespace game {

namespace {
std::unique_ptr<SystemDataStore>& Slot() {
    static std::unique_ptr<SystemDataStore> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
}  // namespace

SystemDataStore& SystemDataStore::Instance() {
    auto& instance = Slot();
    if (!instance)
        instance = std::make_unique<SystemDataStore>();
    return *instance;
}

void SystemDataStore::Load() {
    auto task = SaveFileCodec::ReadFileAsync(kFileName, SaveManager::GetSaveDirectory(), kFileSuffix,
                                             StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                             StoredFileSecrets::Iterations());
    SetFromJson(WaitForStoredText(task));
}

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

int SystemDataStore::Write(SystemRecord& record) {
    int result = SaveFileCodec::kWriteFailed;
    try {
        const std::string json = record.ToJson();
        result = SaveFileCodec::WriteFile(kFileName, SaveManager::GetSaveDirectory(), kFileSuffix,
                                          Bytes(json), StoredFileSecrets::Password(),
                                          StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format("The system data folder is not usable: {}", error.what()));
    }
    if (result != SaveFileCodec::kWritten)
        eng::Debug::LogWarning(fmt::format("The system data was not written (result {})", result));
    return result;
}

int SystemDataStore::Save() {
    return Write(record_);
}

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
        it->second += amount;
        if (it->second >= kCounterLimit)
            it->second = kCounterLimit;
    }
}

void SystemDataStore::SetValueAndSave(std::int32_t id, std::int32_t amount) {
    AddCounters({{id, amount}});
    Save();
    if (progress_)
        progress_(3, amount, 0, true);
}

void SystemDataStore::MergeFlags(const std::vector<bool>& flags) {
    if (flags.size() > record_.flags.size())
        throw eng::ArgumentOutOfRangeException(fmt::format(
            "MergeFlags: {} flags given, the system data holds {}", flags.size(), record_.flags.size()));
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            record_.flags[i] = true;
}

std::vector<std::uint8_t> SystemDataStore::ToCloudBytes(SystemRecord record) {
    const std::string json = record.ToJson();
    const std::string text =
        SaveFileCodec::EncryptToText(Bytes(json), StoredFileSecrets::Password(), StoredFileSecrets::Salt(),
                                     StoredFileSecrets::Iterations());
    return {text.begin(), text.end()};
}

std::optional<SystemRecord> SystemDataStore::FromCloudBytes(const std::vector<std::uint8_t>& bytes) {
    const std::string json =
        SaveFileCodec::DecryptText(std::string(bytes.begin(), bytes.end()), StoredFileSecrets::Password(),
                                   StoredFileSecrets::Salt(), StoredFileSecrets::Iterations());
    return SystemRecord::FromJson(json);
}

}  // namespace game
