/*
 * Builds a foe's unit around a master record and a status it owns, and works out money and name
 * from them on request. The base unit reaches the status through a plain pointer, so whatever
 * replaces the status must also repoint the base. The money cap comes from the current record on
 * each call, while the taken amount is a separate count that Transform leaves as it is.
 */
#include "game/battle/units/EnemyBattleUnit.h"

#include <algorithm>
#include <utility>

#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/ConditionRules.h"
#include "game/system/messages/MessageTable.h"

namespace game {

EnemyBattleUnit::EnemyBattleUnit(const MasterRecord* record, std::unique_ptr<BattleUnitStatus> status)
    : BattleUnit(kEnemySide, status.get()), record_(record), status_(std::move(status)) {}

void EnemyBattleUnit::Transform(const MasterRecord* record, std::unique_ptr<BattleUnitStatus> status) {
    record_ = record;
    // Must come before the move below, after which status.get() would be null.
    SetParametersPointer(status.get());
    formerStatuses_.push_back(std::move(status_));
    status_ = std::move(status);
}

std::int32_t EnemyBattleUnit::MoneyCap() const {
    constexpr int kMoneyColumn = 13;
    return record_ == nullptr ? 0 : record_->GetInt(kMoneyColumn);
}

void EnemyBattleUnit::OnConditionRemoved(const ConditionRecord& record) {
    PausableConditionBehaviour::MarkEnded(*this, record.GetConditionId());
}

std::int32_t EnemyBattleUnit::TakeMoney(std::int32_t amount) {
    const std::int32_t cap = MoneyCap();
    // Widened so that a huge amount cannot wrap past the cap.
    const std::int64_t taken = static_cast<std::int64_t>(takenMoney_) + amount;
    // With a cap of 100 and 70 already taken, an amount of 50 gives 120 and is stored as 100; the
    // return value is still the cap, not the 50 or the 30. The inner max keeps the upper bound
    // from falling below 0, which std::clamp requires.
    takenMoney_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(taken, 0, std::max(0, cap)));
    return cap;
}

std::string EnemyBattleUnit::GetDisplayName() const {
    const BattleUnitStatus* parameters = GetParameters();
    if (parameters != nullptr && ConditionRules::HasConditionId(*parameters, kHiddenNameCondition)) {
        const std::string& key = MessageKeys::At(MessageKeys::HiddenEnemyName);
        // Without a message table the key itself is shown.
        return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key;
    }
    return record_ == nullptr ? std::string() : record_->GetString(0);
}

std::int32_t EnemyBattleUnit::GetRemainingMoney() const {
    // After a Transform the count may exceed the new cap: 80 taken against a cap of 50 gives 0,
    // not -30.
    return std::max(0, MoneyCap() - takenMoney_);
}

}  // namespace game
