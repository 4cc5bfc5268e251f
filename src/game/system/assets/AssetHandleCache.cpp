/*
 * Keeps one handle per group and name in a list searched from the front, which stays in the order
 * of adding. Add stores the first handle, Get gives later users clones that share its counter, and
 * entries stay until a purge or Dispose removes them.
 */
#include "game/system/assets/AssetHandleCache.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"

namespace game {

std::shared_ptr<AssetHandle> AssetHandleCache::Add(const std::string& group, const std::string& name,
                                                   eng::Object* asset) {
    const std::string key = MakeKey(group, name);
    for (const auto& [existing, handle] : entries_)
        if (existing == key)
            throw eng::ArgumentException("AssetHandleCache: '" + key + "' is cached already");
    auto handle = std::make_shared<AssetHandle>(asset, group, name);
    // The cache and the caller share this one handle, so the count stays at 1 and the caller's
    // Release also lets go of the cached handle.
    entries_.emplace_back(key, handle);
    return handle;
}

std::shared_ptr<AssetHandle> AssetHandleCache::Get(const std::string& group, const std::string& name) const {
    const std::string key = MakeKey(group, name);
    for (const auto& [existing, handle] : entries_)
        if (existing == key)
            return handle->Clone();
    return nullptr;
}

void AssetHandleCache::PurgeReleased() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second->IsReleased(); });
}

void AssetHandleCache::Dispose() {
    // Purging first keeps handles that were properly released out of the warning.
    PurgeReleased();
    if (!entries_.empty()) {
        std::string keys;
        for (const auto& [key, handle] : entries_)
            keys += key + "; ";
        eng::Debug::LogWarning(
            fmt::format("AssetHandleCache: disposed with {} handles still held; {}", entries_.size(), keys));
    }
    // Only the pointers are dropped: no Release is called, so no count changes and no asset is
    // unloaded here.
    entries_.clear();
}

}  // namespace game
