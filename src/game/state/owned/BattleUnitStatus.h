#pragma once

#include <cstdint>
#include <map>

#include "game/state/owned/CharacterParameter.h"

namespace game {

class MasterRecord;

// The status object of a battle unit: the parameter holder with what battle code keeps beside it. So far
// the unit's int-37 flag from its master record and its keyed values; the party member status extends it.
// The rest of the battle side (the enemy's set-up from its record, the disabling tests) follows with the
// battle units.
class BattleUnitStatus : public CharacterParameter {
public:
    BattleUnitStatus() = default;

    // Stores what the set-up from master data stores last: the record's int 37.
    void InitFromMaster(const MasterRecord& record);

    // Any value but 0, negative ones included.
    bool HasMasterFlag37() const { return masterFlag37_ != 0; }
    bool LacksKey(std::int32_t key) const { return !keyedValues_.contains(key); }

    std::int32_t GetMasterFlag37() const { return masterFlag37_; }
    // Empty for a new status.
    std::map<std::int32_t, std::int32_t>& KeyedValues() { return keyedValues_; }
    const std::map<std::int32_t, std::int32_t>& KeyedValues() const { return keyedValues_; }

    // A new table of the keyed values followed by the entries of the unit's group table (BaseTableB) whose
    // key the keyed values lack, so a keyed value stands over the group's value of its key.
    // ArgumentException naming the key if two entries should still share a key.
    IdTable BuildMergedMap() const;

    // Whether the target's effect set takes the condition record (CharacterParameter::AcceptsEffect): the
    // calculator adds a condition to a hit only then.
    static bool HasEffect(const CharacterParameter& target, const ConditionRecord& record) {
        return target.AcceptsEffect(record);
    }

private:
    std::int32_t masterFlag37_ = 0;
    std::map<std::int32_t, std::int32_t> keyedValues_;
};

}  // namespace game
