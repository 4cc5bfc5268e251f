#include "game/system/assets/RecentAssetCache.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {
const char* const kScreenNames[] = {RecentAssetCache::kGridScreenName, RecentAssetCache::kDetailScreenName};

const RecordDictionary<RecentAssetCache::PictureRecord>* Pictures() {
    if (!MasterData::HasInstance())
        return nullptr;
    return MasterData::Instance()->GetAll<RecentAssetCache::PictureRecord>();
}
}  // namespace

RecentAssetCache& RecentAssetCache::Instance() {
    return eng::Engine::Current().Service<RecentAssetCache>();
}

bool RecentAssetCache::Arrived(const std::string& group, const std::string& name) {
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().Contains(group, name))
        return true;
    const std::string address = ObjectRegistry::Instance().GetAddress(group, name);
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    return loader->IsLoaded(address) || !loader->IsLoading(address);
}

void RecentAssetCache::StartLoading() {
    if (!AssetLoader::HasInstance())
        return;
    for (const char* name : kScreenNames)
        AssetLoader::Instance()->TryLoadByName<eng::GameObject>(kScreenGroup, name, false);
}

bool RecentAssetCache::IsLoaded() const {
    for (const char* name : kScreenNames)
        if (!Arrived(kScreenGroup, name))
            return false;
    return true;
}

const eng::GameObject* RecentAssetCache::GetScreenPrefab(const std::string& name) const {
    const eng::GameObject* prefab = nullptr;
    if (AssetLoader::HasInstance() && ObjectRegistry::Instance().Contains(kScreenGroup, name) &&
        AssetLoader::Instance()->IsLoadedByName(kScreenGroup, name))
        prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(kScreenGroup, name);
    if (prefab == nullptr)
        eng::Debug::LogError(
            fmt::format("Gallery: the screen prefab '{}' / '{}' is not loaded", kScreenGroup, name));
    return prefab;
}

std::int32_t RecentAssetCache::PictureCount() {
    const auto* pictures = Pictures();
    return pictures != nullptr ? static_cast<std::int32_t>(pictures->size()) : 0;
}

const RecentAssetCache::PictureRecord* RecentAssetCache::CurrentRecord() const {
    const auto* pictures = Pictures();
    return pictures != nullptr ? pictures->Find(currentIndex + 1) : nullptr;
}

void RecentAssetCache::RequestCurrent() {
    const PictureRecord* record = CurrentRecord();
    if (record == nullptr || !AssetLoader::HasInstance())
        return;
    if (AssetLoader::Instance()->IsLoadedByName(record->GetString0(), record->GetString1()))
        return;
    AssetLoader::Instance()->TryLoadByName<eng::Sprite>(record->GetString0(), record->GetString1(), false);
}

bool RecentAssetCache::IsReady() const {
    const PictureRecord* record = CurrentRecord();
    return record == nullptr || Arrived(record->GetString0(), record->GetString1());
}

eng::Sprite* RecentAssetCache::CurrentPicture() const {
    const PictureRecord* record = CurrentRecord();
    if (record == nullptr || !AssetLoader::HasInstance() ||
        !ObjectRegistry::Instance().Contains(record->GetString0(), record->GetString1()) ||
        !AssetLoader::Instance()->IsLoadedByName(record->GetString0(), record->GetString1()))
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(record->GetString0(), record->GetString1());
}

void RecentAssetCache::Release() {
    currentIndex = 0;
    if (!AssetLoader::HasInstance())
        return;
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    for (const char* name : kScreenNames)
        if (registry.Contains(kScreenGroup, name) && loader->IsLoadedByName(kScreenGroup, name))
            loader->UnloadByName(kScreenGroup, name);
    if (const auto* pictures = Pictures())
        for (const PictureRecord& record : *pictures)
            if (registry.Contains(record.GetString0(), record.GetString1()) &&
                loader->IsLoadedByName(record.GetString0(), record.GetString1()))
                loader->UnloadByName(record.GetString0(), record.GetString1());
}

}  // namespace game
