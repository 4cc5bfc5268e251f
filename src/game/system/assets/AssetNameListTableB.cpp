/*
 * Keeps the lists of viewer assets and takes them through a staged load. LoadAll starts the fixed
 * lists and two whole groups; repeated IsReady calls then wait for them, read the layout text, and
 * start and await the sprites it names. Those sprites cannot be listed sooner, because their names
 * come from a text that is itself one of the loaded assets. layoutRead_ marks the stage of the
 * wait: FailedAsset reads it too, and UnloadAll clears it so that a later opening passes through
 * both stages again.
 */
#include "game/system/assets/AssetNameListTableB.h"

#include <exception>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/ViewerLayoutRecord.h"

namespace game {

namespace {
// The layout source tables: int 1 of each record is the id of an asset record (table 14) whose text 0 names a
// registry group. The game keeps one such table and derives both layout lists from it.
using LayoutSourceA = Table43Record;
using LayoutSourceB = Table43Record;
}  // namespace

AssetNameListTableB::AssetNameListTableB() : AssetListTable("Viewer assets: ") {
    prefabLists_.Add(kPrefabGroup1, {"ViewerMain", "ViewerList", kSharedPrefabName});
    prefabLists_.Add(kPrefabGroup2, {"ViewerCompare", "ViewerDetail", kSharedPrefabName});
    // The music players' parts: the key-driven player's track row, the walker and the floating sprite of the
    // walking picture, and the pointer player's track row and the parade's visitor.
    prefabLists_.Add(kPrefabGroup3, {"ViewerArrow", "ViewerBadge", "MusicTrackRow", "PartyWalker",
                                     "FloatingSprite", "TrackRow", "ParadeVisitor"});
    textLists_.Add(kLayoutGroup, {kLayoutName});
    // The backdrop and the pictures of the walking scene's floating sprites.
    spriteLists_.Add(kLayoutGroup, {kBackdropName, "float_a", "float_b", "float_c"});
}

AssetNameListTableB& AssetNameListTableB::Instance() {
    return eng::Engine::Current().Service<AssetNameListTableB>();
}

void AssetNameListTableB::LoadAll() const {
    LoadLists<eng::GameObject>(prefabLists_);
    LoadLists<eng::TextAsset>(textLists_);
    LoadLists<eng::Sprite>(spriteLists_);
    if (!AssetLoader::HasInstance())
        return;
    // Group 3 is also in prefabLists_, so its listed prefabs have been requested as GameObject
    // above before the group load reaches them; keep this order, or the group load would choose
    // their kind.
    AssetLoader::Instance()->LoadGroup(kPrefabGroup3);
    // No list holds the common group, so this call alone starts it, while AreFixedAssetsLoaded
    // waits for it.
    AssetLoader::Instance()->LoadGroup(kCommonGroup);
}

bool AssetNameListTableB::AreFixedAssetsLoaded() const {
    return AreListsLoaded(prefabLists_) && AreListsLoaded(textLists_) && AreListsLoaded(spriteLists_) &&
           AssetLoader::HasInstance() && AssetLoader::Instance()->IsGroupLoaded(kCommonGroup);
}

bool AssetNameListTableB::IsReady() {
    if (!AreFixedAssetsLoaded())
        return false;
    // The layout is read only after the fixed assets have loaded, since GetText has no text to
    // give before that. Setting the flag keeps later polls from parsing the text and requesting
    // the sprites again.
    if (!layoutRead_) {
        ReadLayout(GetText<eng::TextAsset>(kLayoutGroup, kLayoutName));
        LoadLists<eng::Sprite>(layoutSpritesA_);
        LoadLists<eng::Sprite>(layoutSpritesB_);
        layoutRead_ = true;
    }
    return AreListsLoaded(layoutSpritesA_) && AreListsLoaded(layoutSpritesB_);
}

std::string AssetNameListTableB::FailedAsset() const {
    for (const Lists* lists : {&prefabLists_, &textLists_, &spriteLists_})
        if (std::string failed = FirstFailed(*lists); !failed.empty())
            return failed;
    if (ObjectRegistry::Instance().HasStore()) {
        Lists common;
        // The common group has no list of its own, so a temporary one is made from the registry's
        // names for FirstFailed to check.
        common.Add(kCommonGroup, ObjectRegistry::Instance().GetAllInGroup(kCommonGroup));
        if (std::string failed = FirstFailed(common); !failed.empty())
            return failed;
    }
    // Before the layout is read, its sprites have not been requested in this opening. Lists kept
    // from an earlier opening would look like failed loads here, so they are left out.
    if (!layoutRead_)
        return {};
    for (const Lists* lists : {&layoutSpritesA_, &layoutSpritesB_})
        if (std::string failed = FirstFailed(*lists); !failed.empty())
            return failed;
    return {};
}

template <class Source>
void AssetNameListTableB::ReadLayoutSource(Lists& lists, const std::vector<std::string>& layoutNames) {
    // A filled list is kept, so a second opening reuses the groups and names found in the first.
    if (!lists.groups().empty() || !MasterData::HasInstance())
        return;
    const MasterData& master = *MasterData::Instance();
    const RecordDictionary<Source>* sources = master.GetAll<Source>();
    if (sources == nullptr)
        return;
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    for (const Source& source : *sources) {
        const AssetRecord* groupRecord = master.Get<AssetRecord>(source.GetInt01());
        if (groupRecord == nullptr) {
            eng::Debug::LogError(
                fmt::format("Viewer assets: the layout source {} names the asset record {}, "
                            "which the asset table does not have",
                            source.GetId(), source.GetInt01()));
            continue;
        }
        const std::string& group = groupRecord->GetAssetGroup();
        // Several source records can lead to the same group. The names chosen depend only on the
        // group and the layout, so a second pass would find the same ones.
        if (lists.Find(group) != nullptr)
            continue;
        std::vector<std::string> named;
        const std::vector<std::string> held =
            registry.HasStore() ? registry.GetAllInGroup(group) : std::vector<std::string>();
        // Keeps the names that both the registry and the layout have, in the registry's order:
        // held a, b, c with layout names c, a gives a, c. A layout name the group lacks is dropped
        // without an error.
        for (const std::string& name : held)
            for (const std::string& layoutName : layoutNames)
                if (name == layoutName)
                    named.push_back(name);
        lists.Add(group, std::move(named));
    }
}

void AssetNameListTableB::ReadLayout(const eng::TextAsset* layout) {
    std::vector<std::string> names;
    if (layout == nullptr) {
        eng::Debug::LogError(
            fmt::format("Viewer assets: the layout '{}/{}' is not loaded; it names no sprites", kLayoutGroup,
                        kLayoutName));
    } else {
        try {
            if (const std::optional<ViewerLayoutRecord> record =
                    eng::Json::FromJson<ViewerLayoutRecord>(layout->text())) {
                // The result is kept in a local so that both iterators below come from the same
                // container.
                const auto ordered = record->InViewerOrder();
                names.assign(ordered.begin(), ordered.end());
            }
        } catch (const std::exception& error) {
            eng::Debug::LogError(
                fmt::format("Viewer assets: the layout '{}/{}' does not read ({}); it names no "
                            "sprites",
                            kLayoutGroup, kLayoutName, error.what()));
        }
    }
    // Runs after a failed read too: with no names, the source groups are entered with empty name
    // lists and there are no sprites to wait for.
    ReadLayoutSource<LayoutSourceA>(layoutSpritesA_, names);
    ReadLayoutSource<LayoutSourceB>(layoutSpritesB_, names);
}

void AssetNameListTableB::UnloadAll() {
    for (const Lists* lists : {&prefabLists_, &textLists_, &spriteLists_, &layoutSpritesA_, &layoutSpritesB_})
        UnloadLists(*lists);
    // Without this, the next opening would skip the stage that requests the layout sprites and
    // would wait for sprites that were just unloaded.
    layoutRead_ = false;
}

}  // namespace game
