/*
 * Requests, looks up and unloads the chart's assets through the asset loader, which is fetched
 * anew on each call; when there is none, loads do nothing and queries answer no. Names of node
 * pictures the loader accepts go into requestedNodeAssets_, and lookup and release both work from
 * that list. Release also clears the request flag, so the fixed groups count as not loaded until
 * StartFixedLoads runs again.
 */
#include "game/state/chart/ChartAssetCache.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/ui/Sprite.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/chart/ChartModel.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

namespace {
AssetLoader* Loader() {
    return AssetLoader::HasInstance() ? AssetLoader::Instance().get() : nullptr;
}
}  // namespace

ChartAssetCache& ChartAssetCache::Instance() {
    static ChartAssetCache cache;
    // The reset assigns a fresh cache to the same object, so references handed out earlier stay
    // valid.
    ENG_REGISTER_STATIC_RESET([] { cache = ChartAssetCache{}; });
    return cache;
}

std::string ChartAssetCache::NodeAssetName(const ChartNode& node) {
    return node.row != nullptr ? node.row->GetString(0) : std::string();
}

void ChartAssetCache::StartFixedLoads() {
    AssetLoader* loader = Loader();
    if (loader == nullptr)
        return;
    for (const char* group : {kCommonGroup, kNodeGroup}) {
        // A missing group is only warned about; the load call still runs and the flag is still
        // set.
        if (!loader->HasGroup(group))
            Log::Instance().WriteWarning(LogLevel::General,
                                         std::string("ChartAssetCache: the registry has no group ") + group);
        loader->LoadGroup(group);
    }
    fixedRequested_ = true;
}

bool ChartAssetCache::AreFixedLoadsDone() const {
    const AssetLoader* loader = Loader();
    return fixedRequested_ && loader != nullptr && loader->IsGroupLoaded(kCommonGroup);
}

void ChartAssetCache::RequestNodeAssets(const ChartNode& node) {
    AssetLoader* loader = Loader();
    const std::string name = NodeAssetName(node);
    if (loader == nullptr || name.empty())
        return;
    // A name is listed once however often it is requested, so Release unloads it once.
    if (loader->TryLoadByName<eng::Sprite>(kNodeGroup, name, false) &&
        std::find(requestedNodeAssets_.begin(), requestedNodeAssets_.end(), name) ==
            requestedNodeAssets_.end())
        requestedNodeAssets_.push_back(name);
}

bool ChartAssetCache::IsNodeAssetLoaded(const ChartNode& node) const {
    return GetNodeAsset(node) != nullptr;
}

eng::Object* ChartAssetCache::GetNodeAsset(const ChartNode& node) const {
    const AssetLoader* loader = Loader();
    const std::string name = NodeAssetName(node);
    // A picture loaded elsewhere is not returned until this cache has requested it.
    if (loader == nullptr || std::find(requestedNodeAssets_.begin(), requestedNodeAssets_.end(), name) ==
                                 requestedNodeAssets_.end())
        return nullptr;
    return loader->GetByName<eng::Sprite>(kNodeGroup, name);
}

void ChartAssetCache::Release() {
    if (AssetLoader* loader = Loader()) {
        // Pictures go by name first, because they may have been requested without the fixed
        // groups.
        for (const std::string& name : requestedNodeAssets_)
            loader->UnloadByName(kNodeGroup, name);
        if (fixedRequested_) {
            loader->UnloadGroupExcept(kCommonGroup, nullptr);
            loader->UnloadGroupExcept(kNodeGroup, nullptr);
        }
    }
    requestedNodeAssets_.clear();
    fixedRequested_ = false;
    destinations.clear();
    selectedVariants.clear();
    listRows.clear();
}

}  // namespace game
