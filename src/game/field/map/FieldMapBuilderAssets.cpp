// The map builder's asset requests, its character cache, its asset tables and the look-ups other field code
// makes on it.
#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/mapfile/MapLayerRecord.h"
#include "game/core/sprites/CharacterAnimationDocument.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/actors/EffectRenderPrefabFile.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldMapObjectKinds.h"
#include "game/field/map/FieldMapSeams.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapCatalog.h"
#include "game/field/map/MapObjectLayer.h"
#include "game/field/map/MapObjectViewRecord.h"
#include "game/field/movement/FieldActorViewPool.h"
#include "game/field/util/ResourcePathUtil.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

// Collects the asset requests a map needs, then answers from the caches and tables filled once
// those assets are in. The Queue methods walk catalogs, common rows and map object layers;
// character groups are entered in a group-kind table as they are requested, and creating a
// character depends on that entry. GetCharacterObject builds characters on first use and keeps
// them by group and key. Names noted through RecordGetRegistryAsset are what ReleaseLoadedAssets
// later unloads. The remaining methods search component lists, read values with fallbacks for
// absent data, and keep small lists without duplicates.
void FieldMapBuilder::QueueCatalogAssets(const MapCatalog& catalog, const char* suffix) {
    const std::string tail = suffix != nullptr ? suffix : "";
    for (const MapCatalogAsset& asset : catalog.assets) {
        // A texture (its tileset's picture) loads as one; every other asset as a text.
        const std::string name = asset.NameWithSuffix(tail);
        // The third argument tells a null suffix from an empty one: both leave the tail empty, but
        // only a non-null suffix passes true.
        QueueInit(asset.type == MapCatalogAsset::kTextureType
                      ? MakeRequest<eng::Texture2D>(catalog.group, name, suffix != nullptr)
                      : MakeRequest<eng::TextAsset>(catalog.group, name, suffix != nullptr));
    }
}

// Requests the assets of the common object rows, then takes the groups to keep from the group-kind
// table. That list is a snapshot: groups registered afterwards are not in it unless AddKeepGroup
// adds them.
void FieldMapBuilder::QueueCommonObjects() {
    // The callback matters for type 11, which QueueObjectAssets requests only when it is given
    // one; with nullptr those rows would load nothing.
    const RequestCallback queue = [this](std::shared_ptr<AssetLoadRequest> request) {
        QueueInit(std::move(request));
    };
    for (const FieldMapSeams::CommonObjectRow& row : FieldMapSeams::Current().commonObjectRows()) {
        // Only the columns QueueObjectAssets needs are copied into a temporary record: column 2
        // through the constructor, column 1 as the link id and column 3 as the type.
        MapObjectDef record(row[2]);
        record.linkId = row[1];
        record.type = row[3];
        QueueObjectAssets(record, queue);
    }
    std::vector<std::string> keep;
    for (const auto& [group, kind] : t_->characterGroupKinds)
        keep.push_back(group);
    // Replaces the whole list, so a group put in earlier by AddKeepGroup survives only if it also
    // has an entry in the group-kind table.
    t_->keepGroups = std::move(keep);
}

// Chooses the requests for one record by its type; a type without a case asks for nothing. The
// callback is used by types 5 and 11 only, while the animated groups go straight to QueueInit. The
// record is taken by non-const reference because types 6 and 17 may change it.
void FieldMapBuilder::QueueObjectAssets(MapObjectDef& record, const RequestCallback& onRequest) {
    switch (record.type) {
        case 5: {
            const MapObjectViewRecord view = MapObjectViewRecord::From(record);
            if (view.spriteCount >= 1)
                RegisterPlainCharacterGroup(view.group, view.name, onRequest);
            break;
        }
        case 6:
        case 17: {
            // A link id of 0 is turned into 1 in the caller's record itself. This has to come
            // before the view is made, since the view is derived from the record, and whoever
            // reads the record later sees 1 as well.
            if (record.linkId == 0)
                record.linkId = 1;
            const MapObjectViewRecord view = MapObjectViewRecord::From(record);
            RegisterAnimatedCharacterGroup(view.group, view.name);
            break;
        }
        case 10: {
            const MapObjectViewRecord view = MapObjectViewRecord::From(record);
            // Type 10 takes its sprites from the view's second name, unlike the other animated
            // kinds, which use the first.
            RegisterAnimatedCharacterGroup(view.group, view.secondName);
            break;
        }
        case FieldMapObjectKinds::kAnimatedObject: {
            // A frame-animated map object shows the motions of its own character group, which must be
            // asked for before the builder places it (without it the object cannot be built).
            const MapObjectViewRecord view = MapObjectViewRecord::From(record);
            RegisterAnimatedCharacterGroup(view.group, view.name);
            break;
        }
        case 11: {
            const MapObjectViewRecord view = MapObjectViewRecord::From(record);
            // A group the view pool already has a source for needs no second request.
            if (actorViewPool_->HasSource(view.animationGroup))
                break;
            if (onRequest)
                onRequest(MakeRequest<eng::GameObject>(view.animationGroup, view.animationName, false));
            break;
        }
        default:
            break;
    }
}

// Walks the object layers of one entity; decoded entries that are not object layers and null
// records are passed over. Types 11, 12 and the band mesh are handled here because they need
// bookkeeping or error handling of their own; the rest go to QueueObjectAssets.
void FieldMapBuilder::QueueObjectSetAssets(const MapEntityInfo& objects) {
    if (objects.Objects == nullptr)
        return;
    for (const std::shared_ptr<DecodedMapObject>& decoded : *objects.Objects) {
        const auto* layer = dynamic_cast<const MapObjectLayer*>(decoded.get());
        if (layer == nullptr)
            continue;
        for (const std::shared_ptr<MapObjectDef>& record : layer->objects) {
            if (record == nullptr)
                continue;
            if (record->type == 11) {
                // QueueObjectAssets is called with a null callback further down and would request
                // nothing for type 11, so the request is made here, where the group can also be
                // noted in actorViewGroups.
                const MapObjectViewRecord view = MapObjectViewRecord::From(*record);
                if (actorViewPool_->HasSource(view.animationGroup))
                    continue;
                QueueInit(MakeRequest<eng::GameObject>(view.animationGroup, view.animationName, false));
                t_->actorViewGroups.push_back(view.animationGroup);
            } else if (record->type == FieldMapObjectKinds::kBandMesh) {
                // An exception from this call is not caught here: it leaves the loop, and the
                // records after this one are not queued.
                QueueEffectRenderAsset(*record);
            } else if (record->type == 12) {
                // A type-12 object whose assets cannot be asked for is logged; the others still load.
                try {
                    // The two pairs are independent, and one with an empty name is skipped. If the
                    // second pair throws, the first stays queued and recorded for release.
                    for (const auto& [group, name] : {std::pair{record->mapTextA, record->mapTextB},
                                                      std::pair{record->textB, record->textC}}) {
                        if (name.empty())
                            continue;
                        QueueInit(MakeRequest<eng::TextAsset>(group, name, false));
                        RecordGetRegistryAsset(group, name);
                    }
                } catch (const std::exception& error) {
                    eng::Debug::LogError(
                        fmt::format("FieldMapBuilder: the assets of a map object failed: {}", error.what()));
                }
            } else {
                QueueObjectAssets(*record, nullptr);
            }
        }
    }
}

// Does nothing when the record lacks a group (textC) or a name (textD), or when the registry has
// no store. With a store present, a missing entry is an error and throws before anything is
// registered, queued or recorded.
void FieldMapBuilder::QueueEffectRenderAsset(const MapObjectDef& record) {
    if (record.textC.empty() || record.textD.empty() || !ObjectRegistry::Instance().HasStore())
        return;
    if (!ObjectRegistry::Instance().Contains(record.textC, record.textD))
        throw FileNotFoundException(
            fmt::format("FieldMapBuilder: the effect '{}' of band mesh {} is not in the registry group '{}'",
                        record.textD, record.objectId, record.textC));
    EffectRenderPrefabFile::Register(eng::Engine::Current().assets(),
                                     ObjectRegistry::Instance().GetAddress(record.textC, record.textD),
                                     record.textD);
    // Given back with the map.
    QueueInit(MakeRequest<eng::GameObject>(record.textC, record.textD, false));
    RecordGetRegistryAsset(record.textC, record.textD);
}

// Queues the view's own objects first and then those held under keys, so both sets are requested
// in one pass.
void FieldMapBuilder::QueueEntityAssetsOf(const FieldMapView& view) {
    QueueObjectSetAssets(view.objects);
    for (const auto& [key, objects] : view.objectsByKey)
        QueueObjectSetAssets(objects);
}

std::string FieldMapBuilder::ImageAssetName(const std::string& path) {
    return ResourcePathUtil::FileNameOf(path);
}

// Requests an image as a sprite under its file name alone; the directory part of the path is
// dropped. Images for which HasExtraA answers true are neither requested nor recorded for release.
void FieldMapBuilder::QueueImage(const std::string& group, const std::string& path) {
    const std::string name = ImageAssetName(path);
    if (FieldSpriteEffectManager::HasExtraA(group, name))
        return;
    QueueInit(MakeRequest<eng::Sprite>(group, name, false));
    RecordGetRegistryAsset(group, name);
}

// Requests a plain group once. The check is by group only, so the first name wins: after ("g",
// "a"), a call with ("g", "b") returns without a request. A group already registered as animated
// is left as it is too.
void FieldMapBuilder::RegisterPlainCharacterGroup(const std::string& group, const std::string& name,
                                                  const RequestCallback& onRequest) {
    // An object that names no group has no character sprites to ask for.
    if (group.empty() || t_->characterGroupKinds.contains(group))
        return;
    std::shared_ptr<AssetLoadRequest> request = MakeRequest<eng::TextAsset>(group, name, false);
    if (onRequest)
        onRequest(std::move(request));
    else
        QueueInit(std::move(request));
    // Set after the request has been handed over, so an exception on the way leaves the group
    // unregistered and a later call can try again.
    t_->characterGroupKinds[group] = kPlainCharacters;
}

// Like the plain variant, registers a group once and keeps the first name. The kind stored here
// later makes CreateCharacterObject build the character through LoadCharacterAnimation.
void FieldMapBuilder::RegisterAnimatedCharacterGroup(const std::string& group, const std::string& name) {
    if (group.empty() || t_->characterGroupKinds.contains(group))
        return;
    // The sprite atlas (as LoadCharacterAnimation reads it) and the group's animation document.
    QueueInit(MakeRequest<eng::SpriteAtlas>(group, name, false));
    QueueInit(MakeRequest<eng::TextAsset>(group, kAnimationAssetName, false));
    t_->characterGroupKinds[group] = kAnimatedCharacters;
}

std::optional<std::int32_t> FieldMapBuilder::GetCharacterGroupKind(const std::string& group) const {
    const auto it = t_->characterGroupKinds.find(group);
    return it == t_->characterGroupKinds.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
}

// Returns the cached character or creates it. The cache is keyed by group and by the integer in
// column 2 or 1, not by name, so a second call with the same group and key but another name gets
// the first character. The cache keeps ownership; the caller receives a plain pointer. A null
// result is not cached, and the next call tries again.
FieldCharacterObject* FieldMapBuilder::GetCharacterObject(const MasterRecord& record,
                                                          const std::string& group, const std::string& name,
                                                          bool useColumn2) {
    const std::int32_t key = record.GetInt(useColumn2 ? 2 : 1);
    if (auto cached = t_->characterCache.find(group); cached != t_->characterCache.end())
        if (auto it = cached->second.find(key); it != cached->second.end())
            return it->second.get();
    // The label is read only if the record has a second string column; otherwise it stays empty.
    const std::string label = record.StringColumnCount() > 1 ? record.GetString(1) : std::string();
    return CreateCharacterObject(group, name, record.GetInt(0), key, label);
}

// Builds a player from assets that are already loaded. Without the atlas the result is null, but
// the animation document is optional: if it is absent, the player is still returned, with no
// document and no clips.
std::shared_ptr<SpriteAnimationPlayer> FieldMapBuilder::LoadCharacterAnimation(const std::string& group,
                                                                               const std::string& name) {
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().Contains(group, name))
        return nullptr;
    auto* sprites = AssetLoader::Instance()->GetByName<eng::SpriteAtlas>(group, name);
    if (sprites == nullptr)
        return nullptr;
    std::shared_ptr<const void> document;
    std::shared_ptr<const SpriteClipTable> clips;
    if (ObjectRegistry::Instance().Contains(group, kAnimationAssetName))
        if (auto* text = AssetLoader::Instance()->GetByName<eng::TextAsset>(group, kAnimationAssetName)) {
            // The text is copied into a shared string, so the player's document does not depend on
            // the text asset staying loaded.
            document = std::make_shared<const std::string>(text->text());
            // The group's motions; a document that does not read is named in one error line, and the
            // player keeps no motions (what shows the group then says it has none).
            try {
                clips = CharacterAnimationDocument::ReadClips(text->text(), group);
            } catch (const eng::ArgumentException& error) {
                // Only an ArgumentException is handled here; the player then keeps the document
                // but has null clips. Other exceptions pass to the caller.
                eng::Debug::LogError(fmt::format("FieldMapBuilder: {}", error.what()));
            }
        }
    auto player = std::make_shared<SpriteAnimationPlayer>(sprites, std::move(document));
    player->clips = std::move(clips);
    return player;
}

// Builds a character according to its group's kind and caches it, so the group must have been
// registered first. Missing sprites or a null player do not stop it: the character is cached
// without them, and GetCharacterObject keeps returning that same object. Call it once the group's
// assets have loaded.
FieldCharacterObject* FieldMapBuilder::CreateCharacterObject(const std::string& group,
                                                             const std::string& name, std::int32_t id,
                                                             std::int32_t key, const std::string& label) {
    const auto kind = t_->characterGroupKinds.find(group);
    if (kind == t_->characterGroupKinds.end()) {
        eng::Debug::LogError(
            fmt::format("FieldMapBuilder: the character group '{}' was never asked for", group));
        return nullptr;
    }
    auto setting = std::make_shared<SpriteSetting>();
    std::shared_ptr<FieldCharacterObject> result;
    if (kind->second == kPlainCharacters) {
        eng::Object* sprites = nullptr;
        if (AssetLoader::HasInstance() && ObjectRegistry::Instance().Contains(group, name))
            sprites = AssetLoader::Instance()->GetByName<eng::Object>(group, name);
        setting->Set(SpriteSetting::kDefault, label, nullptr);
        result = std::make_shared<FieldCharacterObject>(id, std::move(setting), sprites);
    } else if (kind->second == kAnimatedCharacters) {
        std::shared_ptr<SpriteAnimationPlayer> player = LoadCharacterAnimation(group, name);
        result = std::make_shared<FieldCharacterObject>(id, std::move(setting), std::move(player));
    } else {
        return nullptr;
    }
    auto& table = t_->characterCache[group];
    // The emplace does not overwrite: for a key in use the new object is dropped, the cached one
    // stays and the call throws. GetCharacterObject looks in the cache first and so does not run
    // into this.
    if (!table.emplace(key, result).second)
        throw eng::ArgumentException(
            fmt::format("FieldMapBuilder: the character {} of group '{}' is cached already", key, group));
    return result.get();
}

// Registers an animated group whose assets were loaded by other means and creates its first
// character. Both the sprites and the animation document must be loaded. This is tested before the
// group's registration, so a registered group with unloaded assets throws instead of only warning.
void FieldMapBuilder::LoadCharacterObject(const MasterRecord& record, const std::string& group,
                                          const std::string& name) {
    // The order of the terms matters: the loader's instance is used only after HasInstance has
    // answered true.
    const bool loaded = AssetLoader::HasInstance() && ObjectRegistry::Instance().Contains(group, name) &&
                        ObjectRegistry::Instance().Contains(group, kAnimationAssetName) &&
                        AssetLoader::Instance()->IsLoadedByName(group, name) &&
                        AssetLoader::Instance()->IsLoadedByName(group, kAnimationAssetName);
    if (!loaded)
        throw eng::InvalidOperationException(
            fmt::format("FieldMapBuilder: the character group '{}' has no loaded sprites '{}' and animation",
                        group, name));
    if (t_->characterGroupKinds.contains(group)) {
        eng::Debug::LogWarning(
            fmt::format("FieldMapBuilder: the character group '{}' is loaded already", group));
        return;
    }
    // Must come before GetCharacterObject, because CreateCharacterObject refuses a group without a
    // kind. The true passed there makes column 2 the cache key.
    t_->characterGroupKinds[group] = kAnimatedCharacters;
    GetCharacterObject(record, group, name, true);
}

std::size_t FieldMapBuilder::CachedCharacterCount(const std::string& group) const {
    const auto it = t_->characterCache.find(group);
    return it == t_->characterCache.end() ? 0 : it->second.size();
}

void FieldMapBuilder::RecordGetRegistryAsset(const std::string& group, const std::string& name) {
    t_->loadedAssetNames[group].push_back(name);
}

// Unloads once per recorded entry. Names are recorded without a duplicate check, so one recorded
// twice is unloaded twice. The list is cleared even without a loader, and a second call then has
// nothing to unload.
void FieldMapBuilder::ReleaseLoadedAssets() {
    if (AssetLoader::HasInstance())
        for (const auto& [group, names] : t_->loadedAssetNames)
            for (const std::string& name : names)
                AssetLoader::Instance()->UnloadByName(group, name);
    t_->loadedAssetNames.clear();
}

// Looks an asset up once and stores the result, null included. If it was not available on the
// first call, later calls return early and the null stays in the table, so load the asset before
// calling this.
void FieldMapBuilder::LoadAssetIntoTable(const std::string& group, const std::string& name) {
    auto& table = t_->loadedAssetTables[group];
    if (table.contains(name))
        return;
    eng::Object* asset =
        AssetLoader::HasInstance() ? AssetLoader::Instance()->GetByName<eng::Object>(group, name) : nullptr;
    table.emplace(name, asset);
}

// Tells three cases apart: an unknown group gives null, a known group without the name throws, and
// a name stored with a null asset gives null.
eng::Object* FieldMapBuilder::GetTableAsset(const std::string& group, const std::string& name) const {
    const auto table = t_->loadedAssetTables.find(group);
    if (table == t_->loadedAssetTables.end())
        return nullptr;
    const auto it = table->second.find(name);
    if (it == table->second.end())
        throw eng::KeyNotFoundException(
            fmt::format("FieldMapBuilder: the asset table of group '{}' has no '{}'", group, name));
    return it->second.get();
}

// Returns the components of one kind in their original order. A null component or one without data
// throws, even if others would have matched.
FieldMapBuilder::ComponentList FieldMapBuilder::FindObjectsOf(std::int32_t type,
                                                              const ComponentList& components) {
    ComponentList found;
    for (const eng::Ref<MapObjectComponent>& component : components) {
        if (!component || component->data == nullptr)
            throw eng::NullReferenceException("FieldMapBuilder: a map object without its data object");
        if (component->data->kind == type)
            found.push_back(component);
    }
    return found;
}

// Finds an entrance, an object of kind 0, by comparing its extra value with the number. If two
// entrances carry number 3, the one earlier in the list is returned with a warning. An empty list
// or no match logs an error and gives null, so callers must check the result.
MapObjectComponent* FieldMapBuilder::FindObject(const ComponentList& components, std::int32_t number) {
    if (components.empty()) {
        eng::Debug::LogError(fmt::format("FieldMapBuilder: no map objects to find entrance {} in", number));
        return nullptr;
    }
    ComponentList matches;
    for (const eng::Ref<MapObjectComponent>& component : FindObjectsOf(0, components))
        if (component->data->extraValue == number)
            matches.push_back(component);
    if (matches.empty()) {
        eng::Debug::LogError(fmt::format("FieldMapBuilder: the map has no entrance {}", number));
        return nullptr;
    }
    if (matches.size() > 1)
        eng::Debug::LogWarning(fmt::format("FieldMapBuilder: the map has {} entrances {}; the first is taken",
                                           matches.size(), number));
    return matches.front().get();
}

// Layers 0 to 15 pass through and others become 9: 15 stays 15, while 16 and -1 both give 9. A
// component without data counts as layer 0, not 9.
std::int32_t FieldMapBuilder::GetObjectSortingLayer(const MapObjectComponent& component) {
    const std::int32_t layer = component.data != nullptr ? component.data->layer : 0;
    // The sorting layers a map object can be on.
    return layer >= 0 && layer <= 15 ? layer : 9;
}

// The casts drop any fraction toward zero, and a component without a record gives the default
// vector.
eng::Vector2Int FieldMapBuilder::GetObjectPosition(const MapObjectComponent& component) {
    if (component.record == nullptr)
        return {};
    return {static_cast<std::int32_t>(component.record->tilePosition.x),
            static_cast<std::int32_t>(component.record->tilePosition.y)};
}

std::int32_t FieldMapBuilder::GetObjectDirection(const MapObjectComponent& component) {
    return component.record != nullptr ? component.record->directionFlags.value_or(0) : 0;
}

void FieldMapBuilder::RefreshLayerObjects(const ComponentList& components) {
    for (const eng::Ref<MapObjectComponent>& component : components)
        if (component)
            component->Refresh();
}

// Refreshes the children under the default key first and then those of the other keys. The default
// key is skipped in the loop so that its objects are not refreshed twice.
void FieldMapBuilder::RefreshEntityLayers(const FieldEntity& entity) {
    if (auto children = entity.GetChildren(FieldEntity::kDefaultKey))
        RefreshLayerObjects(*children);
    for (const std::string& key : entity.GetKeys())
        if (key == FieldEntity::kDefaultKey)
            continue;
        else if (auto children = entity.GetChildren(key))
            RefreshLayerObjects(*children);
}

// No catalog, an empty key, an unknown key and an entry that is not a text asset all give nullopt;
// an empty string therefore means the text exists and is empty.
std::optional<std::string> FieldMapBuilder::GetCatalogText(const std::string& key) const {
    if (resourceCatalog_ == nullptr || key.empty())
        return std::nullopt;
    const auto it = resourceCatalog_->find(key);
    if (it == resourceCatalog_->end())
        return std::nullopt;
    if (const auto* text = dynamic_cast<const eng::TextAsset*>(it->second.get()))
        return text->text();
    return std::nullopt;
}

FieldActorView* FieldMapBuilder::GetActorView(const std::string& key, bool reuse, bool flag,
                                              std::int32_t order) {
    return actorViewPool_->Create(key, reuse, flag ? 1 : 0, order);
}

void FieldMapBuilder::RefreshActorViews(bool keepOthers) {
    actorViewPool_->RefreshVisible(keepOthers);
}

// Shares one graphic per asset name and variant. The row's column 0 and the key are not part of
// that look-up, so a later call with the same name and variant gets the values of the call that
// created it.
std::shared_ptr<const FieldGraphic> FieldMapBuilder::GetGraphic(const MasterRecord& row,
                                                                const std::string& assetName,
                                                                const std::string& key) {
    const std::int32_t variant = MasterRecord::IntOrZero(&row, 2);
    // A reference to the table's own slot, created null when absent, so the assignment below fills
    // the table directly.
    std::shared_ptr<const FieldGraphic>& graphic = t_->graphics[{assetName, variant}];
    if (graphic == nullptr)
        graphic = std::make_shared<const FieldGraphic>(FieldGraphic{row.GetInt(0), assetName, key, variant});
    return graphic;
}

void FieldMapBuilder::AddUsedAssetName(const std::string& name) {
    if (std::find(t_->usedAssetNames.begin(), t_->usedAssetNames.end(), name) == t_->usedAssetNames.end())
        t_->usedAssetNames.push_back(name);
}

// The list is optional, and an unset list differs from an empty one; the first group added creates
// it. Repeated groups are ignored, and the order of first addition is kept.
void FieldMapBuilder::AddKeepGroup(const std::string& group) {
    if (!t_->keepGroups.has_value())
        t_->keepGroups.emplace();
    if (std::find(t_->keepGroups->begin(), t_->keepGroups->end(), group) == t_->keepGroups->end())
        t_->keepGroups->push_back(group);
}

}  // namespace game
