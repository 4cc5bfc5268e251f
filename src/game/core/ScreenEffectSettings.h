#pragma once

#include <cstdint>
#include <string>

namespace eng {
class Material;
}

namespace game {

// The display options of the finished screen: the display level (0-100 by convention, 50 neutral), the
// brightness factor derived from it, and smoothing (bilinear instead of point sampling of the screen).
class ScreenEffectSettings {
public:
    static constexpr std::int32_t kNeutralLevel = 50;

    ScreenEffectSettings() = default;
    ScreenEffectSettings(std::int32_t level, bool smoothing);

    // The factor of a level: 1 at 50, falling linearly to 0.25 at 0 and rising to 2.5 at 100; levels
    // outside 0-100 follow the same lines without a limit. Single precision, as the shader reads it.
    static float LevelFactor(std::int32_t level);

    void CopyFrom(const ScreenEffectSettings& other);
    void SetLevel(std::int32_t value);
    void SetSmoothing(bool value) { smoothing = value; }
    // Writes the factor and smoothing to the material and sets the filter of its two screen textures
    // (bilinear while smoothing or while the effect is on).
    void Apply(eng::Material& material) const;

    // The integer becomes 1 or 0 and the keyword is enabled or disabled with the flag.
    static void SetIntAndKeyword(eng::Material& material, int property, const std::string& keyword, bool on);
    // The texture under the property, when the material has one, samples bilinear or point.
    static void SetTextureFilter(eng::Material& material, int property, bool bilinear);

    std::int32_t level = kNeutralLevel;
    float levelFactor = 1.0f;
    bool smoothing = false;
};

}  // namespace game
