#pragma once

#include <cstdint>

#include "game/data/hooks/EntryFilterProvider.h"

namespace game {

// Build variant 6's learned-entry filter: only complete entries, progress above 99, in their order.
class Variant6RecordFilter final : public EntryFilterProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    Entries Filter(const Entries& entries) const override;
};

}  // namespace game
