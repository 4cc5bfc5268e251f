#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/field/view/SortingLayerFilter.h"

namespace game {

// Colours for the materials of one shader, on the listed sorting layers (every layer without a list). Run
// on a material with the layer it is drawn on: a material of another shader or layer is left alone.
struct ShaderColourRequest {
    std::optional<std::vector<std::int32_t>> layerFilter;
    std::string shaderName;
    std::map<std::int32_t, eng::Color> colours;

    void Apply(eng::Material& material, std::int32_t layer) const {
        if (!SortingLayerFilter::Passes(layer, layerFilter) || material.shader() != shaderName)
            return;
        for (const auto& [id, colour] : colours)
            material.SetColor(id, colour);
    }
};

}  // namespace game
