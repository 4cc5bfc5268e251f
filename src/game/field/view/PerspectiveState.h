#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace game {

class MasterRecord;

// The field camera's perspective state: a mode and the records it was given; mode 0 collects the ids of
// those records (their int column 1, when above 0) into its id set. The records are borrowed from the
// master data.
class PerspectiveState {
public:
    void SetMode(std::int32_t mode);
    std::int32_t GetMode() const { return mode_; }
    void SetRecords(std::vector<const MasterRecord*> records) { records_ = std::move(records); }
    const std::set<std::int32_t>& GetIds() const { return ids_; }

private:
    std::int32_t mode_ = 0;
    std::vector<const MasterRecord*> records_;
    std::set<std::int32_t> ids_;
};

}  // namespace game
