#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's command on the current map's picture planes: an overlay plane's picture scaled at once or
// over time.
class MapPlaneCommands {
public:
    static constexpr std::string_view kTweenMapPlaneScale = "TweenMapPlaneScale";

    // Ints 0 the plane's layer index; floats 0 the scale to reach, 1 the seconds (0 or none: at once), 2 the
    // scale to start from (none: the plane's current scale). The command does not wait for the tween. A map
    // without an overlay plane of that layer index is a ScriptException naming the index.
    static std::int32_t TweenMapPlaneScale(ScriptContext& context);
};

}  // namespace game
