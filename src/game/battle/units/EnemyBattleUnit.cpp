#include "game/battle/units/EnemyBattleUnit.h"

#include <algorithm>

#include "game/data/master/MasterRecord.h"

namespace game {

EnemyBattleUnit::EnemyBattleUnit(const MasterRecord* record, std::unique_ptr<BattleUnitStatus> status)
    : BattleUnit(kEnemySide, status.get()), record_(record), status_(std::move(status)) {}

std::int32_t EnemyBattleUnit::MoneyCap() const {
    constexpr int kMoneyColumn = 13;
    return record_ == nullptr ? 0 : record_->GetInt(kMoneyColumn);
}

void EnemyBattleUnit::TakeMoney(std::int32_t amount) {
    // Widened so that a huge amount cannot wrap past the cap.
    const std::int64_t taken = static_cast<std::int64_t>(takenMoney_) + amount;
    takenMoney_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(taken, 0, std::max(0, MoneyCap())));
}

std::int32_t EnemyBattleUnit::GetRemainingMoney() const {
    return std::max(0, MoneyCap() - takenMoney_);
}

}  // namespace game
