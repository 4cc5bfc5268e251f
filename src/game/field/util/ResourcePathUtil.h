#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/json/JsonMapping.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace eng {
class Sprite;
}

namespace game {

// Typed asset look-ups of the field by file name and by key table, its load requests and its one-document
// JSON routine. The assets are read back from the asset loader by (group, name); nothing here holds one.
// Main thread only.
class ResourcePathUtil {
public:
    // Removed from a file name before it is looked up: the picture files' extension.
    static constexpr const char* kFileNameSuffix = ".png";
    // Where the default asset of a key-table entry is looked up.
    static constexpr const char* kDefaultGroup = "field_common";
    // Written before the name of an override that is not loaded.
    static constexpr const char* kMissingOverridePrefix =
        "ResourcePathUtil: the override asset is not loaded: ";

    // One entry of a key table: the key, its default asset name and the names that override it (the last
    // one that is loaded wins).
    struct KeyEntry {
        std::int32_t key = 0;
        std::string defaultName;
        std::vector<std::string> overrides;
    };

    ResourcePathUtil() = delete;

    // The text after the final '/' (the whole path without one) with every occurrence of the suffix
    // removed.
    static std::string FileNameOf(const std::string& path);
    // The loaded sprite of the group under the path's file name; null (and the loader's warning) when it is
    // not loaded.
    static eng::Sprite* LoadByFileName(const std::string& group, const std::string& path);

    // key -> asset: each entry's default from the default group, replaced by every override of the group
    // that is loaded (one warning for each that is not; empty names skipped). A key given twice is an
    // ArgumentException naming it.
    template <class T>
    static std::map<std::int32_t, T*> LoadAssetTable(const std::string& group,
                                                     const std::vector<KeyEntry>& entries);

    // A request for (group, name), not optional, whose completion reads the asset from the loader by its pair
    // and hands it to the callback. The caller starts it with Start<T>(group, name, false) and queues it.
    template <class T>
    static std::shared_ptr<AssetLoadRequest> CreateLoadRequest(const std::string& group,
                                                               const std::string& name,
                                                               std::function<void(T*)> onLoaded);

    // The routine that loads the text asset (group, name), waits a frame at a time until the loader holds it,
    // and reads it into the holder as a T. A pair the registry does not know never loads: the routine then
    // ends at once with an InvalidOperationException naming group and asset, the holder untouched; so does
    // the routine once the load of a known name has ended without its asset. Like every routine it cannot be
    // reset.
    template <class T>
    static eng::EnumeratorPtr LoadJsonRoutine(const std::string& group, const std::string& name,
                                              std::optional<T>& holder);

private:
    static void WarnMissingOverride(const std::string& name);
    static void ThrowDuplicateKey(std::int32_t key);
    static void ThrowUnknownAsset(const std::string& group, const std::string& name);
    static void ThrowNotLoaded(const std::string& group, const std::string& name);
    static std::string ReadText(const std::string& group, const std::string& name);
    static bool IsKnown(const std::string& group, const std::string& name);
};

template <class T>
std::map<std::int32_t, T*> ResourcePathUtil::LoadAssetTable(const std::string& group,
                                                            const std::vector<KeyEntry>& entries) {
    std::map<std::int32_t, T*> table;
    AssetLoader* loader = AssetLoader::Instance().get();
    for (const KeyEntry& entry : entries) {
        T* asset = loader->GetByName<T>(kDefaultGroup, entry.defaultName);
        for (const std::string& name : entry.overrides) {
            if (name.empty())
                continue;
            if (T* candidate = IsKnown(group, name) ? loader->GetByName<T>(group, name) : nullptr)
                asset = candidate;
            else
                WarnMissingOverride(name);
        }
        if (!table.emplace(entry.key, asset).second)
            ThrowDuplicateKey(entry.key);
    }
    return table;
}

template <class T>
std::shared_ptr<AssetLoadRequest> ResourcePathUtil::CreateLoadRequest(const std::string& group,
                                                                      const std::string& name,
                                                                      std::function<void(T*)> onLoaded) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->group = group;
    request->name = name;
    request->optional = false;
    if (onLoaded)
        request->onLoaded = [onLoaded = std::move(onLoaded)](const std::string& g, const std::string& n) {
            onLoaded(AssetLoader::Instance()->GetByName<T>(g, n));
        };
    return request;
}

template <class T>
eng::EnumeratorPtr ResourcePathUtil::LoadJsonRoutine(const std::string& group, const std::string& name,
                                                     std::optional<T>& holder) {
    auto body = [](std::string g, std::string n, std::optional<T>* target) -> eng::Routine {
        if (!AssetLoader::Instance()->TryLoadByName<eng::TextAsset>(g, n, true))
            ThrowUnknownAsset(g, n);
        while (!AssetLoader::Instance()->IsLoadedByName(g, n)) {
            if (!AssetLoader::Instance()->IsLoading(ObjectRegistry::Instance().GetAddress(g, n)))
                ThrowNotLoaded(g, n);
            co_yield 0;
        }
        *target = eng::Json::FromJson<T>(ReadText(g, n));
    };
    return body(group, name, &holder).Share();
}

}  // namespace game
