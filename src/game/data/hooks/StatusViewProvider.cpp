/*
 * Decides whether an id is listed and resets status rows. The lists come from the virtual getters,
 * so a provider that overrides those is followed instead of the two fields.
 */
#include "game/data/hooks/StatusViewProvider.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace game {

bool StatusViewProvider::IsListed(std::int32_t id) const {
    const std::vector<std::int32_t>& ids = GetIdList();
    if (std::find(ids.begin(), ids.end(), id) != ids.end())
        return true;
    // Both ends count, so {10, 20} takes 10 and 20; a pair with low above high matches nothing.
    for (const auto& [low, high] : GetIdRanges())
        if (low <= id && id <= high)
            return true;
    return false;
}

void StatusViewProvider::ResetRows(const std::vector<StatusRowView*>& rows) {
    for (StatusRowView* row : rows) {
        // Rows before the missing one have already been reset when this throws.
        if (row == nullptr)
            throw eng::NullReferenceException("StatusViewProvider: a status row is missing");
        row->SetSingleLayout();
    }
}

}  // namespace game
