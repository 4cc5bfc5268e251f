#pragma once

#include <cstdint>

#include "game/data/hooks/IdTestProviderA.h"

namespace game {

// Build variant 6's id test of the member pages and the record selection: the ids 94 to 121, 123 to 144
// and 154.
class Variant6IdSetA final : public IdTestProviderA {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    bool Test(std::int32_t id) const override { return Contains(id); }
    static bool Contains(std::int32_t id) {
        return (id >= 94 && id <= 121) || (id >= 123 && id <= 144) || id == 154;
    }
};

}  // namespace game
