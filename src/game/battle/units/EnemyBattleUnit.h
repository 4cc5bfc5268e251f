#pragma once

#include <memory>

#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

// A foe's battle unit: it stands on the foes' side, keeps its master record and owns its status, and counts
// the money taken from it (at most its record's money, int 13) and the money it took from the party. Its
// view and condition behaviours come later.
class EnemyBattleUnit final : public BattleUnit {
public:
    EnemyBattleUnit(const MasterRecord* record, std::unique_ptr<BattleUnitStatus> status);

    const MasterRecord* GetUnitRecord() const override { return record_; }

    // The money taken from the foe so far: raised by the amount, kept between 0 and the record's money (0
    // without a record).
    void TakeMoney(std::int32_t amount);
    std::int32_t GetTakenMoney() const { return takenMoney_; }
    // The record's money less what was taken, never below 0; 0 without a record.
    std::int32_t GetRemainingMoney() const;
    // The money the foe took from the party.
    std::int32_t GetExtraMoney() const { return extraMoney_; }
    void SetExtraMoney(std::int32_t amount) { extraMoney_ = amount; }

    // The formation slot and whether the foe is still active.
    std::int32_t slot = 0;
    bool active = true;

private:
    std::int32_t MoneyCap() const;

    std::int32_t takenMoney_ = 0;
    std::int32_t extraMoney_ = 0;
    const MasterRecord* record_;
    std::unique_ptr<BattleUnitStatus> status_;
};

}  // namespace game
