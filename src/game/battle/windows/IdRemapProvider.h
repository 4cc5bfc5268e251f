#pragma once

#include <cstdint>

#include "game/data/hooks/IdMapRule.h"

namespace game {

// Build variant 6's small id mapping table: 7 to 1, 8 to 2, 6 to 3, 11 to 6, 14 to 7, 13 to 8, 15 to 9.
class IdRemapProvider final : public IdMapRule {
public:
    static constexpr std::int32_t kVariantId = 6;

    IdRemapProvider() : idMap_{{7, 1}, {8, 2}, {6, 3}, {11, 6}, {14, 7}, {13, 8}, {15, 9}} {}

    std::int32_t VariantId() const override { return kVariantId; }
    const Map& GetMap() const override { return idMap_; }

private:
    Map idMap_;
};

}  // namespace game
