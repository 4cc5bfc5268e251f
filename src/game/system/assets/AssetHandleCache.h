#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/system/assets/AssetHandle.h"

namespace eng {
class Object;
}

namespace game {

// Handles kept by group and name, so that a second user of an asset takes a clone of the first handle
// instead of loading it again. Main thread only.
class AssetHandleCache {
public:
    static std::string MakeKey(const std::string& group, const std::string& name) {
        return group + "/" + name;
    }

    // A new handle (one reference) cached under the pair; ArgumentException when the pair is cached already.
    std::shared_ptr<AssetHandle> Add(const std::string& group, const std::string& name, eng::Object* asset);
    // A clone of the cached handle, or null.
    std::shared_ptr<AssetHandle> Get(const std::string& group, const std::string& name) const;
    // Forgets the handles whose asset has been released.
    void PurgeReleased();
    // Purges, warns about the handles still held (their count and keys), and empties the cache.
    void Dispose();

    std::size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, std::shared_ptr<AssetHandle>>> entries_;
};

}  // namespace game
