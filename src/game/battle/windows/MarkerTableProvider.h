#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/MarkerTableRule.h"

namespace game {

// Build variant 6's six map markers, 155 to 160, each with its two numbers, no texts and flag 0.
class MarkerTableProvider final : public MarkerTableRule {
public:
    static constexpr std::int32_t kVariantId = 6;

    MarkerTableProvider()
        : entries_{Marker(155, 94, 150), Marker(156, 233, 34), Marker(157, 218, 196),
                   Marker(158, 39, 88),  Marker(159, 91, 66),  Marker(160, 46, 40)} {}

    std::int32_t VariantId() const override { return kVariantId; }
    const std::vector<Entry>& GetEntries() const override { return entries_; }

private:
    static Entry Marker(std::int32_t id, std::int32_t a, std::int32_t b) {
        Entry entry;
        entry.id = id;
        entry.valueA = a;
        entry.valueB = b;
        return entry;
    }

    std::vector<Entry> entries_;
};

}  // namespace game
