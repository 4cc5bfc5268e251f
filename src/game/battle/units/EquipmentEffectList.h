#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The effect ids of a party unit's equipment as its view shows them: the entries are rebuilt only when
// SetIds gets ids different from those held.
class EquipmentEffectList {
public:
    void SetIds(const std::vector<std::int32_t>& ids) {
        if (ids == ids_)
            return;
        ids_ = ids;
        entries_ = ids;
        ++rebuilds_;
    }
    const std::vector<std::int32_t>& GetIds() const { return ids_; }
    const std::vector<std::int32_t>& GetEntries() const { return entries_; }
    std::int32_t GetRebuildCount() const { return rebuilds_; }

private:
    std::vector<std::int32_t> ids_;
    std::vector<std::int32_t> entries_;
    std::int32_t rebuilds_ = 0;
};

}  // namespace game
