#pragma once

#include <cstdint>
#include <map>

namespace game {

class MasterRecord;

// A battle unit's parameters, copied from its master record when the unit is set up. So far only the
// members the master data reads: the unit's int-37 flag and its keyed values.
class BattleUnitStatus {
public:
    // Stores what the set-up from master data stores last: the record's int 37.
    void InitFromMaster(const MasterRecord& record);

    // Any value but 0, negative ones included.
    bool HasMasterFlag37() const { return masterFlag37_ != 0; }
    bool LacksKey(std::int32_t key) const { return !keyedValues_.contains(key); }

    std::int32_t GetMasterFlag37() const { return masterFlag37_; }
    // Empty for a new status.
    std::map<std::int32_t, std::int32_t>& KeyedValues() { return keyedValues_; }
    const std::map<std::int32_t, std::int32_t>& KeyedValues() const { return keyedValues_; }

private:
    std::int32_t masterFlag37_ = 0;
    std::map<std::int32_t, std::int32_t> keyedValues_;
};

}  // namespace game
