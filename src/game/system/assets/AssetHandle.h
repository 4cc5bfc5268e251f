#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace game {

// The references held on one loaded asset, shared by every handle of it.
struct AssetHandleCounter {
    std::int32_t count = 0;
    bool released = false;
};

// A shared reference to one loaded asset, so that several holders can use it and the last one to let go
// unloads it (unless the creator asked to keep it). Main thread only.
class AssetHandle {
public:
    // One reference on a new counter.
    AssetHandle(eng::Object* asset, std::string group, std::string name);
    explicit AssetHandle(eng::Object* asset);
    // One more reference on an existing counter.
    AssetHandle(eng::Object* asset, std::string group, std::string name,
                std::shared_ptr<AssetHandleCounter> counter);

    // A new handle of the same asset sharing the counter: one more reference.
    std::shared_ptr<AssetHandle> Clone() const;

    // Lets go of this handle's reference. The final reference unloads the asset by its group and name unless
    // `keep` is set, and marks the counter released. A handle that has let go already, or whose counter is
    // released, does nothing.
    void Release();
    bool IsReleased() const { return counter_->released; }

    // Null once this handle let go of it (or the asset was destroyed).
    eng::Object* asset() const { return asset_.get(); }
    const std::string& group() const { return group_; }
    const std::string& name() const { return name_; }
    std::int32_t referenceCount() const { return counter_->count; }

    bool keep = false;

    // Unloads the asset registered under the pair through the asset loader.
    static void UnloadByName(const std::string& group, const std::string& name);

private:
    eng::Ref<eng::Object> asset_;
    std::string group_;
    std::string name_;
    std::shared_ptr<AssetHandleCounter> counter_;
    bool letGo_ = false;
};

}  // namespace game
