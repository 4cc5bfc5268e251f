#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/RecordListProvider.h"

namespace game {

// Build variant 6's list of the party rules: ids 2 and 7 while story flag 155 is set and flag 203 clear,
// read at every call; otherwise no id.
class Variant6FlagGatedList final : public RecordListProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    // Flag numbers: bank kind number / 256, index number % 256 (both in the first bank).
    static constexpr std::int32_t kSetFlag = 155;
    static constexpr std::int32_t kClearFlag = 203;

    std::int32_t VariantId() const override { return kVariantId; }

    std::vector<std::int32_t> GetList() const override;
};

}  // namespace game
