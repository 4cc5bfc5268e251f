#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/hooks/StatusViewProvider.h"

namespace game {

class MasterRecord;

// Build variant 6's status views: the enemy detail panel shows its level and points rows, its parameter rows
// but the six middle ones, both extra rows, both item sections and every list section; an item section lists
// at most two entries, and parameter row 12 shows the record's int column 25. Its id list and the id range
// 602 to 680 answer IsListed.
class Variant6PanelOptions final : public StatusViewProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kItemLimit = 2;
    // The parameter row whose value the provider writes itself.
    static constexpr std::int32_t kRecordValueRow = 12;
    static constexpr std::int32_t kRecordValueColumn = 25;

    Variant6PanelOptions();

    std::int32_t VariantId() const override { return kVariantId; }

    const VisibilityTable* GetVisibilityA() const override;
    const VisibilityTable* GetVisibilityB() const override;
    const VisibilityTable* GetVisibilityC() const override;
    const VisibilityTable* GetVisibilityD() const override;
    const VisibilityTable* GetVisibilityE() const override;
    std::int32_t GetItemLimit(std::int32_t /*section*/) const override { return kItemLimit; }
    std::optional<std::string> AdjustValueB(std::int32_t row, const MasterRecord* record,
                                            const std::string& text) const override {
        return FormatRecordValue(row, record, text);
    }

    // Row 12 of a present record: the decimal text of its int column 25; otherwise the fallback.
    static std::string FormatRecordValue(std::int32_t row, const MasterRecord* record,
                                         const std::string& fallback);
};

}  // namespace game
