#pragma once

#include <cstdint>
#include <vector>

namespace game {

class MasterRecord;

// The item drops of a battle: the monster records of the defeated foes, in the order they fell, and the
// (item, count) entries the victory rolls from them. Made at each battle's set-up and emptied at its end.
// The rolls come with the battle's end sequence.
class BattleDropTable {
public:
    struct DropEntry {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
    };

    void AddDefeated(const MasterRecord* monster) { defeated_.push_back(monster); }
    const std::vector<const MasterRecord*>& GetDefeated() const { return defeated_; }
    const std::vector<DropEntry>& GetDrops() const { return drops_; }
    // Both lists emptied.
    void Clear() {
        defeated_.clear();
        drops_.clear();
    }

private:
    std::vector<const MasterRecord*> defeated_;
    std::vector<DropEntry> drops_;
};

}  // namespace game
