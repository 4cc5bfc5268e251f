/*
 * Builds the game objects for the parts of a map and holds the prefabs, materials, sprites,
 * textures and shader names they are made from. The tables are filled first, then CreateObject
 * sends each part by its kind to the tile layer path or the placed path, which read those tables
 * and throw when something required is absent. Layer textures follow the current map id and part
 * shaders the current layer key, two selections that are independent of each other. Both end up on
 * the one shared material, so the last texture or shader applied holds for whatever uses it.
 */
#include "game/field/map/MapObjectFactory.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "game/core/mapfile/MapLayer.h"
#include "game/core/mapfile/MapTileGrid.h"
#include "game/field/map/FieldPrefabCopies.h"
#include "game/field/render/MapObjectLayerView.h"
#include "game/field/render/TileLayerMesh.h"
#include "game/field/util/FieldConstants.h"

namespace game {

namespace {

// Later assets under a used name are dropped without an error. To replace one, its table must be
// cleared first, by ResetForMap for the tables of the map being built or by Release for the
// others.
template <class Table, class T>
void AddFirst(Table& table, const std::string& name, T* asset) {
    table.try_emplace(name, asset);
}

template <class Table>
auto* Lookup(const Table& table, const std::string& name) {
    const auto it = table.find(name);
    return it == table.end() ? nullptr : it->second.get();
}

}  // namespace

void MapObjectFactory::SetMaterial(std::size_t slot, eng::Material* material) {
    materials_.at(slot) = material;
    // The default shader is read once, when the material is set, so later shader changes on it
    // don't alter what RestoreSharedShader goes back to. Setting another shared material takes a
    // new default from it, while setting null keeps the old one.
    if (slot == kSharedMaterial && material != nullptr)
        defaultShader_ = material->shader();
}

void MapObjectFactory::SetObject(std::size_t slot, eng::GameObject* object) {
    objects_.at(slot) = object;
}

void MapObjectFactory::AddSharedTexture(const std::string& name, eng::Texture* texture) {
    AddFirst(sharedTextures_, name, texture);
}

void MapObjectFactory::AddTileTexture(const std::string& name, eng::Texture* texture) {
    AddFirst(tileTextures_, name, texture);
}

void MapObjectFactory::AddImage(const std::string& path, eng::Object* asset) {
    AddFirst(images_, path, asset);
}

void MapObjectFactory::AddPairedAsset(const std::string& name, eng::Object* asset) {
    AddFirst(pairedAssets_, name, asset);
}

eng::Texture* MapObjectFactory::GetSharedTexture(const std::string& name) const {
    return Lookup(sharedTextures_, name);
}

eng::Texture* MapObjectFactory::GetTileTexture(const std::string& name) const {
    return Lookup(tileTextures_, name);
}

eng::Object* MapObjectFactory::GetImage(const std::string& path) const {
    return Lookup(images_, path);
}

eng::Object* MapObjectFactory::GetPairedAsset(const std::string& name) const {
    return Lookup(pairedAssets_, name);
}

void MapObjectFactory::SelectMap(std::int32_t mapId) {
    currentMapId_ = mapId;
    mapTextures_.try_emplace(mapId);
}

void MapObjectFactory::SetMapTexture(const std::string& name, eng::Texture* texture) {
    if (!currentMapId_.has_value())
        throw eng::InvalidOperationException(
            "MapObjectFactory: a map texture needs a current map (SelectMap first)");
    // Writes to the current map's table, making it again if ForgetMap removed it in the meantime.
    mapTextures_[*currentMapId_][name] = texture;
}

eng::Texture* MapObjectFactory::GetMapTexture(std::int32_t mapId, const std::string& name) const {
    const auto it = mapTextures_.find(mapId);
    return it == mapTextures_.end() ? nullptr : Lookup(it->second, name);
}

void MapObjectFactory::ApplyLayerTexture(const MapTileEntry& entry) {
    if (entry.kind != 1 || !materials_[2])
        return;
    // A layer without its own texture must still set the default one, or it would show the texture
    // of the layer applied before it.
    eng::Texture* texture = currentMapId_.has_value() ? GetMapTexture(*currentMapId_, entry.name) : nullptr;
    materials_[2]->SetTexture(kTextureProperty, texture != nullptr ? texture : defaultTexture_.get());
}

// The prefabs, tile materials, part materials, animation entries, per-map texture tables and
// shader tables survive this call. Sprites and textures must be added after it, since their keys
// are reused by the next map and the first entry of a key wins.
void MapObjectFactory::ResetForMap() {
    RestoreSharedShader();
    if (materials_[kSharedMaterial])
        materials_[kSharedMaterial]->SetTexture(kTextureProperty, defaultTexture_.get());
    kept_.clear();
    images_.clear();
    pairedAssets_.clear();
    extras_.clear();
    sprites_.clear();
    textures_.clear();
}

eng::Sprite* MapObjectFactory::GetSprite(std::int32_t id) const {
    const auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : it->second.get();
}

eng::Texture* MapObjectFactory::GetTexture(const std::string& name) const {
    return Lookup(textures_, name);
}

void MapObjectFactory::SelectShaderTable(std::int32_t layerKey) {
    currentLayerKey_ = layerKey;
    // Selecting a key again keeps the shaders already in its table.
    shaderTables_.try_emplace(layerKey);
}

const MapObjectFactory::ShaderTable* MapObjectFactory::GetShaderTable(std::int32_t layerKey) const {
    const auto it = shaderTables_.find(layerKey);
    return it == shaderTables_.end() ? nullptr : &it->second;
}

void MapObjectFactory::AddShader(const std::string& name, const std::string& shader) {
    // The current key starts at 0 without a table, so shaders added before the first
    // SelectShaderTable are dropped. The same holds after RemoveShaderTable on the current key,
    // until it is selected again.
    const auto it = shaderTables_.find(currentLayerKey_);
    if (it != shaderTables_.end())
        it->second[name] = shader;
}

void MapObjectFactory::RemoveShaderTable(std::int32_t layerKey) {
    shaderTables_.erase(layerKey);
}

void MapObjectFactory::ApplyShader(const Part& part) {
    if (part.kind != 1)
        return;
    const ShaderTable* table = GetShaderTable(currentLayerKey_);
    // The empty iterator only gives the expression a value when there is no table; the next line
    // tests the table before it touches the iterator.
    const auto it = table != nullptr ? table->find(part.name) : ShaderTable::const_iterator();
    // The empty string makes SetSharedShader use the default shader, so a part without an entry
    // doesn't inherit the shader of the part before it.
    SetSharedShader(table != nullptr && it != table->end() ? it->second : std::string());
}

void MapObjectFactory::SetSharedShader(const std::string& shader) {
    if (materials_[kSharedMaterial])
        materials_[kSharedMaterial]->set_shader(shader.empty() ? defaultShader_ : shader);
}

void MapObjectFactory::RestoreSharedShader() {
    SetSharedShader(std::string());
}

void MapObjectFactory::SetTileShaderA(const std::string& shader) {
    if (materials_[kTileMaterialA])
        materials_[kTileMaterialA]->set_shader(shader);
}

void MapObjectFactory::SetTileShaderB(const std::string& shader) {
    if (materials_[kTileMaterialB])
        materials_[kTileMaterialB]->set_shader(shader);
}

void MapObjectFactory::AddSingleMaterial(const std::string& name, eng::Material* material) {
    AddFirst(singleMaterials_, name, material);
}

void MapObjectFactory::AddPartMaterial(const std::string& name, eng::Material* material) {
    AddFirst(partMaterials_, name, material);
}

eng::Material* MapObjectFactory::GetSingleMaterial(const std::string& name) const {
    return Lookup(singleMaterials_, name);
}

eng::Material* MapObjectFactory::GetPartMaterial(const std::string& name) const {
    return Lookup(partMaterials_, name);
}

void MapObjectFactory::AddAnimationEntry(const std::string& name, eng::Renderer* entry) {
    AddFirst(animationEntries_, name, entry);
}

eng::Renderer* MapObjectFactory::GetAnimationEntry(const std::string& name) const {
    return Lookup(animationEntries_, name);
}

// The size matters only to placed parts, and the suffix and source only to tile layers.
eng::GameObject* MapObjectFactory::CreateObject(const Part& part, const eng::Vector2& size,
                                                const std::string& suffix, const TileLayerMesh* source) {
    if (part.kind == 2)
        return CreateTileLayer(part, suffix, source);
    if (part.kind == 1 || part.kind == 3)
        return CreatePlaced(part, size);
    return nullptr;
}

eng::GameObject* MapObjectFactory::CreateTileLayer(const Part& part, const std::string& suffix,
                                                   const TileLayerMesh* source) {
    // A layer that builds its own mesh draws with material A, and one that shares the mesh of a
    // source draws with B. Only the material chosen here has to be set.
    const eng::Material* material = materials_[source == nullptr ? kTileMaterialA : kTileMaterialB].get();
    if (material == nullptr)
        throw eng::InvalidOperationException("MapObjectFactory: the tile layer '" + part.name +
                                             "' needs its tile material, which is not set");
    eng::GameObject* object = eng::GameObject::Create(TileLayerMesh::ObjectName(part.name, suffix));
    object->AddComponent<TileLayerMesh>()->Setup(*material, source);
    return object;
}

// Goes through CreateObject with a part that has just a name and kind 2, which is all the tile
// path reads. The result is never null, because that path either throws or returns an object with
// the mesh component.
TileLayerMesh* MapObjectFactory::CreateChunk(const MapLayer& layer, const eng::Vector2& size,
                                             const std::string& suffix, const TileLayerMesh* source) {
    Part part;
    part.name = layer.name;
    part.kind = 2;
    return CreateObject(part, size, suffix, source)->GetComponent<TileLayerMesh>();
}

eng::GameObject* MapObjectFactory::CreatePlaced(const Part& part, const eng::Vector2& size) {
    const ObjectData& data = part.data;
    const bool single = part.kind == 1;
    // Only kind 3 can be named: a kind 1 part with a texture name still uses the single prefab,
    // and its texture name is ignored.
    const bool named = !single && !data.textureName.empty();
    const bool animated = data.animationCount > 0;
    // Returns the exception instead of throwing it, so each throw stays visible where the check
    // fails.
    const auto missing = [&part](const std::string& what) {
        return eng::InvalidOperationException(
            fmt::format("MapObjectFactory: the part '{}' (kind {}) needs {}", part.name, part.kind, what));
    };
    // Everything the part needs is looked up before its prefab is copied, so a refused part leaves nothing.
    const eng::GameObject* prefab = objects_[single  ? kSinglePrefab
                                             : named ? kNamedPrefab
                                                     : kUnnamedPrefab]
                                        .get();
    if (prefab == nullptr)
        throw missing("its prefab, which is not set");
    // An index outside the range throws here, still before anything is copied.
    const std::pair<std::int32_t, std::int32_t>& pair = FieldConstants::KindPair(data.kindPairIndex);

    MapObjectLayerView::Setup setup;
    setup.name = part.name;
    setup.kind = part.kind;
    setup.value = data.value;
    setup.size = size;
    setup.frames = pair.first;
    setup.pairValue = pair.second;
    eng::Renderer* entry = nullptr;
    if (animated) {
        entry = GetAnimationEntry(data.animationName);
        if (entry == nullptr)
            throw missing(fmt::format("the animation entry '{}', which is not there", data.animationName));
        setup.texture = entry->material()->GetTexture(kTextureProperty);
        // With a pair that gives 4 frames, set-up number 0 leaves 1 frame and set-up number 2
        // keeps the 4. The pair's second value is passed on in both cases.
        if (data.setupNumber == 0)
            setup.frames = 1;
    } else {
        eng::Sprite* sprite = GetSprite(part.spriteId);
        if (sprite == nullptr)
            throw missing(fmt::format("the sprite {}, which is not there", part.spriteId));
        // Only parts without an animation need their sprite id to be in the table; animated parts
        // never look it up.
        setup.texture = sprite->texture();
    }
    // Appends to the set-up in call order, so the material list has one entry for kind 1 and two
    // for kind 3, with the "_a" material first.
    const auto material = [&](const MaterialTable& table, const char* name) {
        eng::Material* found = Lookup(table, name);
        if (found == nullptr)
            throw missing(fmt::format("the material '{}', which is not set", name));
        setup.materials.emplace_back(found);
    };
    if (single) {
        material(singleMaterials_, animated ? kSingleAnimated : kSinglePlain);
    } else {
        // A named part with animation count 2 gets "named_animated_a" and "named_animated_b",
        // while an unnamed one with count 0 gets "unnamed_plain_a" and "unnamed_plain_b".
        const char* const* names =
            named ? (animated ? kNamedAnimated : kNamedPlain) : (animated ? kUnnamedAnimated : kUnnamedPlain);
        material(partMaterials_, names[0]);
        material(partMaterials_, names[1]);
    }
    // Unlike the sprite and the materials, this texture may be absent: the part is then built with
    // a null extra texture.
    if (named)
        setup.extraTexture = GetTexture(data.textureName);

    eng::GameObject* object = CopyFieldPrefab(prefab, nullptr);
    auto* view = object->GetComponent<MapObjectLayerView>();
    if (view == nullptr) {
        // This is the one check that needs the copy itself, so the copy has to be destroyed before
        // throwing or it would stay behind.
        eng::Object::Destroy(object);
        throw missing("a MapObjectLayerView on its prefab");
    }
    if (entry != nullptr) {
        // The property is set on the entry's material, not on the materials in the set-up. Kind 1
        // and unnamed parts leave it as it is.
        if (named)
            entry->material()->SetFloat(kAnimatedProperty, 1.0f);
        view->animationEntry = entry;
    }
    // The set-up is moved away here and must not be read afterwards; the entry is already on the
    // view when it is applied.
    view->ApplySetup(std::move(setup));
    eng::Transform* transform = object->transform();
    // Only z changes. A prefab at (2, 3, 0) with part depth 5 ends at (2, 3, 5), measured from its
    // parent for kind 1 and in world space for kind 3.
    if (single) {
        const eng::Vector3 local = transform->localPosition();
        transform->set_localPosition({local.x, local.y, part.depth});
    } else {
        const eng::Vector3 world = transform->position();
        transform->set_position({world.x, world.y, part.depth});
    }
    return object;
}

void MapObjectFactory::ForgetMap(std::int32_t mapId) {
    // Layers of this map drawn afterwards fall back to the default texture, even if it is still
    // the current map.
    mapTextures_.erase(mapId);
}

void MapObjectFactory::Release() {
    for (eng::Ref<eng::Material>& material : materials_) {
        // The factory destroys its three slot materials itself, while prefabs, textures and the
        // named part materials only lose their reference here. Destroying must come before the
        // reference is cleared, since the pointer is taken from it.
        if (material)
            eng::Object::Destroy(material.get());
        material = nullptr;
    }
    for (eng::Ref<eng::GameObject>& object : objects_)
        object = nullptr;
    defaultTexture_ = nullptr;
    images_.clear();
    kept_.clear();
    pairedAssets_.clear();
    currentMapId_.reset();
    mapTextures_.clear();
    sharedTextures_.clear();
    tileTextures_.clear();
    sprites_.clear();
    textures_.clear();
    extras_.clear();
    // After this the factory has no default shader until a shared material is set again.
    defaultShader_.clear();
    currentLayerKey_ = 0;
    shaderTables_.clear();
    singleMaterials_.clear();
    partMaterials_.clear();
    animationEntries_.clear();
    // Dropping the callback also frees whatever it captured, so views can't call back through it
    // after release.
    onRefreshViews = nullptr;
}

}  // namespace game
