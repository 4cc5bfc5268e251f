#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/mapfile/LayerEffectParams.h"
#include "game/core/mapfile/MapProperty.h"

namespace game {

// A map's layer effect values: the base set (the defaults overridden by every property of the list) and four
// variants, each the base overridden by the properties named with its pattern ("dawn_x" sets field x of
// variant 0 only).
struct LayerEffectSet {
    static constexpr std::size_t kVariantCount = 4;

    // The variants' "prefix%suffix" patterns, checked once: a pattern without '%' is an ArgumentException.
    static const std::array<std::string, kVariantCount>& VariantPatterns();

    LayerEffectSet() = default;
    explicit LayerEffectSet(const std::vector<MapProperty>& properties);

    std::array<LayerEffectParams, kVariantCount> variants;
    LayerEffectParams base;
};

}  // namespace game
