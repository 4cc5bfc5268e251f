#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class CharacterParameter;
class Table62Record;

// The three tables a battle unit's actions build up during a battle (bonuses granted by commands and items)
// and their combination, with what the unit's condition behaviours carry, into the unit's parameter object:
// table A becomes parameter bonuses, tables B and C the parameter object's two battle tables, and the
// behaviours' entry lists one list. Recomputed from scratch each time, so nothing accumulates. A key of
// table A is a parameter record's id (`table62`), whose int 1 names the parameter kind the bonus goes to.
// Main thread only.
class UnitModifierTables {
public:
    using Table = std::map<std::int32_t, std::int32_t>;

    // What one condition behaviour adds: its bonus table, its second and third tables and its entries.
    struct BehaviourModifiers {
        Table bonus;
        Table tableB;
        Table tableC;
        std::vector<std::int32_t> entries;
    };

    void Clear();
    // Adds the amount to the key's value (creating it).
    void AddToTableA(std::int32_t key, std::int32_t amount) { tableA_[key] += amount; }
    std::int32_t GetTableAValue(std::int32_t key) const;
    // Whether table A holds any key (a modifier applier's group bonuses).
    bool HasTableA() const { return !tableA_.empty(); }
    // Store, replacing.
    void SetTableBValue(std::int32_t key, std::int32_t value) { tableB_[key] = value; }
    void SetTableCValue(std::int32_t key, std::int32_t value) { tableC_[key] = value; }
    Table CopyTableB() const { return tableB_; }
    Table CopyTableC() const { return tableC_; }
    // The parameter records, by id: int 1 the kind of the bonus of that id
    // (BattleUtility::SetParameterBonus).
    using ParameterBonusRecord = Table62Record;

    // The group bonuses: group A's parameter modifiers (GameRules::GetBonusTable, worked out against the
    // rule source) are added into table A; group B's and group C's tables (GameRules::GetGroupListB and
    // GetGroupListC) are stored into table B and C, replacing.
    void ApplyGroupA(std::int32_t group);
    void ApplyGroupB(std::int32_t group);
    void ApplyGroupC(std::int32_t group);
    // The parameter object group A's percent modifiers are worked out against; none unless the owner sets
    // one.
    const CharacterParameter* GetRuleSource() const { return ruleSource_; }
    void SetRuleSource(const CharacterParameter* source) { ruleSource_ = source; }

    // Stores each pair into the target (replacing) and answers it.
    static Table& MergeInto(const Table& pairs, Table& target);

    // For every parameter record, in table order, the kind it names gets as its bonus table A's amount of
    // the record's id plus the behaviours' bonuses of it (0 when none gives one: a kind no bonus names goes
    // back to 0, and of two records naming one kind the later wins); the parameter object's two battle
    // tables become table B and C with the behaviours' tables merged over them in order (later ones win); its
    // battle list C becomes the behaviours' entries, behaviour after behaviour. A null behaviour is a
    // NullReferenceException; a parameter table that has not loaded a DataNotFoundException naming it.
    void ApplyToParameters(CharacterParameter& parameters,
                           const std::vector<const BehaviourModifiers*>& behaviours) const;

private:
    Table tableA_;
    Table tableB_;
    Table tableC_;
    const CharacterParameter* ruleSource_ = nullptr;
};

}  // namespace game
