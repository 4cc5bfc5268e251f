#pragma once

#include <cstdint>

#include "game/data/hooks/RecordColumnsRule.h"
#include "game/data/master/MasterRecord.h"

namespace game {

// Build variant 6's column readings of a master record: entry i of both readings is int column i + 1
// (columns 1 to 32); the pair test passes for a first value of 6 or a second of 1.
class RecordColumnsProvider final : public RecordColumnsRule {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    Columns GetColumns(const MasterRecord& record) const override { return Read(record); }
    Columns GetColumnsB(const MasterRecord& record) const override { return Read(record); }
    bool IsSixOrFlagged(std::int32_t a, std::int32_t b) const override { return a == 6 || b == 1; }

private:
    static Columns Read(const MasterRecord& record) {
        Columns columns{};
        for (std::size_t i = 0; i < kCount; ++i)
            columns[i] = record.GetInt(static_cast<int>(i) + 1);
        return columns;
    }
};

}  // namespace game
