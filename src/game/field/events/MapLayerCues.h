#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace game {

// What the layer cue commands last set on the map view: the offsets and scroll speeds of layers 0 to 3, the
// shown state, fade value and texture drift of the map layers by (number, kind), the last effect step and
// value, and the trigger value. The field map controller keeps it for the commands and answers them from it;
// its map renderers do not draw these values yet.
struct MapLayerCues {
    struct Motion {
        float offsetX = 0.0f, offsetY = 0.0f;
        float speedX = 0.0f, speedY = 0.0f;
    };
    struct MapLayer {
        bool shown = false;
        float fadeSeconds = 0.0f;
        float fadeValue = 0.0f;
        bool drifting = false;
        float driftX = 0.0f, driftY = 0.0f;
    };
    using LayerKey = std::pair<std::int32_t, std::int32_t>;

    std::array<Motion, 4> motion{};
    std::map<LayerKey, MapLayer> layers;
    std::string lastEffectStep;
    std::optional<float> effectValue;
    std::optional<std::int32_t> triggerValue;
};

}  // namespace game
