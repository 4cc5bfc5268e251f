#pragma once

#include <cstdint>
#include <vector>

namespace game {

class MasterRecord;

// What the defeated foes are worth and the money moved during a battle: the monster records of the foes in
// the order they fell, the extra money they carried, the money they had already been robbed of and the
// money taken from the party. Made at each battle's set-up and emptied at its end. The point and money
// totals of the victory come with the battle's end sequence.
class BattleRewardTally {
public:
    // A foe fell: its record kept; positive extra and taken amounts added up.
    void AddDefeated(const MasterRecord* monster, std::int32_t extra, std::int32_t taken) {
        defeated_.push_back(monster);
        if (extra > 0)
            extraMoney_ += extra;
        if (taken > 0)
            stolenMoney_ += taken;
    }
    // Money taken from the party (any sign).
    void AddLostMoney(std::int32_t amount) { lostMoney_ += amount; }
    std::int32_t GetLostMoney() const { return lostMoney_; }
    std::int32_t GetExtraMoney() const { return extraMoney_; }
    std::int32_t GetStolenMoney() const { return stolenMoney_; }
    const std::vector<const MasterRecord*>& GetDefeated() const { return defeated_; }
    // No foe fallen, every amount 0 (the lost money included).
    void Clear() {
        defeated_.clear();
        extraMoney_ = 0;
        lostMoney_ = 0;
        stolenMoney_ = 0;
    }

private:
    std::vector<const MasterRecord*> defeated_;
    std::int32_t extraMoney_ = 0;
    std::int32_t lostMoney_ = 0;
    std::int32_t stolenMoney_ = 0;
};

}  // namespace game
