#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/IdSetProvider.h"

namespace game {

// Build variant 6's id set (101, 102, 104 to 121 and 137 to 144) and its command-12 test: a record whose
// column 0 is 12.
class IdSetTable final : public IdSetProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kCommand12 = 12;

    IdSetTable();
    std::int32_t VariantId() const override { return kVariantId; }
    bool Contains(std::int32_t id) const override;
    bool IsCommand12(const MasterRecord* record) const override;

private:
    std::vector<std::int32_t> ids_;
};

}  // namespace game
