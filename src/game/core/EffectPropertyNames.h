#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// The effect shaders' property names by id (0 is the colour overlay's switch): the battle's effect players
// and the character recolouring name their material values through it.
class EffectPropertyNames {
public:
    static constexpr std::int32_t kCount = 21;

    // The name of the id; empty outside 0 to 20.
    static std::string Find(std::int32_t id) {
        if (id < 0 || id >= kCount)
            return {};
        return kNames[static_cast<std::size_t>(id)];
    }

private:
    static constexpr std::array<const char*, kCount> kNames{
        "_OverlaySwitch", "_OverlayColor", "_OverlayTex", "_OverlayParams",  "_FlashColor",
        "_FlashShade",    "_FlashSwitch",  "_FlashLevel", "_TintColor",      "_BodyColor",
        "_FadeSwitch",    "_BlendSwitch",  "_FadeLevel",  "_DissolveTex",    "_DissolveAmount",
        "_ScrollU",       "_ScrollV",      "_MosaicCell", "_HighlightColor", "_SplitFactor",
        "_SplitRatio"};
};

}  // namespace game
