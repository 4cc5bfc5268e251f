#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

// A foe's battle unit: it stands on the foes' side, keeps its master record and owns its status, and counts
// the money taken from it (at most its record's money, int 13) and the money it yields on top of its
// record's. Its view and condition behaviours are the base unit's (GetView, GetConditionBehaviours).
class EnemyBattleUnit final : public BattleUnit {
public:
    EnemyBattleUnit(const MasterRecord* record, std::unique_ptr<BattleUnitStatus> status);

    const MasterRecord* GetUnitRecord() const override { return record_; }
    // The timed behaviours of the record's condition are marked ended.
    void OnConditionRemoved(const ConditionRecord& record) override;

    // The condition whose holder shows the hidden name in place of its record's.
    static constexpr std::int32_t kHiddenNameCondition = 437;

    // The foe becomes another monster: the record and a status of its own. The old status stays with the
    // unit until it goes, as what the battle took from it before (a result, a behaviour) may still point at
    // it.
    void Transform(const MasterRecord* record, std::unique_ptr<BattleUnitStatus> status);

    // The money taken from the foe so far: raised by the amount, kept between 0 and the record's money (0
    // without a record). Answers the record's money.
    std::int32_t TakeMoney(std::int32_t amount);
    std::int32_t GetTakenMoney() const override { return takenMoney_; }
    // The record's money less what was taken, never below 0; 0 without a record.
    std::int32_t GetRemainingMoney() const;
    void SetTakenMoney(std::int32_t amount) { takenMoney_ = amount; }
    // The money the foe yields on top of its record's when it falls.
    std::int32_t GetExtraMoney() const override { return extraMoney_; }
    void SetExtraMoney(std::int32_t amount) { extraMoney_ = amount; }
    // The name the battle shows: the hidden name (message place HiddenEnemyName) while the foe holds
    // condition 437, else its record's text 0; the empty text without a record.
    std::string GetDisplayName() const;

    // The money the foe took from the party.
    std::int32_t stolenMoney = 0;
    // The formation slot and whether the foe is still active.
    std::int32_t slot = 0;
    bool active = true;

private:
    std::int32_t MoneyCap() const;

    std::int32_t takenMoney_ = 0;
    std::int32_t extraMoney_ = 0;
    const MasterRecord* record_;
    std::unique_ptr<BattleUnitStatus> status_;
    std::vector<std::unique_ptr<BattleUnitStatus>> formerStatuses_;
};

}  // namespace game
