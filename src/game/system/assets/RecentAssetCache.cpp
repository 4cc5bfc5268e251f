/*
 * Keeps a short history of gallery pictures, turning the shown index into a master-data row and
 * that row's two texts into a loader request. Requesting and holding are separate: RequestCurrent
 * starts a load and may evict, while WaitCurrentLoaded later files the sprite and its key.
 * Eviction therefore counts only pictures whose wait has completed. The row is looked up again on
 * each call, so null master data shows up as a missing record rather than a stale pointer.
 */
#include "game/system/assets/RecentAssetCache.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

namespace {
const RecordDictionary<RecentAssetCache::PictureRecord>* Pictures() {
    if (!MasterData::HasInstance())
        return nullptr;
    return MasterData::Instance()->GetAll<RecentAssetCache::PictureRecord>();
}
}  // namespace

RecentAssetCache::RecentAssetCache() : AssetListTable("Gallery: ") {
    prefabLists_.Add(kScreenGroup, {kGridScreenName, kDetailScreenName});
}

RecentAssetCache& RecentAssetCache::Instance() {
    return eng::Engine::Current().Service<RecentAssetCache>();
}

eng::Sprite* RecentAssetCache::LoadedSprite(std::int32_t key) const {
    const auto it = loadedSprites_.find(key);
    // An entry can outlive its sprite, so a key that is present with an empty reference also
    // answers null.
    return it == loadedSprites_.end() || !it->second ? nullptr : it->second.get();
}

std::int32_t RecentAssetCache::PictureCount() {
    const auto* pictures = Pictures();
    return pictures != nullptr ? static_cast<std::int32_t>(pictures->size()) : 0;
}

const RecentAssetCache::PictureRecord* RecentAssetCache::FindRecord(std::int32_t key) {
    const auto* pictures = Pictures();
    return pictures != nullptr ? pictures->Find(key) : nullptr;
}

const RecentAssetCache::PictureRecord* RecentAssetCache::CurrentRecord() const {
    // Rows are keyed from 1 and the index from 0: index 0 reads row 1, index 9 row 10.
    return FindRecord(currentIndex + 1);
}

bool RecentAssetCache::IsPictureLoaded(const PictureRecord& record) {
    return ArrivalOf(record.GetString0(), record.GetString1()) == Arrival::Loaded;
}

void RecentAssetCache::UnloadPicture(const PictureRecord& record) {
    if (AssetLoader::HasInstance() && IsRegistered(record.GetString0(), record.GetString1()))
        AssetLoader::Instance()->UnloadByName(record.GetString0(), record.GetString1());
}

bool RecentAssetCache::IsCurrentLoaded() const {
    const PictureRecord* record = CurrentRecord();
    return record != nullptr && IsPictureLoaded(*record);
}

bool RecentAssetCache::IsCurrentFailed() const {
    const PictureRecord* record = CurrentRecord();
    // A missing record counts as failed, so code polling for either outcome gets an end instead of
    // waiting on a picture that has no row.
    return record == nullptr || ArrivalOf(record->GetString0(), record->GetString1()) == Arrival::Failed;
}

void RecentAssetCache::RequestCurrent() {
    const std::int32_t key = currentIndex + 1;
    const PictureRecord* record = FindRecord(key);
    if (record == nullptr || !AssetLoader::HasInstance())
        return;
    if (IsPictureLoaded(*record))
        return;
    AssetLoader::Instance()->TryLoadByName<eng::Sprite>(record->GetString0(), record->GetString1(), false);
    // The limit is tested before the new picture is added. With 10 keys held nothing is evicted
    // and the wait makes it 11; with 11 held, a new key drops the first, leaving 10, and its own
    // wait brings the list back to 11. A key already listed adds nothing, so it evicts nothing.
    if (recentKeys_.size() <= kRecentLimit ||
        std::find(recentKeys_.begin(), recentKeys_.end(), key) != recentKeys_.end())
        return;
    const std::int32_t oldest = recentKeys_.front();
    recentKeys_.erase(recentKeys_.begin());
    // The held reference goes before the asset is unloaded, and key and sprite are dropped even
    // when the row can no longer be found.
    loadedSprites_.erase(oldest);
    if (const PictureRecord* oldRecord = FindRecord(oldest))
        UnloadPicture(*oldRecord);
}

eng::Routine RecentAssetCache::WaitCurrentLoaded() {
    // Fixed for the whole wait: currentIndex may move on between frames, and the sprite must be
    // filed under the picture this routine began with.
    const std::int32_t key = currentIndex + 1;
    // A held sprite that was unloaded elsewhere is waited for again (its key keeps its place).
    const auto held = loadedSprites_.find(key);
    const bool keyHeld = held != loadedSprites_.end();
    if (keyHeld && held->second)
        co_return;
    const PictureRecord* record = FindRecord(key);
    if (record == nullptr) {
        eng::Debug::LogError(fmt::format("Gallery: there is no picture record {} to wait for", key));
        co_return;
    }
    // Copied: the table may go while the routine waits.
    const std::string group = record->GetString0();
    const std::string name = record->GetString1();
    // The state is read before the first yield, so a picture that is already loaded is held
    // without losing a frame.
    while (true) {
        const Arrival arrival = ArrivalOf(group, name);
        if (arrival == Arrival::Loaded)
            break;
        if (arrival == Arrival::Failed) {
            eng::Debug::LogError(
                fmt::format("Gallery: the picture of record {} ('{}' / '{}') cannot load", key, group, name));
            co_return;
        }
        co_yield nullptr;
    }
    loadedSprites_[key] = eng::Ref<eng::Sprite>(AssetLoader::Instance()->GetByName<eng::Sprite>(group, name));
    // A key held at the start may have been evicted during the wait, so the list is searched
    // again; if it is gone, the key rejoins as the newest.
    if (!keyHeld || std::find(recentKeys_.begin(), recentKeys_.end(), key) == recentKeys_.end())
        recentKeys_.push_back(key);
}

void RecentAssetCache::UnloadAllPictures() const {
    if (const auto* pictures = Pictures())
        for (const PictureRecord& record : *pictures)
            if (IsPictureLoaded(record))
                UnloadPicture(record);
}

void RecentAssetCache::ReleaseAll() {
    currentIndex = 0;
    // The cache lets go of its own references before the assets behind them are unloaded.
    loadedSprites_.clear();
    recentKeys_.clear();
    UnloadPrefabs();
    UnloadAllPictures();
}

}  // namespace game
