/*
 * Queues asset requests with the loader, tells when they have finished and unloads their assets.
 * The members apply the static functions to the group's own list, while AssetPairLoader applies
 * them to its two slots.
 */
#include "game/field/map/AssetRequestGroup.h"

namespace game {

AssetRequestGroup::AssetRequestGroup()
    : requests_(std::make_unique<std::vector<std::shared_ptr<AssetLoadRequest>>>()) {}

void AssetRequestGroup::AddRequest(std::shared_ptr<AssetLoadRequest> request) {
    AddTo(requests_.get(), std::move(request));
}

bool AssetRequestGroup::IsAllDone() const {
    return AllDone(requests_.get());
}

void AssetRequestGroup::Release() {
    if (requests_ == nullptr)
        return;
    ReleaseAll(*requests_);
    requests_.reset();
}

void AssetRequestGroup::AddTo(std::vector<std::shared_ptr<AssetLoadRequest>>* list,
                              std::shared_ptr<AssetLoadRequest> request) {
    if (request == nullptr)
        return;
    // The list takes its copy before the pointer is moved into the loader's queue. Without a
    // loader the request is still listed, but nothing is queued.
    if (list != nullptr)
        list->push_back(request);
    if (AssetLoader::HasInstance())
        AssetLoader::Instance()->EnqueueInit(std::move(request));
}

bool AssetRequestGroup::AllDone(const std::vector<std::shared_ptr<AssetLoadRequest>>* list) {
    if (list == nullptr)
        return true;
    // Empty slots count as finished, and so does an empty list.
    for (const std::shared_ptr<AssetLoadRequest>& request : *list)
        if (request != nullptr && !request->IsFinished())
            return false;
    return true;
}

void AssetRequestGroup::ReleaseAll(std::vector<std::shared_ptr<AssetLoadRequest>>& list) {
    for (std::shared_ptr<AssetLoadRequest>& request : list) {
        if (request == nullptr)
            continue;
        request->Dispose();
        // Only an asset that the registry holds and the loader reports as loaded is unloaded. The
        // group and name are read from the request, so it is reset last.
        if (AssetLoader::HasInstance() && ObjectRegistry::Instance().HasStore() &&
            ObjectRegistry::Instance().Contains(request->group, request->name) &&
            AssetLoader::Instance()->IsLoadedByName(request->group, request->name))
            AssetLoader::Instance()->UnloadByName(request->group, request->name);
        request.reset();
    }
    list.clear();
}

}  // namespace game
