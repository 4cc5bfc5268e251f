#include "game/system/assets/NameMapTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"

namespace game {

namespace {
std::unique_ptr<NameMapTable>& Slot() {
    static std::unique_ptr<NameMapTable> table;
    ENG_REGISTER_STATIC_RESET([] { table = nullptr; });
    return table;
}

NameMapTable::Table ReadTable(const nlohmann::ordered_json& root, const char* kind) {
    NameMapTable::Table table;
    if (!root.contains(kind))
        return table;
    const nlohmann::ordered_json& groups = root.at(kind);
    if (!groups.is_object())
        throw eng::ArgumentException(fmt::format("name table: '{}' is not an object of groups", kind));
    for (const auto& [group, names] : groups.items()) {
        if (!names.is_object())
            throw eng::ArgumentException(
                fmt::format("name table: {} group '{}' is not an object", kind, group));
        NameMapTable::Group entries;
        for (const auto& [key, name] : names.items()) {
            if (!name.is_string())
                throw eng::ArgumentException(
                    fmt::format("name table: {} group '{}' key '{}' is not a text", kind, group, key));
            entries.emplace_back(key, name.get<std::string>());
        }
        table.emplace_back(group, std::move(entries));
    }
    return table;
}
}  // namespace

NameMapTable& NameMapTable::Instance() {
    std::unique_ptr<NameMapTable>& table = Slot();
    if (table == nullptr) {
        eng::TextAsset* asset = eng::Engine::Current().assets().LoadText(kAddress);
        if (asset == nullptr) {
            Log::Instance().WriteWarning(
                LogLevel::General,
                fmt::format("NameMapTable: '{}' is missing from the data folder; no asset names are known",
                            kAddress));
            table = std::make_unique<NameMapTable>();
        } else {
            std::unique_ptr<NameMapTable> read = FromJson(asset->text());
            // Read once and used at once: the store need not keep the text.
            eng::Engine::Current().assets().Release(kAddress);
            table = std::move(read);
        }
    }
    return *table;
}

void NameMapTable::SetInstance(std::unique_ptr<NameMapTable> table) {
    Slot() = std::move(table);
}

std::unique_ptr<NameMapTable> NameMapTable::FromJson(const std::string& text) {
    // Keys keep the file's order: the table lists groups and names as written.
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw eng::ArgumentException(fmt::format("name table: '{}' does not read: {}", kAddress, e.what()));
    }
    if (!root.is_object())
        throw eng::ArgumentException(fmt::format("name table: '{}' is not an object", kAddress));
    auto table = std::make_unique<NameMapTable>();
    table->prefabNames_ = ReadTable(root, "prefab");
    table->spriteNames_ = ReadTable(root, "sprite");
    return table;
}

std::string NameMapTable::Find(const Table& table, const std::string& group, const std::string& key) {
    for (const auto& [name, entries] : table) {
        if (name != group)
            continue;
        for (const auto& [entryKey, assetName] : entries)
            if (entryKey == key)
                return assetName;
    }
    return {};
}

}  // namespace game
