#include "game/system/assets/NameMapTable.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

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

const std::vector<std::string>& NameMapTable::CommonGroups() {
    static const std::vector<std::string> groups{"title"};
    return groups;
}

void NameMapTable::StartCommonLoads() {
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    for (const std::string& common : CommonGroups()) {
        for (const auto& entry : prefabNames_) {
            if (entry.first != common)
                continue;
            for (const auto& named : entry.second) {
                const std::string& group = entry.first;
                const std::string& name = named.second;
                const bool listed = std::any_of(
                    commonLoads_.begin(), commonLoads_.end(),
                    [&](const CommonLoad& load) { return load.group == group && load.name == name; });
                if (listed)
                    continue;
                CommonLoad load{group, name, false};
                if (!loader->TryLoadByName<eng::GameObject>(group, name, true)) {
                    eng::Debug::LogError(
                        fmt::format("NameMapTable: the common asset '{}' / '{}' is not in the registry "
                                    "table; it is not waited for",
                                    group, name));
                    load.failed = true;
                }
                commonLoads_.push_back(std::move(load));
            }
        }
    }
}

bool NameMapTable::AreCommonLoadsDone() {
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    bool done = true;
    for (CommonLoad& load : commonLoads_) {
        if (load.failed)
            continue;
        const std::string address = ObjectRegistry::Instance().GetAddress(load.group, load.name);
        if (loader->IsLoaded(address))
            continue;
        if (loader->IsLoading(address)) {
            done = false;
            continue;
        }
        // Neither loaded nor loading: the load ended without the asset, and waiting on would never end.
        eng::Debug::LogError(
            fmt::format("NameMapTable: the common asset '{}' / '{}' did not load", load.group, load.name));
        load.failed = true;
    }
    return done;
}

void NameMapTable::UnloadCommon() {
    if (AssetLoader::HasInstance()) {
        const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
        for (const CommonLoad& load : commonLoads_)
            if (!load.failed)
                loader->UnloadByName(load.group, load.name);
    }
    commonLoads_.clear();
}

}  // namespace game
