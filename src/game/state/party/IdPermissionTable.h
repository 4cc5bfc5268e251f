#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/data/hooks/IdPermissionProvider.h"

namespace game {

// Build variant 6's entry permissions: an entry (its ability id) the table lists, with a source record,
// is allowed only to the character kinds of its list; every other entry is allowed. The variant's table is
// empty.
class IdPermissionTable final : public IdPermissionProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    // ArgumentNullException naming the table for no character or no entry.
    bool IsAllowed(const OwnedCharacter* character, const IdPairRecord* entry) const override;

private:
    std::map<std::int32_t, std::vector<std::int32_t>> table_;
};

}  // namespace game
