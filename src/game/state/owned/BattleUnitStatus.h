#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/state/owned/CharacterParameter.h"

namespace game {

class MasterRecord;

// The status object of a battle unit: the parameter holder with what battle code keeps beside it. A foe's
// status is set up from its monster record (InitFromMaster) and reads each parameter as its base value plus
// its battle modifier, fifteen of them kept between 0 and their cap; the party member status extends this
// class and computes its values its own way.
//
// The battle's parameter numbering P0 to P26 maps onto the parameter kinds: P0 to P18 are kinds 1 to 19, P19
// to P22 kinds 21 to 24, P23 kind 20 and P24 to P26 kinds 202 to 204. Its tables: the element affinities
// (BaseTableA) and their battle table (ModifierTableA) merge with the later value in the value priority
// winning; the keyed values are the status affinities' battle table (ModifierTableB), which stand over the
// status affinities of the record (BaseTableB).
class BattleUnitStatus : public CharacterParameter {
public:
    BattleUnitStatus() = default;

    // The game-constant key of P20's starting value (kind 22).
    static constexpr const char* kStartingKind22Key = "StartingParameter22";
    // The game-constant key of a capped kind's cap (StatusCapP3 for P3, and so on); null for a kind a foe's
    // status does not cap (P0 to P2, P6, P17, P19, P21 to P26).
    static const char* GetStatusCapKey(ParameterKind kind);

    // A foe's set-up from its monster record (see data/README.md for the columns): the base values of the
    // parameters it has columns for (full HP and MP), its status id (int 15) and second value (int 16), its
    // attack elements (the members of set int 17), element affinities (the member kinds of set int 6),
    // status affinities (the condition values of owner int 7) and kinds (the members of set int 5), the
    // condition record int 8 names as its starting condition, and its int-37 flag. The magic of build
    // variant 6 is int 25, of the others int 23. P20 takes its starting constant and P25 and P26 ints 28 and
    // 30. Tables that have not loaded give empty lists. A record without a column read is an
    // IndexOutOfRangeException naming the monster and the column; the status is then left as it was.
    void InitFromMaster(const MasterRecord& record);
    // Whether the status was set up from a monster record.
    bool IsBuiltFromMaster() const { return builtFromMaster_; }
    // A foe's extra value, set by an effect's parameter C (effect kind 20); 0 until one sets it.
    std::int32_t extraValue = 0;
    // The look a look change (effect kind 57, its parameter A) gave the foe; 0 until one does.
    std::int32_t lookId = 0;
    // The id of the record the status was set up from; 0 before.
    std::int32_t GetRecordId() const { return recordId_; }

    // Base value plus battle modifier; a capped kind's sum is kept between 0 and its cap (only above 0 while
    // the constant table lacks the cap).
    std::int32_t GetEffectiveValue(ParameterKind kind, bool asValue = true) const override;
    // The element affinities merged with their battle table: a battle value replaces a base value only
    // when it comes later in the value priority (ParamRules::GetValuePriority; a value not in it is
    // earliest).
    IdTable GetEffectiveTableB() const;
    // The keyed values, then the status affinities whose key the keyed values lack (BuildMergedMap).
    IdTable GetEffectiveTableC() const { return BuildMergedMap(); }
    IdTable GetCombinedTableA() const override { return GetEffectiveTableB(); }
    IdTable GetCombinedTableB() const override { return GetEffectiveTableC(); }
    // Sets the element affinity of a key (adding it).
    void SetGroupBValue(std::int32_t key, std::int32_t value) { BaseTableA()[key] = value; }

    // Whether the condition record may join the condition list: it is not in it (that very record), or it
    // stacks (int 4 is 1).
    bool CanReceiveCondition(const ConditionRecord& record) const;
    // Condition 34 in the condition list, else the first trait.
    bool IsAbsent() const;
    // The third trait, a value the battle code keeps (0 at set-up), the action block the ability test reads
    // and whether a foe's defeat was reported.
    bool GetTraitC() const { return traitC_; }
    void SetTraitC(bool value) { traitC_ = value; }
    std::int32_t GetStatusValueC() const { return statusValueC_; }
    void SetStatusValueC(std::int32_t value) { statusValueC_ = value; }
    bool IsActBlocked() const { return actBlocked_; }
    void SetActBlocked(bool blocked) { actBlocked_ = blocked; }
    bool IsDefeatReported() const { return defeatReported_; }
    void SetDefeatReported(bool reported) { defeatReported_ = reported; }
    // The members callers name that no rule fills yet: no item counts (record id to owned count), no
    // revival.
    virtual std::map<std::int32_t, std::int32_t> GetItemCounts() const { return {}; }
    // The second table of the same kind: the items a countdown condition marks as held while it runs.
    std::map<std::int32_t, std::int32_t>& MarkedItemCounts() { return markedItemCounts_; }
    virtual bool CanRevive() const { return false; }
    // The value the timed HP conditions (regeneration 25, poison 407) scale their amount by, a party unit's
    // and a foe's getter: the unit's level for both here.
    virtual std::int32_t GetPartyTimedHpValue() const { return GetLevel(); }
    virtual std::int32_t GetEnemyTimedHpValue() const { return GetLevel(); }
    // Whether a command of the menu prompt's kind that fails on the unit opens the prompt; no unit asks.
    virtual bool HasMenuPrompt() const { return false; }

    // Any value but 0, negative ones included.
    bool HasMasterFlag37() const { return masterFlag37_ != 0; }
    bool LacksKey(std::int32_t key) const { return !KeyedValues().contains(key); }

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
    // Whether fixed-amount damage misses the unit; no unit of ours is immune.
    virtual bool IsFixedDamageImmune() const { return false; }
    // Whether a second hit of the stacking effect kind (34, build variant 6) adds to the unit's earlier
    // result of the action; false keeps only the latest hit. Every unit here lets it add up.
    virtual bool StacksRepeatedResult() const { return true; }
    // The id the run's condition-659 list is searched for.
    std::int32_t GetSubjectId() const { return subjectId_; }
    void SetSubjectId(std::int32_t id) { subjectId_ = id; }
    // Keeps a unit holding condition 659 disabled; the behaviour of condition 659 clears it at its end.
    bool GetHoldFlag() const { return holdFlag_; }
    void SetHoldFlag(bool hold) { holdFlag_ = hold; }

    // Whether a knock-out condition can take the unit at all; true unless the battle units say otherwise.
    virtual bool IsSusceptible() const { return susceptible_; }
    void SetSusceptible(bool susceptible) { susceptible_ = susceptible; }
    // The status affinities' battle table (ModifierTableB); empty for a new status.
    IdTable& KeyedValues() { return ModifierTableB(); }
    const IdTable& KeyedValues() const { return ModifierTableB(); }

    // A new table of the keyed values followed by the entries of the unit's group table (BaseTableB) whose
    // key the keyed values lack, so a keyed value stands over the group's value of its key.
    // ArgumentException naming the key if two entries should still share a key.
    IdTable BuildMergedMap() const;

    // The fifteen script values (indices 0 to 14) the battle's scripts, their commands and the battle core
    // read and write as per-foe stages, counters and flags; all 0 for a new status and after InitFromMaster.
    // An index outside 0 to 14 is an IndexOutOfRangeException naming it.
    static constexpr std::int32_t kScriptValueCount = 15;
    std::int32_t GetScriptValue(std::int32_t index) const;
    void SetScriptValue(std::int32_t index, std::int32_t value);
    const std::array<std::int32_t, kScriptValueCount>& GetScriptValues() const { return scriptValues_; }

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
    bool builtFromMaster_ = false;
    std::int32_t recordId_ = 0;
    bool traitC_ = false;
    std::int32_t statusValueC_ = 0;
    std::array<std::int32_t, kScriptValueCount> scriptValues_{};
    bool actBlocked_ = false;
    bool defeatReported_ = false;
    std::map<std::int32_t, std::int32_t> markedItemCounts_;
};

}  // namespace game
