/*
 * Holds the base flow of an effect: setup stores both parties, lets the derived class calculate a
 * result, then corrects that result for the target's conditions and for reversal. The corrections
 * work on one stored result and each sees what the one before left, so their order decides the
 * outcome. GetResult and GetSecondaryResult hand out copies, so changing one leaves the stored
 * result as it was.
 */
#include "game/battle/core/EffectHandler.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleDamageTracker.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

constexpr int kMissOnRecoveryColumn = 17;
constexpr int kLiftsShieldColumn = 3;
constexpr std::int32_t kShieldCondition = 604;
constexpr int kCommandValueColumn = 9;
constexpr int kItemValueColumn = 8;

bool HoldsMissOnRecovery(const CharacterParameter& target) {
    for (const ConditionRecord* record : target.Conditions())
        if (EffectHandler::ColumnOr0(record, kMissOnRecoveryColumn) == 1)
            return true;
    return false;
}

}  // namespace

std::int32_t EffectHandler::ColumnOr0(const MasterRecord* record, int column) {
    return MasterRecord::IntOrZero(record, column);
}

// The copy is built aside and moved in last, so extra and flags that the source type lacks end at
// their defaults instead of keeping the old values.
void EffectHandler::Copy(const ActionResult& from, BasicActionResult& to) {
    BasicActionResult copy;
    // Set caps the value it is given; the raw value goes in afterwards so nothing is capped twice.
    copy.Set(0, from.GetKind(), from.GetSubValue(), &from.GetList(), from.IsUncapped());
    copy.SetValue(from.GetValue(from.IsUncapped()));
    copy.SetSecond(from.GetSecondValue(true), from.GetSecondKind(), true);
    if (const auto* extra = dynamic_cast<const ActionResultExtra*>(&from))
        copy.SetExtra(extra->GetExtra());
    if (const auto* flags = dynamic_cast<const ActionResultFlags*>(&from))
        copy.SetFlags(flags->GetFlagA(), flags->GetFlagB());
    to = std::move(copy);
}

void EffectHandler::TakeResult(std::unique_ptr<ActionResult> result) {
    if (result == nullptr) {
        result_ = BasicActionResult();
        return;
    }
    Copy(*result, result_);
}

void EffectHandler::Setup(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                          const OwnedItem* extra) {
    if (actor == nullptr || target == nullptr)
        throw eng::NullReferenceException(
            fmt::format("EffectHandler::Setup: the handler of effect kind {} needs both parameters", kind_));
    actor_ = actor;
    target_ = target;
    // Cleared before the calculation because a derived class may set it there and the reversal
    // step at the end reads it; a handler set up again does not carry over an earlier exemption.
    reversalExempt_ = false;
    Calculate(actor, target, command, extra);

    const ActionResult::Records* none = nullptr;
    if (result_.GetKind() == BasicActionResult::Recovery && HoldsMissOnRecovery(*target))
        result_.Set(result_.GetValue(true), BasicActionResult::Miss, result_.GetSubValue(), none,
                    result_.IsUncapped());

    // Read after the miss rule: a recovery that became a miss has kind Miss here, so it leaves
    // condition 604 in place even when the command's int 3 is 1.
    const std::int32_t kind = result_.GetKind();
    // The removal changes the target's own list during setup, before Apply runs.
    if (command != nullptr && ColumnOr0(command, kLiftsShieldColumn) == 1 &&
        !BattleManager::Instance().IsActive() && kind != BasicActionResult::RecordList &&
        kind != BasicActionResult::Miss &&
        BattleUtility::HasCondition(target->Conditions(), kShieldCondition))
        BattleUtility::RemoveConditionFromList(&target->Conditions(), kShieldCondition);

    BattleDamageTracker::AdjustReversedResult(result_, actor, target, reversalExempt_);
}

std::unique_ptr<BasicActionResult> EffectHandler::GetResult() const {
    auto copy = std::make_unique<BasicActionResult>();
    Copy(result_, *copy);
    return copy;
}

std::unique_ptr<BasicActionResult> EffectHandler::GetSecondaryResult() const {
    if (secondaryResult_ == nullptr)
        return nullptr;
    auto copy = std::make_unique<BasicActionResult>();
    Copy(*secondaryResult_, *copy);
    return copy;
}

// Reads what SetCommand stored, not the arguments of Setup. A stored command decides alone: one
// without column 9 gives 0 even if a used item is also stored.
std::int32_t EffectHandler::GetCommandValue() const {
    if (command_ != nullptr)
        return ColumnOr0(command_, kCommandValueColumn);
    if (extra_ != nullptr && extra_->GetCount() > 0)
        return ColumnOr0(extra_->GetKindOneDetail(), kItemValueColumn);
    return 0;
}

}  // namespace game
