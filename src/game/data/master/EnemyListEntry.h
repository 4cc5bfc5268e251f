#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EnemyListEntryRecord;
class EnemyRecord;

// One entry of the enemy list: the entry records of one list group with the enemy each names (element i of
// the enemies is the enemy of entry record i), what the installation's progress knows of the first enemy,
// and the graphic to show. Made once per group when the list is built and only read afterwards; it refers
// to the master records, it does not copy them.
class EnemyListEntry {
public:
    using EntryRecords = std::vector<const EnemyListEntryRecord*>;
    using Enemies = std::vector<const EnemyRecord*>;

    // The prefix of the number text; the number follows with three digits.
    static constexpr const char* kNumberPrefix = "No.";

    EnemyListEntry(std::int32_t number, std::string name, bool known, bool conditionMet, std::int32_t count,
                   EntryRecords entryRecords, Enemies enemies);

    // The override of the first entry record when it has one (int 4 not 0); else the graphic (int 61) of the
    // first enemy of the list the first entry record names; else 0. Null enemies are skipped.
    static std::int32_t ResolveGraphicId(const EntryRecords& entryRecords, const Enemies& enemies);

    // "No.007" for entry 7.
    std::string GetNumberText() const;
    // The enemy is the one the first entry record names (its int 1); false without an entry record.
    bool MatchesEnemy(const EnemyRecord& enemy) const;

    std::int32_t GetNumber() const { return number_; }
    const std::string& GetName() const { return name_; }
    bool IsKnown() const { return known_; }
    bool IsConditionMet() const { return conditionMet_; }
    std::int32_t GetCount() const { return count_; }
    const EntryRecords& GetEntryRecords() const { return entryRecords_; }
    const Enemies& GetEnemies() const { return enemies_; }
    std::int32_t GetGraphicId() const { return graphicId_; }

private:
    static bool Names(const EnemyListEntryRecord* entry, const EnemyRecord& enemy);

    std::int32_t number_;
    std::string name_;
    bool known_;
    bool conditionMet_;
    std::int32_t count_;
    EntryRecords entryRecords_;
    Enemies enemies_;
    std::int32_t graphicId_;
};

}  // namespace game
