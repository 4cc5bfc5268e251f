#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace game {

class CharacterParameter;

// The three tables a battle unit's actions build up during a battle (bonuses granted by commands and items)
// and their combination, with what the unit's condition behaviours carry, into the unit's parameter object:
// table A becomes parameter bonuses, tables B and C the parameter object's two battle tables, and the
// behaviours' entry lists one list. Recomputed from scratch each time, so nothing accumulates. The data holds
// no parameter-bonus table naming the kind of each bonus id yet, so a key of table A is the parameter kind
// itself. Main thread only.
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
    // Store, replacing.
    void SetTableBValue(std::int32_t key, std::int32_t value) { tableB_[key] = value; }
    void SetTableCValue(std::int32_t key, std::int32_t value) { tableC_[key] = value; }
    Table CopyTableB() const { return tableB_; }
    Table CopyTableC() const { return tableC_; }
    // Stores each pair into the target (replacing) and answers it.
    static Table& MergeInto(const Table& pairs, Table& target);

    // Every parameter kind's battle modifier becomes table A's amount of the kind plus the behaviours'
    // bonuses of it (0 when none gives one); the parameter object's two battle tables become table B and C
    // with the behaviours' tables merged over them in order (later ones win); its battle list C becomes the
    // behaviours' entries, behaviour after behaviour. A null behaviour is a NullReferenceException.
    void ApplyToParameters(CharacterParameter& parameters,
                           const std::vector<const BehaviourModifiers*>& behaviours) const;

private:
    Table tableA_;
    Table tableB_;
    Table tableC_;
};

}  // namespace game
