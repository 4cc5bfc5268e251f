#include "game/system/assets/AssetRecordHandle.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"

namespace game {

AssetRecordHandle::AssetRecordHandle() : name_(kAssetName) {}

AssetRecordHandle::~AssetRecordHandle() = default;

void AssetRecordHandle::Load(std::int32_t id) {
    record_ = MasterData::Instance()->Get<AssetRecord>(id);
    if (record_ == nullptr)
        return;
    request_ = std::make_unique<AssetLoadRequest>();
    request_->Start<AssetType>(record_->GetAssetGroup(), name_, false);
    done_ = false;
}

void AssetRecordHandle::LatchDone() {
    if (!done_ && (request_ == nullptr || request_->IsFinished()))
        done_ = true;
}

bool AssetRecordHandle::IsLoadDone() {
    LatchDone();
    return request_ == nullptr || request_->IsFinished();
}

void AssetRecordHandle::Poll() {
    if (request_ != nullptr)
        request_->Poll();
}

AssetRecordHandle::AssetType* AssetRecordHandle::GetLoadedAsset() {
    LatchDone();
    if ((request_ != nullptr && !request_->IsFinished()) || record_ == nullptr)
        return nullptr;
    const std::string& group = record_->GetAssetGroup();
    AssetType* asset = nullptr;
    try {
        asset = AssetLoader::Instance()->GetByName<AssetType>(group, name_);
    } catch (const FileNotFoundException&) {
        // The registry does not list the name in the group, so the load was never started: the same
        // outcome as an asset that did not load, not a reason to stop the battle.
    }
    if (eng::Alive(asset))
        return asset;
    eng::Debug::LogError("AssetRecordHandle: no loaded asset for the group " + group);
    return nullptr;
}

}  // namespace game
