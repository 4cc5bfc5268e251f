#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/AssetListTable.h"

namespace game {

class AssetLoadRequest;
class MasterRecord;

namespace setup {
class OverrideFlags;
}

// An item a catalogue screen shows with a sprite: its id and its graphic record (text 0 the asset group,
// text 1 the base name).
struct CatalogueItem {
    std::int32_t id = 0;
    const MasterRecord* record = nullptr;
};

// The asset catalogue of the catalogue menu modes: the seven screen prefabs their screen hosts and screens
// instantiate, the two marker graphics the catalogue's map scene puts on its markers, and the sprites of the
// entries and items those screens show, one request per entry (by its graphic record's id), per asset group
// (the group's common sprite) and per item, so that a screen asks per entry whether its sprite is ready. The
// mode controller calls LoadAll when a mode opens and UnloadAll when it ends. One per engine; main thread
// only. The screen prefabs are the shared prefab lists of the screen asset tables; the marker graphics a
// second list of sprites.
class MenuAssetTable : public AssetListTable {
public:
    static constexpr const char* kMenuGroup = "catalogue_screens";
    static constexpr const char* kMarkerGroup = "catalogue_markers";
    // The sprite names: an entry's (group, base name) and a group's, the group sprite's alternates tried in
    // this order, the replacement that turns an item's name into its sprite group, and an item's sprite name.
    static constexpr const char* kEntryFormat = "{}_{}_icon";
    static constexpr const char* kGroupFormat = "{}_body";
    static constexpr std::array<const char*, 4> kGroupSuffixes{"_a", "_b", "_c", "_d"};
    static constexpr const char* kItemGroupFrom = "_icon";
    static constexpr const char* kItemGroupTo = "";
    static constexpr const char* kItemSpriteName = "icon";
    static constexpr const char* kNotRequestedError = "MenuAssetTable: no sprite was requested for graphic ";

    MenuAssetTable();
    ~MenuAssetTable() override;
    static MenuAssetTable& Instance();

    // The prefab names of the menu group (prefab 1 to 7) and the two marker graphic names.
    const std::vector<std::string>& ScreenPrefabNames() const;
    const std::vector<std::string>& MarkerNames() const;

    // Starts loading every prefab (as game objects) and both marker graphics (as sprites).
    void LoadAll() const;
    // Every prefab is loaded; the marker graphics are not asked about.
    bool AreScreenPrefabsLoaded() const { return ArePrefabsLoaded(); }

    // A listed prefab (GameObject) or marker graphic (Sprite). A type the table does not serve, a group or a
    // name outside its lists, or a listed asset that is not loaded is one error line and null.
    template <class T>
    T* Get(const std::string& group, const std::string& name) const {
        T* asset = nullptr;
        if constexpr (std::is_same_v<T, eng::GameObject>) {
            asset = GetFromLists<T>(prefabLists_, group, name, prefix_);
            if (asset == nullptr && IsListedQuietly(prefabLists_, group, name))
                LogNotLoaded(group, name);
        } else if constexpr (std::is_same_v<T, eng::Sprite>) {
            asset = GetFromLists<T>(markerLists_, group, name, prefix_);
            if (asset == nullptr && IsListedQuietly(markerLists_, group, name))
                LogNotLoaded(group, name);
        } else {
            LogWrongType(typeid(T));
        }
        return asset;
    }

    static std::pair<std::string, std::string> GetEntrySpriteName(const setup::OverrideFlags& entry);
    static std::pair<std::string, std::string> GetEntrySpriteNameById(std::int32_t graphicId);
    static std::string GetGroupSpriteName(const setup::OverrideFlags& entry);
    // The last alternate of the group sprite the registry's group holds; `name` unchanged when none does.
    static void FindGroupSpriteName(const setup::OverrideFlags& entry, std::string& name);
    static std::string GetItemSpriteGroup(const CatalogueItem& item);
    static bool ExistsInGroup(const std::string& group, const std::string& name);

    // Requests the entry's sprite (once per graphic id) and its group's common sprite (once per group, and
    // only when the group holds one).
    void RequestEntrySprites(const setup::OverrideFlags& entry);
    // Whether the entry's request has finished; ArgumentException naming the graphic id when the entry was
    // never requested.
    bool IsEntrySpriteReady(const setup::OverrideFlags& entry) const;
    eng::Sprite* GetEntrySprite(const setup::OverrideFlags& entry) const;
    // The common sprite of the entry's group once its request has finished; null before, or when the group
    // holds none (nothing was requested).
    eng::Sprite* GetGroupSprite(const setup::OverrideFlags& entry) const;

    // Forgets (and unloads) the requests of items no longer listed, then requests every listed item again.
    void SyncItemSprites(const std::vector<CatalogueItem>& items);
    bool AreItemSpritesReady(const std::vector<CatalogueItem>* items) const;
    eng::Sprite* GetItemSprite(const CatalogueItem& item) const;

    // Every record's sprite (text 0, text 1) under its key.
    void CopyRecordSprites(std::map<std::int32_t, eng::Sprite*>& sprites) const;

    // Unloads the prefabs, the marker graphics and every requested sprite; forgets the records and requests.
    void UnloadAll();

    std::map<std::int32_t, const MasterRecord*> recordsById;
    // The catalogue map's area records, set by the mode controller; entries read them to choose their
    // shown areas.
    std::map<std::int32_t, const MasterRecord*> areaRecords;
    std::map<std::int32_t, std::shared_ptr<AssetLoadRequest>> entrySpriteRequests;
    std::map<std::string, std::shared_ptr<AssetLoadRequest>> groupSpriteRequests;
    std::map<std::int32_t, std::shared_ptr<AssetLoadRequest>> itemSpriteRequests;

private:
    static bool IsListedQuietly(const Lists& lists, const std::string& group, const std::string& name);
    void LogNotLoaded(const std::string& group, const std::string& name) const;
    static std::shared_ptr<AssetLoadRequest> StartSpriteRequest(const std::string& group,
                                                                const std::string& name);
    static eng::Sprite* SpriteOf(const std::shared_ptr<AssetLoadRequest>& request);

    Lists markerLists_;
};

}  // namespace game
