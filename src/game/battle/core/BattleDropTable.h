#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace game {

class MasterRecord;

// The item drops of a battle: the monster records of the defeated foes, in the order they fell, and the
// (item, count) entries the victory rolls from them, which the write-back hands to the party. Made at each
// battle's set-up and emptied at its end.
class BattleDropTable {
public:
    struct DropEntry {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
        bool operator==(const DropEntry&) const = default;
    };

    // The monster record's drop chance (percent) and its first drop pair (item, count); eight pairs follow.
    static constexpr int kDropChanceColumn = 39;
    static constexpr int kFirstDropColumn = 40;
    static constexpr int kDropSlots = 8;
    // The game constants of the eight drop slots' weights, in slot order.
    static constexpr std::array<const char*, kDropSlots> kWeightKeys{
        "DropWeight1", "DropWeight2", "DropWeight3", "DropWeight4",
        "DropWeight5", "DropWeight6", "DropWeight7", "DropWeight8"};
    // The item whose drops are never merged.
    static constexpr std::int32_t kUnmergedItem = 1;

    void AddDefeated(const MasterRecord* monster) { defeated_.push_back(monster); }
    const std::vector<const MasterRecord*>& GetDefeated() const { return defeated_; }
    const std::vector<DropEntry>& GetDrops() const { return drops_; }
    // Both lists emptied.
    void Clear() {
        defeated_.clear();
        drops_.clear();
    }

    // The victory's rolls: every defeated foe, in order, rolls its drop; a drop of an item is added
    // (AddDrop). A dropped item that has no catalogue record is left out with a log line naming it and the
    // monster.
    void RollDrops();
    // One foe's roll: nothing (0, 0) unless a roll of 0 to 99 falls below its drop chance; then one of its
    // eight pairs, picked by the slots' weights. A null record is a NullReferenceException; a record with
    // fewer than 56 ints is the record's IndexOutOfRangeException.
    static DropEntry RollDrop(const MasterRecord* monster);
    // A drop of item 1 is appended as it is; any other item's count joins the first entry of that item, or
    // the entry is appended when there is none.
    void AddDrop(DropEntry entry);
    // The counts of the entries of item 1 added up.
    std::int32_t SumItem1Counts() const;

private:
    std::vector<const MasterRecord*> defeated_;
    std::vector<DropEntry> drops_;
};

}  // namespace game
