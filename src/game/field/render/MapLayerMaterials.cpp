/*
 * Writes map layer settings into materials, slot by slot. ApplySlot does the core work for one
 * slot and is reached through Apply for the layers of a mesh object, SetupSlot for a slot's owner,
 * and BindMaterial for a single material or renderer. Beside it sit keyed values and handlers that
 * an optional number can narrow down, and a table of shared textures that is filled with defaults
 * when found empty. SpriteTextureBinder fills material textures from named sprites and does so
 * again when the mesh object calls back.
 */
#include "game/field/render/MapLayerMaterials.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/core/DefaultColourTextures.h"
#include "game/core/mapfile/MaterialBinder.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/SharedLayerTextures.h"
#include "game/field/render/MapLayerSettings.h"
#include "game/field/render/MaterialPropertyAnimator.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

// Also drops the handlers and slot entries of an earlier setup, so they have to be registered
// after this call; keyedEntries_ is left as it is.
void MapLayerMaterials::Setup(const std::string& group, std::int32_t width, std::int32_t height) {
    textureGroup_ = group;
    viewSize_ = eng::Vector2{static_cast<float>(width), static_cast<float>(height)};
    handlers_.clear();
    ResetEntries();
}

void MapLayerMaterials::ResetEntries() {
    entries_ = {};
}

void MapLayerMaterials::SetEntries(const std::string& key, float value, std::optional<std::int32_t> number) {
    // An unknown key is ignored and nothing is created. With entries 1 and 2 under the key, number
    // 2 leaves entry 1 alone, while no number sets both.
    const auto entries = keyedEntries_.find(key);
    if (entries == keyedEntries_.end())
        return;
    for (auto& [entryNumber, entryValue] : entries->second)
        if (!number.has_value() || *number == entryNumber)
            entryValue = value;
}

bool MapLayerMaterials::TestEntries(const std::string& key, std::optional<std::int32_t> number) const {
    const auto entries = keyedEntries_.find(key);
    if (entries == keyedEntries_.end())
        return false;
    for (const auto& [entryNumber, entryValue] : entries->second)
        if ((!number.has_value() || *number == entryNumber) && entryValue != 0.0f)
            return true;
    return false;
}

std::optional<float> MapLayerMaterials::GetKeyedEntry(const std::string& key, std::int32_t number) const {
    const auto entries = keyedEntries_.find(key);
    if (entries == keyedEntries_.end())
        return std::nullopt;
    const auto entry = entries->second.find(number);
    return entry != entries->second.end() ? std::optional<float>(entry->second) : std::nullopt;
}

std::size_t MapLayerMaterials::CheckSlot(std::int32_t slot) {
    // The sign is tested before the cast, since a negative slot would turn into a huge unsigned
    // value.
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlotCount)
        throw eng::IndexOutOfRangeException("Map layer slot " + std::to_string(slot) + " is outside 0-7");
    return static_cast<std::size_t>(slot);
}

const MapLayerMaterials::LayerEntry& MapLayerMaterials::GetEntry(std::int32_t slot) const {
    return entries_[CheckSlot(slot)];
}

void MapLayerMaterials::SetEntrySettings(std::int32_t slot, std::shared_ptr<LayerSettings> settings) {
    entries_[CheckSlot(slot)].settings = std::move(settings);
}

void MapLayerMaterials::SetEntryTarget(std::int32_t slot, eng::Object* target) {
    entries_[CheckSlot(slot)].target = target;
}

void MapLayerMaterials::ApplyLayerTextures(const std::vector<eng::RenderTexture*>& textures) {
    // The lengths need not agree: surplus textures are ignored, and slots past the end of a short
    // list keep the texture they had.
    for (std::size_t i = 0; i < std::min(textures.size(), kSlotCount); ++i)
        entries_[i].texture = textures[i];
}

bool MapLayerMaterials::HasLayerTarget(std::int32_t layer) const {
    const std::int32_t slot = LayerToIndex(layer);
    // A slot outside 0 to 6 answers false here, where CheckSlot would throw for a negative one.
    if (slot < 0 || slot > 6)
        return false;
    return static_cast<bool>(entries_[static_cast<std::size_t>(slot)].target);
}

bool MapLayerMaterials::IsLayerListed(std::int32_t slot,
                                      const std::optional<std::vector<std::int32_t>>& layers) {
    // A missing list means every slot, an empty list none. The list holds layer numbers while the
    // slot is an index, so each layer is converted before the comparison.
    if (!layers)
        return true;
    return std::any_of(layers->begin(), layers->end(),
                       [&](std::int32_t layer) { return LayerToIndex(layer) == slot; });
}

// Handlers under one key are invoked in the order they were added, and one added twice runs twice.
// The pointer must not be null, as the loops over the lists use it unchecked.
void MapLayerMaterials::RegisterHandler(const void* key, std::shared_ptr<Handler> handler) {
    handlers_[key].push_back(std::move(handler));
}

void MapLayerMaterials::InvokeHandlers(const void* key, std::optional<std::int32_t> filterId,
                                       float argument) {
    const auto it = handlers_.find(key);
    if (it == handlers_.end())
        return;
    // Matching handlers run whether or not they are active; only AnyHandlerActive and
    // UpdateHandlers look at that state.
    for (const std::shared_ptr<Handler>& handler : it->second)
        if (!filterId || handler->filterId == *filterId)
            handler->Invoke(argument);
}

bool MapLayerMaterials::AnyHandlerActive(const void* key, std::optional<std::int32_t> filterId) const {
    const auto it = handlers_.find(key);
    if (it == handlers_.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const std::shared_ptr<Handler>& h) {
        return (!filterId || h->filterId == *filterId) && h->IsActive();
    });
}

void MapLayerMaterials::UpdateHandlers() {
    for (auto& [key, list] : handlers_)
        for (const std::shared_ptr<Handler>& handler : list)
            if (handler->IsActive())
                handler->Update();
}

namespace {
// The shared table starts with the default lookup textures, once per engine (and again after it was
// emptied).
void EnsureSharedDefaults() {
    if (!SharedLayerTextures::Current().empty())
        return;
    for (const std::string& name : MapLayerMaterials::SlotTextureNames())
        SharedLayerTextures::Set(eng::Shader::PropertyToID(name), MapLayerMaterials::DefaultTexture(name));
}
}  // namespace

void MapLayerMaterials::SetDefaultTexture(const std::string& property, eng::Texture* texture) {
    // Has to come before the Set below: once the table holds one texture it no longer counts as
    // empty, and the remaining defaults would not be filled in.
    EnsureSharedDefaults();
    SharedLayerTextures::Set(eng::Shader::PropertyToID(property), texture);
}

void MapLayerMaterials::ApplySharedTextures(eng::Material& material) {
    EnsureSharedDefaults();
    SharedLayerTextures::ApplyTo(material);
}

const std::vector<std::string>& MapLayerMaterials::SlotTextureNames() {
    static const std::vector<std::string> names{"_LookupA", "_LookupB", "_LookupC", "_LookupD"};
    return names;
}

// The shorter list that Apply uses for mesh objects; _LookupB and _LookupC are not written on
// their materials there.
const std::vector<std::string>& MapLayerMaterials::ObjectTextureNames() {
    static const std::vector<std::string> names{"_LookupA", "_LookupD"};
    return names;
}

const std::vector<std::string>& MapLayerMaterials::TileTextureNames() {
    static const std::vector<std::string> names{"_TileTexA", "_TileTexB", "_TileTexC", "_TileTexD",
                                                "_TileTexE"};
    return names;
}

// Pairs a shader property with the parameter member that SetupSlot reads for its blend. The invert
// parameter is in ParameterBindings but not here, so it gets no blend entry.
const std::vector<std::pair<std::string, std::string>>& MapLayerMaterials::SlotBlendPairs() {
    static const std::vector<std::pair<std::string, std::string>> pairs{
        {"_LayerTint", "tint"},
        {"_LayerBrightness", "brightness"},
        {"_LayerContrast", "contrast"},
        {"_LayerSaturation", "saturation"},
    };
    return pairs;
}

// Compares by position in SlotTextureNames, so the order of that list decides the default: index 0
// is white, 1 and 2 transparent, 3 flat normal. Any other name gives null.
eng::Texture* MapLayerMaterials::DefaultTexture(const std::string& name) {
    const std::vector<std::string>& names = SlotTextureNames();
    if (name == names[0])
        return DefaultColourTextures::Get(DefaultColourTextures::kWhite);
    if (name == names[1] || name == names[2])
        return DefaultColourTextures::Get(DefaultColourTextures::kTransparent);
    if (name == names[3])
        return DefaultColourTextures::Get(DefaultColourTextures::kFlatNormal);
    return nullptr;
}

eng::Texture* MapLayerMaterials::FallbackSource() {
    return DefaultColourTextures::Get(DefaultColourTextures::kBlack);
}

const std::vector<MaterialBinding>& MapLayerMaterials::ParameterBindings() {
    static const std::vector<MaterialBinding> bindings{
        {"_LayerTint", "tint", 1},         {"_LayerBrightness", "brightness", 0},
        {"_LayerContrast", "contrast", 0}, {"_LayerSaturation", "saturation", 0},
        {"_LayerInvert", "invert", 2},
    };
    return bindings;
}

const std::map<std::string, MaterialBinding>& MapLayerMaterials::EnsureBindingTable() {
    static const std::map<std::string, MaterialBinding> table = [] {
        std::map<std::string, MaterialBinding> byProperty;
        for (const MaterialBinding& binding : ParameterBindings())
            byProperty.emplace(binding.propertyName, binding);
        return byProperty;
    }();
    return table;
}

// The slot is checked first, so a bad index throws even when there is nothing to apply. Null
// settings or an empty slot return quietly and leave the material as it was; a null material is an
// error only once there is something to write.
void MapLayerMaterials::ApplySlot(eng::Material* material, std::int32_t slotIndex,
                                  const render::MapLayerSettings* settings,
                                  const std::vector<std::string>& names, bool useOverrides) {
    const std::size_t slot = CheckSlot(slotIndex);
    if (settings == nullptr)
        return;
    const std::shared_ptr<render::MapLayerSlot>& entry = settings->slots[slot];
    if (entry == nullptr)
        return;
    if (material == nullptr)
        throw eng::NullReferenceException(fmt::format("map layer slot {}: the material is null", slotIndex));
    // Both sizes are multiplied by 16 on the way to the shader: a mapWidth of 20 is written as
    // 320.
    material->SetFloat(kMapWidthProperty, settings->mapWidth * 16.0f);
    material->SetFloat(kMapHeightProperty, settings->mapHeight * 16.0f);
    // The slot's own parameters win over the settings' defaults, and a fresh set serves when both
    // are missing. The set is chosen whole, so a slot with its own parameters takes nothing from
    // the defaults. The fresh set is a named local because the reference may bind to it.
    const LayerParameterSet defaults;
    const LayerParameterSet& parameters = entry->parameters             ? *entry->parameters
                                          : settings->defaultParameters ? *settings->defaultParameters
                                                                        : defaults;
    MaterialBinder::Apply(material, parameters, ParameterBindings());
    eng::Texture* source = FallbackSource();
    // Two neighbouring slots share a field camera, as the index is halved: slots 4 and 5 both use
    // camera 2. For any other useCamera value the source stays the black fallback.
    if (entry->useCamera == 1) {
        if (!CameraManager::HasInstance() || CameraManager::Instance() == nullptr)
            throw eng::NullReferenceException(fmt::format(
                "map layer slot {}: no camera manager gives field camera {}", slotIndex, slotIndex / 2));
        const eng::Ref<eng::Camera>& camera = CameraManager::Instance()->GetLayerCamera(slotIndex / 2);
        if (!camera)
            throw eng::NullReferenceException(
                fmt::format("map layer slot {}: field camera {} is gone", slotIndex, slotIndex / 2));
        source = camera->targetTexture();
    }
    material->SetTexture(kLayerSourceProperty, source);
    for (const std::string& name : names) {
        // Starting from the default means that a name without an override, or with an empty one,
        // is still written, so no texture from an earlier call stays behind.
        eng::Texture* texture = DefaultTexture(name);
        if (useOverrides && entry->textureOverrides.has_value()) {
            const auto it = entry->textureOverrides->find(name);
            if (it != entry->textureOverrides->end() && it->second)
                texture = it->second.get();
        }
        material->SetTexture(name, texture);
    }
    material->SetTexture(kSharedTextureProperty, settings->sharedTexture.get());
    material->SetFloat(kIntensityProperty, entry->settings != nullptr ? entry->settings->strength : 1.0f);
}

void MapLayerMaterials::Apply(MapMeshObject* mapObject, const render::MapLayerSettings* settings) {
    if (mapObject == nullptr || settings == nullptr)
        return;
    for (const MapMeshObject::DrawnLayer& drawn : mapObject->GetDrawnLayers()) {
        const std::int32_t slot = LayerToIndex(drawn.layer);
        // Leaves slots 0, 2, 4 and 6. Both tests are needed: -2 is even too, and would index
        // outside the slots below.
        if (slot < 0 || slot > 6 || slot % 2 != 0)
            continue;
        if (settings->slots[static_cast<std::size_t>(slot)] == nullptr)
            continue;
        for (eng::Material* material : drawn.materials)
            ApplySlot(material, slot, settings, ObjectTextureNames(), true);
    }
}

namespace {
// The result is empty for a null set, an unknown member or a reader that gives nothing, so a blend
// entry can lack either of its two values.
std::optional<PropertyValue> ReadLayerMember(const LayerParameterSet* set, const std::string& member) {
    if (set == nullptr)
        return std::nullopt;
    const auto* reader = LayerParameterSet::Properties().FindReader(member);
    return reader != nullptr ? (*reader)(*set) : std::nullopt;
}
}  // namespace

void MapLayerMaterials::SetupSlot(MapLayerSlotOwner& owner, eng::Material* material, std::int32_t slotIndex) {
    EnsureBindingTable();
    const std::size_t slot = CheckSlot(slotIndex);
    if (slotIndex % 2 != 0)
        return;
    render::MapLayerSettings* settings = owner.GetLayerSettings();
    if (settings == nullptr)
        throw eng::NullReferenceException(
            fmt::format("map layer slot {}: the owner holds no layer settings", slotIndex));
    const std::shared_ptr<render::MapLayerSlot>& entry = settings->slots[slot];
    if (entry == nullptr)
        return;
    if (material == nullptr)
        throw eng::NullReferenceException(fmt::format("map layer slot {}: the material is null", slotIndex));
    // Set before ApplySlot runs below, so that call takes the field camera's texture as the source
    // and throws when the camera is missing. The flag stays in the settings, so later ApplySlot
    // calls with them see it too.
    entry->useCamera = 1;

    const LayerParameterSet fresh;
    const LayerParameterSet* defaults =
        settings->defaultParameters != nullptr ? settings->defaultParameters.get() : &fresh;
    auto blend = std::make_shared<render::LayerBlend>();
    for (const auto& [property, member] : SlotBlendPairs())
        blend->entries.push_back({property, member, ReadLayerMember(defaults, member),
                                  ReadLayerMember(entry->parameters.get(), member)});
    entry->blend = std::move(blend);

    // The callbacks may run after the owner is gone. They hold a raw pointer beside a weak token
    // and use the pointer only while the token lives, so the token has to expire no later than the
    // owner itself.
    const std::weak_ptr<const void> token = owner.GetLifetimeToken();
    MapLayerSlotOwner* held = &owner;
    auto animator = std::make_shared<MaterialPropertyAnimator>(
        material, slotIndex,
        [token, held](std::int32_t s, const std::string& name, float value) {
            if (!token.expired())
                held->OnSlotFloat(s, name, value);
        },
        [token, held](std::int32_t s, const std::string& name, const eng::Color& colour) {
            if (!token.expired())
                held->OnSlotColor(s, name, colour);
        });
    std::vector<MaterialPropertyAnimator::TweenPair> pairs;
    for (const render::LayerAnimation& animation : entry->animations)
        pairs.push_back({animation.key, {animation.from, animation.to, animation.seconds, true}});
    // Started before the hand-over, since the local pointer is empty once it has been moved to the
    // owner.
    animator->Start(pairs);
    owner.RegisterAnimator(std::move(animator));

    ApplySlot(material, slotIndex, settings, SlotTextureNames(), true);

    ObjectGroupRegistry::Instance().SetHandler(
        [token, held](GroupMember& member, void*) {
            if (!token.expired())
                held->OnMemberRegistered(member);
        },
        nullptr);
}

// Splits at either kind of slash: field/water gives water, a path without a slash comes back
// whole, and one that ends in a slash gives an empty string.
std::string MapLayerMaterials::FinalSegment(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

void MapLayerMaterials::BindMaterial(const render::MapLayerSettings* context, eng::Material* material,
                                     std::int32_t slot) {
    const std::size_t index = CheckSlot(slot);
    if (material == nullptr)
        throw eng::NullReferenceException(fmt::format("map layer slot {}: the material is null", slot));
    // Only a shader whose last path part is the layer shader's name takes the slot settings; the
    // layer texture below is bound for every shader.
    if (FinalSegment(material->shader()) == kLayerShaderName)
        ApplySlot(material, slot, context, SlotTextureNames(), true);
    // This strength comes from the entry filled by SetEntrySettings, not from the context that
    // ApplySlot reads.
    const std::shared_ptr<LayerSettings>& settings = entries_[index].settings;
    BindLayerTexture(material, settings != nullptr ? settings->strength : 1.0f);
}

void MapLayerMaterials::BindRenderer(const render::MapLayerSettings* context, eng::Renderer& renderer,
                                     std::int32_t slot) {
    BindMaterial(context, renderer.material(), slot);
}

void MapLayerMaterials::BindLayerTexture(eng::Material* material, float strength) {
    if (material == nullptr)
        throw eng::NullReferenceException("map layer texture: the material is null");
    // White with a blend of 1 is written first, so the quiet returns below leave the material with
    // these values and not with the texture of an earlier binding.
    material->SetTexture(kMainTextureProperty, DefaultColourTextures::Get(DefaultColourTextures::kWhite));
    material->SetFloat(kBlendProperty, 1.0f);
    const eng::Texture* source = material->GetTexture(kSourceTextureProperty);
    if (source == nullptr)
        throw eng::NullReferenceException(
            fmt::format("map layer texture: the material '{}' has no source texture", material->name()));
    eng::Texture* found = nullptr;
    try {
        // Looks in the group given to Setup for the source texture's name with the suffix added. A
        // texture that is not found, whether by exception or by null, is no error: the white one
        // stays.
        if (AssetLoader::HasInstance())
            found = AssetLoader::Instance()->GetByName<eng::Texture>(textureGroup_,
                                                                     source->name() + kLayerTextureSuffix);
    } catch (const FileNotFoundException&) {
        return;
    }
    if (found == nullptr)
        return;
    loadedTexture_ = found;
    // The wrap modes are set on the loaded texture itself, so other materials that use the same
    // texture object are affected too.
    found->wrapModeU = eng::TextureWrapMode::Repeat;
    found->wrapModeV = eng::TextureWrapMode::Clamp;
    material->SetTexture(kMainTextureProperty, found);
    material->SetFloat(kBlendProperty, strength);
}

void MapLayerMaterials::BindByAssetPath(MapMeshObject* meshObject, eng::Material& material,
                                        const LayerTextureRecord& record) {
    const std::string name = FinalSegment(record.assetPath);
    // The last part of the asset path selects the binding, and other names do nothing. The mesh
    // object and the rest of the record matter only to the sprite binding.
    if (name == kPathBindingName)
        ApplySharedTextures(material);
    else if (name == kSpriteBindingName)
        SpriteTextureBinder::Bind(meshObject, material, record);
}

void MapLayerMaterials::BindSpriteTextures(eng::Material& material, const std::vector<int>& propertyIds,
                                           const LayerTextureRecord& record) {
    std::size_t index = 0;
    std::size_t start = 0;
    // Names are split at commas, and each goes to the property id at its own position. An empty
    // piece still uses up a position: with three ids, a,,c fills the first and the third. An empty
    // list reads as one empty piece and binds nothing.
    while (start <= record.names.size()) {
        const std::size_t comma = record.names.find(',', start);
        const std::size_t end = comma == std::string::npos ? record.names.size() : comma;
        const std::string name = record.names.substr(start, end - start);
        if (!name.empty()) {
            if (index >= propertyIds.size())
                throw eng::IndexOutOfRangeException(
                    fmt::format("layer textures '{}': name {} ('{}') has no property (only {})", record.names,
                                index, name, propertyIds.size()));
            eng::Sprite* sprite = AssetLoader::HasInstance()
                                      ? AssetLoader::Instance()->GetByName<eng::Sprite>(record.folder, name)
                                      : nullptr;
            // Ends at the first sprite that cannot be used; textures already set for earlier names
            // stay on the material.
            if (sprite == nullptr || sprite->texture() == nullptr)
                throw FileNotFoundException(
                    fmt::format("layer textures: the sprite '{}' of '{}' {}", name, record.folder,
                                sprite == nullptr ? "is not loaded" : "has no texture"));
            material.SetTexture(propertyIds[index], sprite->texture());
        }
        ++index;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

const std::vector<int>& SpriteTextureBinder::PropertyIds() {
    // There is a single property id, so a record can bind one sprite here; a second non-empty name
    // throws in BindSpriteTextures.
    static const std::vector<int> ids{eng::Shader::PropertyToID(MapLayerMaterials::kSpriteTextureProperty)};
    return ids;
}

eng::Material* SpriteTextureBinder::Bind(MapMeshObject* meshObject, eng::Material& material,
                                         const LayerTextureRecord& record) {
    // The textures go on before the mesh object takes the material, so a missing sprite throws
    // while the mesh object is still unchanged.
    MapLayerMaterials::BindSpriteTextures(material, PropertyIds(), record);
    if (meshObject == nullptr)
        return &material;
    eng::Material* replaced = meshObject->ReplaceMaterial(material);
    // The record is captured by value, because the callback can run after this call, when the
    // caller's record may be gone.
    meshObject->SetMaterialCallback([record](eng::Material* target) {
        if (target != nullptr)
            MapLayerMaterials::BindSpriteTextures(*target, PropertyIds(), record);
    });
    // Comes after the callback is set, so a refresh that calls back already finds the new one.
    meshObject->Refresh();
    return replaced;
}

}  // namespace game
