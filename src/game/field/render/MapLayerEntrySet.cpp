/*
 * Stores keyed entries and layer materials apart, and writes shader values straight through to the
 * materials. The five shader writers get their targets from MaterialsOf, which picks by non-null
 * material, shader name and layer filter, so a change there reaches all of them. Entries, tint and
 * materials do not affect one another, and the enabled flag gates the tint alone.
 */
#include "game/field/render/MapLayerEntrySet.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/Material.h"

namespace game {

void MapLayerEntrySet::SetEntryValues(std::int32_t a, std::int32_t b, bool flag, float x, float y) {
    // Uses find and not operator[], which would quietly add a missing key; entries come only from
    // AddEntry.
    const auto entry = entries_.find({a, b});
    if (entry == entries_.end())
        throw eng::KeyNotFoundException(fmt::format("The map layers hold no entry ({}, {})", a, b));
    entry->second = Entry{flag, x, y};
}

const MapLayerEntrySet::Entry* MapLayerEntrySet::FindEntry(std::int32_t a, std::int32_t b) const {
    const auto entry = entries_.find({a, b});
    // The pointer stays valid as long as the set's map does, since std::map nodes do not move, and
    // later SetEntryValues calls show through it.
    return entry != entries_.end() ? &entry->second : nullptr;
}

void MapLayerEntrySet::AddMaterial(std::int32_t layer, eng::Material* material) {
    // Duplicates are kept: a material added for layers 9 and 10 has two records, and an unfiltered
    // write sets it twice.
    materials_.push_back(LayerMaterial{layer, material});
}

bool MapLayerEntrySet::PassesFilter(std::int32_t layer,
                                    const std::optional<std::vector<std::int32_t>>& layerFilter) {
    // No filter and an empty list are opposites: the first passes every layer, the second none.
    return !layerFilter.has_value() ||
           std::find(layerFilter->begin(), layerFilter->end(), layer) != layerFilter->end();
}

std::vector<eng::Material*> MapLayerEntrySet::MaterialsOf(
    const std::string& shaderName, const std::optional<std::vector<std::int32_t>>& layerFilter) const {
    std::vector<eng::Material*> found;
    for (const LayerMaterial& entry : materials_) {
        eng::Material* material = entry.material.get();
        // The null test comes first because the shader name is read from the material; callers of
        // MaterialsOf therefore need no check of their own.
        if (material != nullptr && material->shader() == shaderName && PassesFilter(entry.layer, layerFilter))
            found.push_back(material);
    }
    return found;
}

void MapLayerEntrySet::SetEntryFloat(const std::string& shaderName, std::int32_t propertyId, float value) {
    for (eng::Material* material : MaterialsOf(shaderName, std::nullopt))
        material->SetFloat(propertyId, value);
}

void MapLayerEntrySet::SetEntryColour(const std::string& shaderName, std::int32_t propertyId,
                                      const eng::Color& value) {
    for (eng::Material* material : MaterialsOf(shaderName, std::nullopt))
        material->SetColor(propertyId, value);
}

void MapLayerEntrySet::SetShaderColours(const std::string& shaderName,
                                        const std::map<std::int32_t, eng::Color>& colours,
                                        const std::optional<std::vector<std::int32_t>>& layerFilter) {
    for (eng::Material* material : MaterialsOf(shaderName, layerFilter))
        for (const auto& [id, colour] : colours)
            material->SetColor(id, colour);
}

void MapLayerEntrySet::SetShaderFloats(const std::string& shaderName,
                                       const std::map<std::int32_t, float>& floats,
                                       const std::optional<std::vector<std::int32_t>>& layerFilter) {
    for (eng::Material* material : MaterialsOf(shaderName, layerFilter))
        for (const auto& [id, value] : floats)
            material->SetFloat(id, value);
}

void MapLayerEntrySet::SetShaderKeyword(const std::string& shaderName, const std::string& keyword, bool on,
                                        const std::optional<std::vector<std::int32_t>>& layerFilter) {
    for (eng::Material* material : MaterialsOf(shaderName, layerFilter)) {
        if (on)
            material->EnableKeyword(keyword);
        else
            material->DisableKeyword(keyword);
    }
}

void MapLayerEntrySet::ApplyTint(const eng::Color& tint) {
    // While disabled a new tint is dropped, not saved for later, and GetTint keeps answering the
    // last one accepted.
    if (enabled)
        tint_ = tint;
}

}  // namespace game
