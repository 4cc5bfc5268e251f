#pragma once

#include <cstdint>
#include <vector>

namespace game {

class MasterRecord;

// What the defeated foes are worth and the money moved during a battle: the monster records of the foes in
// the order they fell, the extra money they carried, the money the party had already taken from them and the
// money taken from the party. Made at each battle's set-up and emptied at its end; the victory reads its
// point and money totals.
class BattleRewardTally {
public:
    // The monster record's columns of the points and the money.
    static constexpr int kPointsColumn = 12;
    static constexpr int kMoneyColumn = 13;
    // The battle flag under which a victory brings no money.
    static constexpr std::int32_t kNoMoneyFlag = 12;

    // A foe fell: its record kept; positive extra and taken amounts added up.
    void AddDefeated(const MasterRecord* monster, std::int32_t extra, std::int32_t taken) {
        defeated_.push_back(monster);
        if (extra > 0)
            extraMoney_ += extra;
        if (taken > 0)
            stolenMoney_ += taken;
    }
    // A reward a capture brought: its id and count, kept in the order they came.
    struct CapturedReward {
        std::int32_t id = 0;
        std::int32_t count = 0;
    };
    void AddCapturedReward(std::int32_t id, std::int32_t count) { captured_.push_back({id, count}); }
    const std::vector<CapturedReward>& GetCapturedRewards() const { return captured_; }
    // Money taken from the party (any sign).
    void AddLostMoney(std::int32_t amount) { lostMoney_ += amount; }
    std::int32_t GetLostMoney() const { return lostMoney_; }
    std::int32_t GetExtraMoney() const { return extraMoney_; }
    std::int32_t GetStolenMoney() const { return stolenMoney_; }
    const std::vector<const MasterRecord*>& GetDefeated() const { return defeated_; }
    // No foe fallen, no reward captured, every amount 0 (the lost money included, so none is
    // carried into the next battle).
    void Clear() {
        defeated_.clear();
        captured_.clear();
        extraMoney_ = 0;
        lostMoney_ = 0;
        stolenMoney_ = 0;
    }

    // The points of the defeated foes (their records' int 12). When the run's point groups have a group of
    // the key (the formation id), each of its members counts its monster at most cap times, each time with
    // the points of the first record of it that fell; the other foes count in full. A null record in the list
    // is a NullReferenceException.
    std::int32_t ComputePointTotal(std::int32_t groupKey) const;
    // The money the victory brings: 0 under battle flag 12; else the extra money plus the records' money
    // (int 13) less what the party already took, never below 0.
    std::int32_t ComputeMoney() const;
    // Ints 13 and 14 of the battle spawner's formation record; 0 without a spawner or a record.
    static std::int32_t GetFormationColumn13();
    static std::int32_t GetFormationColumn14();

private:
    std::vector<const MasterRecord*> defeated_;
    std::vector<CapturedReward> captured_;
    std::int32_t extraMoney_ = 0;
    std::int32_t lostMoney_ = 0;
    std::int32_t stolenMoney_ = 0;
};

}  // namespace game
