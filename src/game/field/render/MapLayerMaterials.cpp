#include "game/field/render/MapLayerMaterials.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/render/Shader.h"
#include "game/field/actors/SharedLayerTextures.h"

namespace game {

void MapLayerMaterials::Setup(const std::string& group, std::int32_t width, std::int32_t height) {
    textureGroup_ = group;
    viewSize_ = eng::Vector2{static_cast<float>(width), static_cast<float>(height)};
    handlers_.clear();
    ResetEntries();
}

void MapLayerMaterials::ResetEntries() {
    entries_ = {};
}

std::size_t MapLayerMaterials::CheckSlot(std::int32_t slot) {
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
    for (std::size_t i = 0; i < std::min(textures.size(), kSlotCount); ++i)
        entries_[i].texture = textures[i];
}

bool MapLayerMaterials::HasLayerTarget(std::int32_t layer) const {
    const std::int32_t slot = LayerToIndex(layer);
    if (slot < 0 || slot > 6)
        return false;
    return static_cast<bool>(entries_[static_cast<std::size_t>(slot)].target);
}

bool MapLayerMaterials::IsLayerListed(std::int32_t slot,
                                      const std::optional<std::vector<std::int32_t>>& layers) {
    if (!layers)
        return true;
    return std::any_of(layers->begin(), layers->end(),
                       [&](std::int32_t layer) { return LayerToIndex(layer) == slot; });
}

void MapLayerMaterials::RegisterHandler(const void* key, std::shared_ptr<Handler> handler) {
    handlers_[key].push_back(std::move(handler));
}

void MapLayerMaterials::InvokeHandlers(const void* key, std::optional<std::int32_t> filterId,
                                       float argument) {
    const auto it = handlers_.find(key);
    if (it == handlers_.end())
        return;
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

void MapLayerMaterials::SetDefaultTexture(const std::string& property, eng::Texture* texture) {
    SharedLayerTextures::Set(eng::Shader::PropertyToID(property), texture);
}

void MapLayerMaterials::ApplySharedTextures(eng::Material& material) {
    SharedLayerTextures::ApplyTo(material);
}

}  // namespace game
