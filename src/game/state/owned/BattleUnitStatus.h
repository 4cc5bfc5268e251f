#pragma once

#include <cstdint>
#include <map>

#include "game/state/owned/CharacterParameter.h"

namespace game {

class MasterRecord;

// The status object of a battle unit: the parameter holder with what battle code keeps beside it. A foe's
// status is set up from its monster record (InitFromMaster); the party member status extends this class.
// The rest of the battle side (the parameter caps of a foe, its traits, the disabling tests) follows with
// the battle units.
class BattleUnitStatus : public CharacterParameter {
public:
    BattleUnitStatus() = default;

    // A foe's set-up from its monster record (see data/README.md for the columns): the base values of the
    // parameters it has columns for (full HP and MP), its status id (int 15) and second value (int 16), its
    // attack elements (the members of set int 17), element affinities (the member kinds of set int 6),
    // status affinities (the condition values of owner int 7) and kinds (the members of set int 5), the
    // condition record int 8 names as its starting condition, and its int-37 flag. The magic of build
    // variant 6 is int 25, of the others int 23. Tables that have not loaded give empty lists.
    void InitFromMaster(const MasterRecord& record);

    // Any value but 0, negative ones included.
    bool HasMasterFlag37() const { return masterFlag37_ != 0; }
    bool LacksKey(std::int32_t key) const { return !keyedValues_.contains(key); }

    std::int32_t GetMasterFlag37() const { return masterFlag37_; }
    // The status id a status source carries (its record's int 15) and the record's int 16.
    std::int32_t GetStatusId() const { return statusId_; }
    void SetStatusId(std::int32_t id) { statusId_ = id; }
    std::int32_t GetStatusValueB() const { return statusValueB_; }
    // Whether the unit no longer fights, the first rule that decides ending the test: HP at or below 0;
    // MP at or below 0 after it ran out, for a unit that falls at zero MP; condition 659 when the run's
    // list of ids condition 659 keeps disabled holds the subject id, or the hold flag is set; a party
    // member's status is not disabled by anything else; a foe's is by condition 11, and by condition 679
    // unless it also holds 602. Tests the status's own condition list.
    bool IsDisabled() const;
    // Whether running out of MP takes the unit out; no unit here.
    virtual bool FallsAtZeroMp() const { return false; }
    // Set when a parameter change brings MP to 0; the condition manager clears it.
    bool IsMpEmpty() const { return mpEmpty_; }
    void SetMpEmpty(bool empty) { mpEmpty_ = empty; }
    // The id the run's condition-659 list is searched for.
    std::int32_t GetSubjectId() const { return subjectId_; }
    void SetSubjectId(std::int32_t id) { subjectId_ = id; }
    // Keeps a unit holding condition 659 disabled; the behaviour of condition 659 clears it at its end.
    bool GetHoldFlag() const { return holdFlag_; }
    void SetHoldFlag(bool hold) { holdFlag_ = hold; }

    // Whether a knock-out condition can take the unit at all; true unless the battle units say otherwise.
    virtual bool IsSusceptible() const { return susceptible_; }
    void SetSusceptible(bool susceptible) { susceptible_ = susceptible; }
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
    std::int32_t statusId_ = 0;
    std::int32_t statusValueB_ = 0;
    bool susceptible_ = true;
    std::int32_t subjectId_ = 0;
    bool holdFlag_ = false;
    bool mpEmpty_ = false;
    std::map<std::int32_t, std::int32_t> keyedValues_;
};

}  // namespace game
