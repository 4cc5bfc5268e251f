#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/core/mapfile/MapProperty.h"
#include "game/core/mapfile/PropertyApplier.h"

namespace game {

// The effect settings of a map's layer set, from the property list of its properties layer (data/README.md
// lists the names). Every field is set by the property of its name; `effectNames` is the non-empty names of
// `primaryEffect` and `secondaryEffect`, in that order, and no property; `handle` is set by code only.
struct MapLayerProperties {
    MapLayerProperties() = default;
    explicit MapLayerProperties(const std::vector<MapProperty>& properties);

    // Any of the fog, glow, ripple and shadow switches, or an effect strength above 0; otherwise the custom
    // effect switch. The mask switch takes no part.
    bool HasEffect() const;

    std::string primaryEffect;
    std::string secondaryEffect;
    float depth = 0.0f;
    bool useFog = false;
    bool useGlow = false;
    bool useRipple = false;
    bool useShadow = false;
    bool useMask = false;
    std::int32_t sortShift = 0;
    std::int32_t blendMode = 0;
    float zoomX = 1.0f;
    float zoomY = 1.0f;
    float scrollX = 0.0f;
    float scrollY = 0.0f;
    float waveAmplitude = 0.0f;
    float waveSpeed = 0.0f;
    float fogNear = 0.0f;
    float fogFar = 0.0f;
    float glowPower = 0.0f;
    float effectStrength = 0.0f;
    float tintBlend = 0.0f;
    float alphaCut = 0.0f;
    std::vector<std::string> effectNames;
    eng::Color fogColour{0.0f, 0.0f, 0.0f, 1.0f};
    std::int64_t handle = 0;
    float lightX = 0.0f;
    float lightY = 0.0f;
    float lightZ = 0.0f;
    float lightPower = 0.0f;
    float shadowShift = 0.0f;
    bool customEffect = false;
    float fadeLevel = 0.0f;

    static const PropertyTable<MapLayerProperties>& Properties();
};

}  // namespace game
