#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/core/mapfile/MapProperty.h"
#include "game/core/mapfile/PropertyApplier.h"

namespace game {

// One set of a map's layer effect values (water, foam and sparkle of the layer materials), set by property
// name (data/README.md lists the names). The defaults are the values below.
struct LayerEffectParams {
    // Applies the properties (with a "prefix%suffix" filter only the names carrying it, which lose it);
    // true. A filter without '%' is an ArgumentException.
    bool Apply(const std::vector<MapProperty>& properties, std::string_view pattern = {});
    // The text of the named text field; ArgumentException naming a name that is no text field.
    std::string GetTextField(const std::string& name) const;

    std::string surfaceTexture;
    std::string noiseTexture;
    std::string maskTexture;
    std::string rampTexture;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float waveHeight = 0.05f;
    float waveSpeed = 0.1f;
    float intensity = 1.0f;
    float driftX = -0.01f;
    float driftY = 0.01f;
    float tiling = 2.0f;
    float refraction = 1.235f;
    float density = 25.0f;
    float softness = 0.25f;
    bool inverted = false;
    eng::Color deepColour{0.01f, 0.02f, 0.2f, 1.0f};
    float shallowDepth = 0.2f;
    float shoreLevel = 0.78f;
    float foamLevel = 0.45f;
    float foamShift = 0.0f;
    bool animated = false;
    float timeScale = 1.0f;
    float rippleCount = 4.0f;
    float rippleSize = 0.05f;
    eng::Color foamColour{1.0f, 1.0f, 1.0f, 1.0f};
    float glossiness = 0.4f;
    float specularPower = 4.0f;
    float sparkle = 0.04f;
    float sparkleSpeed = 0.16f;
    float extraA = 0.0f;
    float extraB = 0.0f;

    static const PropertyTable<LayerEffectParams>& Properties();
};

}  // namespace game
