/*
 * Requests, hands out and unloads the sprites of catalogue entries, asset groups and items, next
 * to two fixed lists of prefabs and marker graphics. Asset names are built from the texts of a
 * graphic record, and each request is kept in a map under the graphic id, group or item id. The
 * getters look under the same key and give null until the request has finished and the registry
 * holds the asset. Callers therefore request first, poll for readiness and then fetch. UnloadAll
 * unloads by the names stored in the requests before it forgets them.
 */
#include "game/field/setup/MenuAssetTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "game/core/StringUtil.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text would match at every position and the loop would not
// end, hence the early return.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

const MasterRecord& GraphicOf(const setup::OverrideFlags& entry) {
    if (entry.graphicRecord == nullptr)
        throw eng::NullReferenceException("MenuAssetTable: the entry has no graphic record");
    return *entry.graphicRecord;
}

// Unloads the pair when the registry knows it; the table's names may be missing from a data folder.
void UnloadPair(const std::string& group, const std::string& name) {
    // The loader is asked for first: without one, neither the registry check nor the unload runs.
    if (AssetLoader::HasInstance() && AssetListTable::IsRegistered(group, name))
        AssetLoader::Instance()->UnloadByName(group, name);
}

}  // namespace

MenuAssetTable::MenuAssetTable() : AssetListTable("MenuAssetTable: ") {
    prefabLists_.Add(kMenuGroup, {"catalogue_list", "catalogue_detail", "catalogue_pages", "catalogue_map",
                                  "catalogue_sprites", "catalogue_result", "catalogue_notice"});
    markerLists_.Add(kMarkerGroup, {"marker_a", "marker_b"});
}

MenuAssetTable::~MenuAssetTable() = default;

MenuAssetTable& MenuAssetTable::Instance() {
    return eng::Engine::Current().Service<MenuAssetTable>();
}

const std::vector<std::string>& MenuAssetTable::ScreenPrefabNames() const {
    // The constructor adds this key, so the result is dereferenced without a null check. Changing
    // the key there means changing it here.
    return *prefabLists_.Find(kMenuGroup);
}

const std::vector<std::string>& MenuAssetTable::MarkerNames() const {
    return *markerLists_.Find(kMarkerGroup);
}

// Covers the fixed lists alone; entry, group and item sprites load when they are requested.
void MenuAssetTable::LoadAll() const {
    LoadPrefabs();
    LoadLists<eng::Sprite>(markerLists_);
}

// Get asks this after a null result, to write the "not loaded" line for a listed asset but not for
// an unknown name.
bool MenuAssetTable::IsListedQuietly(const Lists& lists, const std::string& group, const std::string& name) {
    const std::vector<std::string>* names = lists.Find(group);
    return names != nullptr && std::find(names->begin(), names->end(), name) != names->end();
}

void MenuAssetTable::LogNotLoaded(const std::string& group, const std::string& name) const {
    eng::Debug::LogError(prefix_ + group + "/" + name + " is not loaded");
}

// The group keeps its letter case while the name is lowered: texts "Ab" and "C01" give the pair
// "Ab", "ab_c01_icon".
std::pair<std::string, std::string> MenuAssetTable::GetEntrySpriteName(const setup::OverrideFlags& entry) {
    const MasterRecord& graphic = GraphicOf(entry);
    return {graphic.GetString(0),
            StringUtil::ToLowerAscii(fmt::format(kEntryFormat, graphic.GetString(0), graphic.GetString(1)))};
}

// For callers that have a graphic id but no entry. The pair must be built as in
// GetEntrySpriteName, or the two would name different assets for one graphic.
std::pair<std::string, std::string> MenuAssetTable::GetEntrySpriteNameById(std::int32_t graphicId) {
    const MasterRecord& graphic = MasterData::GetRequired<BattleGraphicRecord>(graphicId);
    return {graphic.GetString(0),
            StringUtil::ToLowerAscii(fmt::format(kEntryFormat, graphic.GetString(0), graphic.GetString(1)))};
}

std::string MenuAssetTable::GetGroupSpriteName(const setup::OverrideFlags& entry) {
    return fmt::format(kGroupFormat, StringUtil::ToLowerAscii(GraphicOf(entry).GetString(0)));
}

void MenuAssetTable::FindGroupSpriteName(const setup::OverrideFlags& entry, std::string& name) {
    const std::string& group = GraphicOf(entry).GetString(0);
    const std::string lowerGroup = StringUtil::ToLowerAscii(group);
    // The loop does not stop at a match, so later suffixes win: for group "Ab" holding "ab_body_a"
    // and "ab_body_c", the name ends as "ab_body_c". The registry is asked with the group in its
    // own letter case.
    for (const char* suffix : kGroupSuffixes) {
        std::string candidate = fmt::format(kGroupFormat, lowerGroup) + suffix;
        if (ExistsInGroup(group, candidate))
            name = std::move(candidate);
    }
}

// Items differ by group, not by sprite name, which is kItemSpriteName for all of them. Unlike an
// entry's sprite name, the result is not lowered.
std::string MenuAssetTable::GetItemSpriteGroup(const CatalogueItem& item) {
    if (item.record == nullptr)
        throw eng::NullReferenceException(
            fmt::format("MenuAssetTable: item {} has no graphic record", item.id));
    return Replace(fmt::format(kEntryFormat, item.record->GetString(0), item.record->GetString(1)),
                   kItemGroupFrom, kItemGroupTo);
}

// Each call builds the group's name list and scans it, and FindGroupSpriteName does so once per
// suffix.
bool MenuAssetTable::ExistsInGroup(const std::string& group, const std::string& name) {
    const std::vector<std::string> names = ObjectRegistry::Instance().GetAllInGroup(group);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The caller stores the returned request and later polls that same object.
std::shared_ptr<AssetLoadRequest> MenuAssetTable::StartSpriteRequest(const std::string& group,
                                                                     const std::string& name) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->Start<eng::Sprite>(group, name, false);
    AssetLoader::Instance()->EnqueueInit(request);
    return request;
}

eng::Sprite* MenuAssetTable::SpriteOf(const std::shared_ptr<AssetLoadRequest>& request) {
    if (request == nullptr || !request->IsFinished())
        return nullptr;
    // A finished request alone does not prove that the asset is there, so the registry is asked
    // before the loader.
    if (!ObjectRegistry::Instance().Contains(request->group, request->name))
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::Sprite>(request->group, request->name);
}

void MenuAssetTable::RequestEntrySprites(const setup::OverrideFlags& entry) {
    const MasterRecord& graphic = GraphicOf(entry);
    const std::int32_t id = graphic.GetId();
    // Entries that share a graphic record share one request.
    if (!entrySpriteRequests.contains(id)) {
        auto [group, name] = GetEntrySpriteName(entry);
        entrySpriteRequests[id] = StartSpriteRequest(group, name);
    }
    const std::string& group = graphic.GetString(0);
    if (groupSpriteRequests.contains(group))
        return;
    std::string name = GetGroupSpriteName(entry);
    if (!ExistsInGroup(group, name)) {
        // The plain name is not in the group, so it is dropped; otherwise it would remain in place
        // when no alternate is found.
        name.clear();
        FindGroupSpriteName(entry, name);
    }
    // Nothing is stored on this path, so the next entry of the group searches again.
    if (!ExistsInGroup(group, name))
        return;
    groupSpriteRequests[group] = StartSpriteRequest(group, name);
}

// Speaks for the entry's own sprite, not its group's. Finished does not mean loaded:
// GetEntrySprite can still give null afterwards.
bool MenuAssetTable::IsEntrySpriteReady(const setup::OverrideFlags& entry) const {
    const std::int32_t id = GraphicOf(entry).GetId();
    const auto it = entrySpriteRequests.find(id);
    if (it == entrySpriteRequests.end())
        throw eng::ArgumentException(kNotRequestedError + std::to_string(id));
    return it->second->IsFinished();
}

// An entry that was never requested gives null here, where IsEntrySpriteReady throws.
eng::Sprite* MenuAssetTable::GetEntrySprite(const setup::OverrideFlags& entry) const {
    const auto it = entrySpriteRequests.find(GraphicOf(entry).GetId());
    return it == entrySpriteRequests.end() ? nullptr : SpriteOf(it->second);
}

eng::Sprite* MenuAssetTable::GetGroupSprite(const setup::OverrideFlags& entry) const {
    const auto it = groupSpriteRequests.find(GraphicOf(entry).GetString(0));
    return it == groupSpriteRequests.end() ? nullptr : SpriteOf(it->second);
}

void MenuAssetTable::SyncItemSprites(const std::vector<CatalogueItem>& items) {
    // Starts as a copy of all requests and loses those still listed. With requests 1, 2, 3 and
    // items 2, 3, 4, only 1 is left to unload, and then 2, 3 and 4 are requested.
    std::map<std::int32_t, std::shared_ptr<AssetLoadRequest>> stale = itemSpriteRequests;
    for (const CatalogueItem& item : items)
        if (itemSpriteRequests.contains(item.id))
            stale.erase(item.id);
    // Walking the copy lets the loop erase from the member map without invalidating its own
    // iterator.
    for (const auto& [id, request] : stale) {
        const auto it = itemSpriteRequests.find(id);
        if (it == itemSpriteRequests.end())
            continue;
        // Must come before the erase, since the group and name are read from the request.
        UnloadPair(it->second->group, it->second->name);
        itemSpriteRequests.erase(it);
    }
    stale.clear();
    // A request already there is replaced, neither aborted nor unloaded: the new one asks for the same pair.
    for (const CatalogueItem& item : items)
        itemSpriteRequests[item.id] = StartSpriteRequest(GetItemSpriteGroup(item), kItemSpriteName);
}

// A null or empty list counts as ready, and so does an item without a request. The answer thus
// says something about loading only after SyncItemSprites has run for these items.
bool MenuAssetTable::AreItemSpritesReady(const std::vector<CatalogueItem>* items) const {
    if (items == nullptr)
        return true;
    return std::all_of(items->begin(), items->end(), [this](const CatalogueItem& item) {
        const auto it = itemSpriteRequests.find(item.id);
        return it == itemSpriteRequests.end() || it->second->IsFinished();
    });
}

eng::Sprite* MenuAssetTable::GetItemSprite(const CatalogueItem& item) const {
    const auto it = itemSpriteRequests.find(item.id);
    return it == itemSpriteRequests.end() ? nullptr : SpriteOf(it->second);
}

// Adds or overwrites one key per record and leaves other keys in the map alone. A null row still
// gets its key, with a null sprite.
void MenuAssetTable::CopyRecordSprites(std::map<std::int32_t, eng::Sprite*>& sprites) const {
    for (const auto& [key, row] : recordsById)
        sprites[key] = row == nullptr ? nullptr
                                      : AssetLoader::Instance()->GetByName<eng::Sprite>(row->GetString(0),
                                                                                        row->GetString(1));
}

// The area records are not touched here; the records by id and the three request maps are emptied.
void MenuAssetTable::UnloadAll() {
    UnloadPrefabs();
    UnloadLists(markerLists_);
    recordsById.clear();
    for (const auto& [id, request] : entrySpriteRequests)
        UnloadPair(request->group, request->name);
    entrySpriteRequests.clear();
    for (const auto& [group, request] : groupSpriteRequests)
        UnloadPair(request->group, request->name);
    groupSpriteRequests.clear();
    for (const auto& [id, request] : itemSpriteRequests)
        UnloadPair(request->group, request->name);
    itemSpriteRequests.clear();
}

}  // namespace game
