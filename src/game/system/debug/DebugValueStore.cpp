/*
 * Holds the shared store's lifetime and the two lookups that can report a missing key, where the
 * others answer a default.
 */
#include "game/system/debug/DebugValueStore.h"

#include <memory>

#include "engine/core/StaticReset.h"

namespace game {

DebugValueStore& DebugValueStore::Instance() {
    static std::unique_ptr<DebugValueStore> instance;
    // After a reset the next call builds a new store, so references from before must not be kept.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<DebugValueStore>();
    return *instance;
}

std::optional<std::string> DebugValueStore::GetText(const std::string& key) const {
    auto it = texts_.find(key);
    if (it == texts_.end())
        return std::nullopt;
    return it->second;
}

const std::any* DebugValueStore::GetObject(const std::string& key) const {
    auto it = objects_.find(key);
    return it != objects_.end() ? &it->second : nullptr;
}

}  // namespace game
