#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/data/hooks/IdTestProviderC.h"

namespace game {

// Build variant 6's id test of the character data's condition step: three condition ids of its own, none of
// them a condition the sample uses.
class Variant6IdSetB final : public IdTestProviderC {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::array<std::int32_t, 3> kIds{24, 25, 26};

    std::int32_t VariantId() const override { return kVariantId; }
    bool Test(std::int32_t id) const override { return Contains(id); }
    static bool Contains(std::int32_t id) {
        const std::vector<std::int32_t>& ids = Ids();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

private:
    // Built from kIds once per run, on first use.
    static const std::vector<std::int32_t>& Ids() {
        static const std::vector<std::int32_t> ids(kIds.begin(), kIds.end());
        return ids;
    }
};

}  // namespace game
