/*
 * Fills the base first and then derives each variant from it, so a property without a variant
 * prefix reaches the variants too.
 */
#include "game/core/mapfile/LayerEffectSet.h"

#include "engine/core/Errors.h"

namespace game {

const std::array<std::string, LayerEffectSet::kVariantCount>& LayerEffectSet::VariantPatterns() {
    static const std::array<std::string, kVariantCount> patterns = [] {
        // The order fixes the variant's index: "dawn_%" is 0 and "night_%" is 3.
        const std::array<std::string, kVariantCount> made = {"dawn_%", "day_%", "dusk_%", "night_%"};
        for (const std::string& pattern : made)
            if (pattern.find('%') == std::string::npos)
                throw eng::ArgumentException("LayerEffectSet: the variant pattern '" + pattern +
                                             "' has no '%'");
        return made;
    }();
    return patterns;
}

LayerEffectSet::LayerEffectSet(const std::vector<MapProperty>& properties) {
    base.Apply(properties);
    for (std::size_t i = 0; i < kVariantCount; ++i) {
        // Copied before the variant's own properties are applied: with tiling 3 and dusk_tiling 5,
        // variant 2 gets 5 and the others 3.
        variants[i] = base;
        variants[i].Apply(properties, VariantPatterns()[i]);
    }
}

}  // namespace game
