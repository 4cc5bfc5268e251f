#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/data/master/TableRecords.h"
#include "game/system/assets/AssetListTable.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

// The picture viewer's cache (the gallery): its two screen prefabs (registry group `gallery_screen`, `grid`
// and `detail`, its fixed assets), the index of the picture shown and the highest index, and the sprites of
// the pictures seen last. The pictures are the rows of the picture table (table82: text 0 the picture's
// registry group, text 1 its name, text 2 its label key; the picture of index i is row i + 1).
//
// Calling order: the gallery set's host loads the fixed assets when the set starts and calls ReleaseAll when
// it goes; the controllers wait for AreFixedAssetsLoaded and take their prefabs with GetFixedAsset. To show a
// picture a screen sets currentIndex, calls RequestCurrent, runs WaitCurrentLoaded as a coroutine and then
// reads LoadedSprite(currentIndex + 1). At most ten older pictures stay loaded beside the current one: each
// new request beyond that unloads the oldest (by order of load completion). One per engine; main thread only.
class RecentAssetCache : public AssetListTable {
public:
    using PictureRecord = Table82Record;
    static constexpr const char* kScreenGroup = "gallery_screen";
    static constexpr const char* kGridScreenName = "grid";
    static constexpr const char* kDetailScreenName = "detail";
    // Held pictures beyond which a new request evicts the oldest.
    static constexpr std::size_t kRecentLimit = 10;

    RecentAssetCache();
    static RecentAssetCache& Instance();

    // The picture shown (0-based; its record id is currentIndex + 1) and the highest valid index (set by the
    // gallery from the record count; the cache never reads it).
    std::int32_t currentIndex = 0;
    std::int32_t maxIndex = 0;

    // Record ids of the held pictures, oldest first, and their sprites: filled together when a load
    // completes, emptied together by eviction and ReleaseAll.
    const std::vector<std::int32_t>& RecentKeys() const { return recentKeys_; }
    const std::map<std::int32_t, eng::Ref<eng::Sprite>>& LoadedSprites() const { return loadedSprites_; }
    // The held sprite of the record id; null when none is held.
    eng::Sprite* LoadedSprite(std::int32_t key) const;

    // Starts the loads of the screen prefabs (a name the registry lacks is logged by the loader).
    void LoadFixedAssets() const { LoadPrefabs(); }
    bool AreFixedAssetsLoaded() const { return ArePrefabsLoaded(); }
    // "group/name" of the first screen prefab that cannot arrive (see AssetListTable::FirstFailed).
    std::string FailedFixedAsset() const { return FirstFailed(prefabLists_); }
    // Only game objects are served; another T is one error naming it.
    template <class T>
    T* GetFixedAsset(const std::string& group, const std::string& name) const {
        return GetPrefab<T>(group, name);
    }

    // The rows of the picture table; 0 without master data or before it has loaded.
    static std::int32_t PictureCount();
    // The record of the current index; null when there is none.
    const PictureRecord* CurrentRecord() const;

    // The current picture's asset is loaded (false without a record).
    bool IsCurrentLoaded() const;
    // The current picture can never load: no record, a pair the registry lacks, or a load that ended
    // without it.
    bool IsCurrentFailed() const;
    // Starts the current picture's load unless it is loaded; then, when more than ten pictures are held and
    // the current one is not among them, unloads the oldest. A hit changes nothing.
    void RequestCurrent();
    // Waits frame by frame until the current picture (its key taken when the routine starts) is loaded, then
    // holds its sprite and appends its key. Ends at once when the key's sprite is held already (one that was
    // unloaded elsewhere is waited for again and keeps its place). A picture that cannot load ends the wait
    // with one error naming its record, holding nothing.
    eng::Routine WaitCurrentLoaded();

    // currentIndex back to 0 (maxIndex stays), forgets every held picture, unloads the screen prefabs and
    // every loaded picture of the table (also those other paths loaded).
    void ReleaseAll();

private:
    static const PictureRecord* FindRecord(std::int32_t key);
    static bool IsPictureLoaded(const PictureRecord& record);
    static void UnloadPicture(const PictureRecord& record);
    void UnloadAllPictures() const;

    std::vector<std::int32_t> recentKeys_;
    std::map<std::int32_t, eng::Ref<eng::Sprite>> loadedSprites_;
};

}  // namespace game
