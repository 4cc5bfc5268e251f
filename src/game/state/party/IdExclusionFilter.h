#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/data/hooks/IdExclusionProvider.h"

namespace game {

// Build variant 6's excluded ids: a filtered list is a new list without any 23 or 412, in its order.
class IdExclusionFilter final : public IdExclusionProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::array<std::int32_t, 2> kExcluded{23, 412};

    std::int32_t VariantId() const override { return kVariantId; }
    std::vector<std::int32_t> Filter(const std::vector<std::int32_t>& ids) const override;
};

}  // namespace game
