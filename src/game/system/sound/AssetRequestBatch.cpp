/*
 * Turns groups of asset names into text-asset requests that the asset loader polls, and presents
 * them as one load with a single finished answer.
 */
#include "game/system/sound/AssetRequestBatch.h"

#include "engine/assets/TextAsset.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

void AssetRequestBatch::AddRequests(const AssetNameGroups& names) {
    for (const auto& [group, assetNames] : names)
        for (const std::string& name : assetNames) {
            auto request = std::make_shared<AssetLoadRequest>();
            request->Start<eng::TextAsset>(group, name, false);
            AssetLoader::Instance()->EnqueueInit(request);
            requests.push_back(std::move(request));
        }
}

bool AssetRequestBatch::IsDone() {
    if (done)
        return true;
    for (const auto& request : requests)
        if (!request->IsFinished())
            return false;
    // Latched: later calls answer without walking the requests again, so the batch must be filled
    // before it is polled.
    done = true;
    return true;
}

void AssetRequestBatch::Release() {
    requests.clear();
    done = true;
}

}  // namespace game
