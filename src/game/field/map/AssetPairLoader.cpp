/*
 * Starts the two requests of a pair, follows them to loaded and unloads them again. Load fills two
 * fixed slots and hands both requests to the asset loader through AssetRequestGroup; IsLoaded,
 * which has to be called repeatedly, moves the state on. Release drops the slots, and the next
 * Load makes them anew.
 */
#include "game/field/map/AssetPairLoader.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "game/core/StringUtil.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/map/AssetRequestGroup.h"
#include "game/field/map/FieldMapBuilder.h"

namespace game {

namespace {

// The null list means the request is only queued for the loader; the caller's slot is what keeps
// it for the later checks and the release.
template <class T>
std::shared_ptr<AssetLoadRequest> StartPairRequest(const std::string& group, const std::string& name) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->Reset();
    request->Start<T>(group, name, false);
    AssetRequestGroup::AddTo(nullptr, request);
    return request;
}

}  // namespace

AssetPairLoader::AssetPairLoader()
    : requests_(std::make_unique<std::vector<std::shared_ptr<AssetLoadRequest>>>(2)) {}

void AssetPairLoader::Load(const std::string& group, const std::string& assetName) {
    // Release drops the vector, so a loader that is used again needs two fresh slots before they
    // are indexed. Slot 0 must be the main asset, because ReadFirstRequest reads it.
    if (requests_ == nullptr)
        requests_ = std::make_unique<std::vector<std::shared_ptr<AssetLoadRequest>>>(2);
    (*requests_)[0] = StartPairRequest<eng::GameObject>(group, assetName);
    (*requests_)[1] = StartPairRequest<eng::TextAsset>(group, kCompanionName);
    state_ = kLoading;
}

void AssetPairLoader::LoadForRecord(const MasterRecord& record) {
    const std::string& group = record.GetString(0);
    Load(group, StringUtil::ToLowerAscii(group));
}

bool AssetPairLoader::IsLoaded() {
    if (state_ == kLoading) {
        // AllDone answers true for a null list, hence the separate null check.
        if (requests_ != nullptr && AssetRequestGroup::AllDone(requests_.get()))
            state_ = kLoaded;
        return false;
    }
    return state_ == kLoaded;
}

void AssetPairLoader::Release() {
    if (requests_ != nullptr)
        AssetRequestGroup::ReleaseAll(*requests_);
    requests_.reset();
    // Left loading or loaded, the loader would walk a dropped list or answer for released assets.
    state_ = kIdle;
}

void AssetPairLoader::ReadFirstRequest(const RequestReader& reader) const {
    if (!reader)
        return;
    // Null both after a release and before the first Load, when the slots exist but are empty.
    const AssetLoadRequest* first = requests_ != nullptr ? (*requests_)[0].get() : nullptr;
    if (first == nullptr)
        reader(std::string(), std::string());
    else
        reader(first->group, first->name);
}

eng::Object* AssetPairLoader::GetCompanion(const std::string& group) {
    return FieldMapBuilder::GetRegistryAsset<eng::Object>(group, kCompanionName);
}

}  // namespace game
