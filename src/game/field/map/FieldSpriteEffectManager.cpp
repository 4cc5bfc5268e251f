/*
 * Lists the field's assets by type and group, requests them, reports when they have arrived and
 * unloads them. The constructor builds the lists once from fixed names and the current run lists;
 * LoadAll, IsAllLoaded and UnloadAll then all work from those same lists, so what is requested is
 * also what is waited for and given back. The preload set is owned here but loaded separately,
 * through the task from GetLoadTask. The two extra tables are static and shared by all callers;
 * they are built from assets that are already loaded, so BuildExtraTables belongs after the loads
 * have finished.
 */
#include "game/field/map/FieldSpriteEffectManager.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/StaticReset.h"
#include "game/data/master/ObjectAssetGroupRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/system/assets/AssetGroupRequests.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/TwoLevelTable.h"
#include "game/system/debug/FieldRunLists.h"

namespace game {

namespace {
// The registered callback empties the slot, after which the next Instance call builds a new
// manager from the run lists of that moment.
std::shared_ptr<FieldSpriteEffectManager>& Slot() {
    static std::shared_ptr<FieldSpriteEffectManager> slot;
    ENG_REGISTER_STATIC_RESET([] { slot.reset(); });
    return slot;
}

// Visits the pairs by type index, then by group name in map order, then in list order. A false
// from the callback returns from the whole function, since a break would leave only the innermost
// loop.
template <class F>
void ForEachAsset(
    const std::array<FieldSpriteEffectManager::Groups, FieldSpriteEffectManager::kTypeCount>& groups,
    F&& fn) {
    for (const FieldSpriteEffectManager::Groups& type : groups)
        for (const auto& [group, names] : type)
            for (const std::string& name : names)
                if (!fn(group, name))
                    return;
}

// A fixed group of `count` names: `prefix` and a two-digit number from 01.
std::vector<std::string> Numbered(const char* prefix, int count) {
    std::vector<std::string> names;
    // For the prefix "emote_", 9 gives "emote_09" and 10 gives "emote_10"; from 100 on the number
    // would simply have three digits.
    for (int i = 1; i <= count; ++i)
        names.push_back(std::string(prefix) + (i < 10 ? "0" : "") + std::to_string(i));
    return names;
}

// A name that is not loaded at this moment is left out, and a group with no loaded name gets no
// entry at all. The table is not updated when such an asset arrives later.
std::unique_ptr<FieldSpriteEffectManager::ExtraTable> BuildTable(
    const std::vector<FieldRunLists::AssetGroup>& list) {
    auto table = std::make_unique<FieldSpriteEffectManager::ExtraTable>();
    for (const auto& [group, names] : list)
        for (const std::string& name : names)
            if (AssetLoader::HasInstance() && AssetLoader::Instance()->IsLoadedByName(group, name))
                (*table)[group][name] = AssetLoader::Instance()->GetByName<eng::Object>(group, name);
    return table;
}
}  // namespace

FieldSpriteEffectManager::FieldSpriteEffectManager() {
    // Array indexes are one below the type numbers, so type 1 is element 0 and kCharacterType,
    // with value 1, is type 2.
    Groups& type1 = groups_[0];
    type1[kCommonGroup] = {"shadow", "balloon", "marker", "ripple"};
    type1[kEmoteGroup] = Numbered("emote_", 30);
    type1[kCursorGroup] = {"cursor_up", "cursor_down", "cursor_left", "cursor_right"};
    type1[kShadowGroup] = {"shadow_small", "shadow_large"};
    const FieldRunLists& lists = FieldRunLists::Current();
    for (const int id : lists.fieldEntryIds) {
        if (id == 0)
            continue;
        // An id without a record is skipped. try_emplace keeps an existing entry, so two ids that
        // share a group add it once, and a configured group with the name of a fixed one does not
        // replace the fixed list.
        if (const ObjectAssetGroupRecord* record = RecordLookup::Find<ObjectAssetGroupRecord>(id))
            type1.try_emplace(record->GetAssetGroup(), std::vector<std::string>{kConfiguredName});
    }
    groups_[kCharacterType][kCharacterGroup] = {"hero", "villager"};
    groups_[kCharacterType][kWalkerGroup] = Numbered("walker_", 18);
    groups_[2][kSoundGroup] = {"step_grass", "step_stone", "step_wood", "door_open",
                               "door_close", "chest_open", "bump"};
    groups_[2][kJingleGroup] = {"map_enter"};
    groups_[6][kReservedGroupA] = {};
    groups_[6][kReservedGroupB] = {};
    if (!lists.fieldListGroup.empty())
        groups_[3][lists.fieldListGroup] = lists.fieldListNames;
    // Assignment replaces, so a group here with the same name as fieldListGroup takes over its
    // list of names.
    for (const auto& [group, names] : lists.extraListA)
        groups_[3][group] = names;
    for (const auto& [group, names] : lists.extraListB)
        groups_[5][group] = names;
}

// The result refers to the slot itself, so a caller that needs the manager to survive a reset must
// copy the pointer.
const std::shared_ptr<FieldSpriteEffectManager>& FieldSpriteEffectManager::Instance() {
    std::shared_ptr<FieldSpriteEffectManager>& slot = Slot();
    if (slot == nullptr)
        slot = std::make_shared<FieldSpriteEffectManager>();
    return slot;
}

void FieldSpriteEffectManager::LoadAll() {
    for (std::size_t type = 0; type < kTypeCount; ++type) {
        // The characters' group holds sprite atlases; the other groups load as their data files.
        Groups files = groups_[type];
        if (type == kCharacterType) {
            const auto characters = files.find(kCharacterGroup);
            if (characters != files.end()) {
                AssetGroupRequests::RequestGroups<eng::SpriteAtlas>({*characters});
                // Removed only after the request has read the entry, and before the remaining
                // groups are requested, so the atlases are not requested again as text assets.
                files.erase(characters);
            }
        }
        AssetGroupRequests::RequestGroups<eng::TextAsset>(files);
    }
    // The field object loading service that loads after these groups is an interface no owner describes:
    // it has nothing to load.
}

// Without a loader the answer is false. The preload set is not asked, so a true result says
// nothing about prototypes, music or the common map.
bool FieldSpriteEffectManager::IsAllLoaded() const {
    if (!AssetLoader::HasInstance())
        return false;
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    bool all = true;
    ForEachAsset(groups_, [&](const std::string& group, const std::string& name) {
        all = loader->IsLoadedByName(group, name);
        return all;
    });
    return all;
}

void FieldSpriteEffectManager::UnloadAll() {
    if (AssetLoader::HasInstance()) {
        const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
        ForEachAsset(groups_, [&](const std::string& group, const std::string& name) {
            loader->UnloadByName(group, name);
            return true;
        });
    }
    if (preloadSet_ != nullptr)
        preloadSet_->Clear();
    // The set is created only together with the manager, so GetPreloadSet returns null from here
    // on. The null test above lets this method run twice.
    preloadSet_.reset();
}

std::unique_ptr<FieldSpriteEffectManager::ExtraTable>& FieldSpriteEffectManager::ExtraA() {
    static std::unique_ptr<ExtraTable> table;
    ENG_REGISTER_STATIC_RESET([] { table.reset(); });
    return table;
}

std::unique_ptr<FieldSpriteEffectManager::ExtraTable>& FieldSpriteEffectManager::ExtraB() {
    static std::unique_ptr<ExtraTable> table;
    ENG_REGISTER_STATIC_RESET([] { table.reset(); });
    return table;
}

void FieldSpriteEffectManager::BuildExtraTables() {
    ExtraA() = BuildTable(FieldRunLists::Current().extraListA);
    ExtraB() = BuildTable(FieldRunLists::Current().extraListB);
}

// The tables drop their references before the loader unloads the assets. The names come from the
// current run lists, so those must still be the lists the tables were built from.
void FieldSpriteEffectManager::UnloadExtra() {
    ExtraA().reset();
    ExtraB().reset();
    if (!AssetLoader::HasInstance())
        return;
    const FieldRunLists& lists = FieldRunLists::Current();
    for (const auto* list : {&lists.extraListA, &lists.extraListB})
        for (const auto& [group, names] : *list)
            for (const std::string& name : names)
                AssetLoader::Instance()->UnloadByName(group, name);
}

// GetExtraA and GetExtraB narrow this result with dynamic_cast, so an asset of another type reads
// as null there although HasExtraA or HasExtraB reports it.
eng::Object* FieldSpriteEffectManager::Find(const ExtraTable* table, const std::string& group,
                                            const std::string& name) {
    return TwoLevelTable::GetNested<eng::Object>(table, group, name);
}

}  // namespace game
