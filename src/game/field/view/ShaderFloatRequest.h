#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/field/view/SortingLayerFilter.h"

namespace game {

// Floats for the materials of one shader, on the listed sorting layers (every layer without a list).
struct ShaderFloatRequest {
    std::optional<std::vector<std::int32_t>> layerFilter;
    std::string shaderName;
    std::map<std::int32_t, float> floats;

    void Apply(eng::Material& material, std::int32_t layer) const {
        if (!SortingLayerFilter::Passes(layer, layerFilter) || material.shader() != shaderName)
            return;
        for (const auto& [id, value] : floats)
            material.SetFloat(id, value);
    }
};

}  // namespace game
