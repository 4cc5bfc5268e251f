#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/field/view/SortingLayerFilter.h"

namespace game {

// A keyword switched on or off in the materials of one shader, on the listed sorting layers (every layer
// without a list).
struct ShaderKeywordRequest {
    std::optional<std::vector<std::int32_t>> layerFilter;
    std::string shaderName;
    bool enabled = false;
    std::string keyword;

    void Apply(eng::Material& material, std::int32_t layer) const {
        if (!SortingLayerFilter::Passes(layer, layerFilter) || material.shader() != shaderName)
            return;
        if (enabled)
            material.EnableKeyword(keyword);
        else
            material.DisableKeyword(keyword);
    }
};

}  // namespace game
