/*
 * Counts the references to one asset in a counter shared by its handles and unloads the asset when
 * the last one is released. Constructing a handle adds a reference, but destroying one does not
 * take it back, so a holder has to call Release.
 */
#include "game/system/assets/AssetHandle.h"

#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

AssetHandle::AssetHandle(eng::Object* asset, std::string group, std::string name)
    : AssetHandle(asset, std::move(group), std::move(name), std::make_shared<AssetHandleCounter>()) {}

AssetHandle::AssetHandle(eng::Object* asset) : AssetHandle(asset, std::string(), std::string()) {}

AssetHandle::AssetHandle(eng::Object* asset, std::string group, std::string name,
                         std::shared_ptr<AssetHandleCounter> counter)
    : asset_(asset), group_(std::move(group)), name_(std::move(name)), counter_(std::move(counter)) {
    if (!counter_)
        counter_ = std::make_shared<AssetHandleCounter>();
    ++counter_->count;
}

// Goes through the counting constructor; a plain copy of a handle would share the counter without
// raising it.
std::shared_ptr<AssetHandle> AssetHandle::Clone() const {
    auto clone = std::make_shared<AssetHandle>(asset_.get(), group_, name_, counter_);
    clone->keep = keep;
    return clone;
}

void AssetHandle::Release() {
    // A second release of one handle would take another holder's reference.
    if (counter_->released || letGo_)
        return;
    letGo_ = true;
    // With two handles the count goes from 2 to 1 here and only this handle's pointer is dropped;
    // the second release reaches 0 and goes on to the unload.
    if (--counter_->count > 0) {
        asset_ = nullptr;
        return;
    }
    if (!asset_)
        return;
    // The flag belongs to the handle, not the counter, so the handle released last decides.
    if (!keep)
        UnloadByName(group_, name_);
    asset_ = nullptr;
    counter_->released = true;
}

void AssetHandle::UnloadByName(const std::string& group, const std::string& name) {
    AssetLoader::Instance()->Unload(ObjectRegistry::Instance().GetAddress(group, name));
}

}  // namespace game
