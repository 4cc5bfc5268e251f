/*
 * Carries out an attempt to take something from a battle unit, hands the take over and tells it on
 * the message line. ComputeAllResults runs the standard results, then TrySteal fills an outcome
 * and CollectSpoils passes on one that is kStolen; ShowAllResults turns the same outcome into text
 * and IsDone times it out. TrySteal already changes the battle, since it marks a foe robbed or
 * spends the party's money, so a second call is a second attempt and not a re-read. CollectSpoils
 * just books what that call took.
 */
#include "game/battle/apply/StealResultApplier.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/EnemyItemCounters.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/core/log/Log.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// A foe is robbed once per battle, keyed by its monster and its slot: the battle's per-foe counters hold the
// key at 1 once something was taken.
std::int32_t RobbedKey(const EnemyBattleUnit& foe) {
    // The slot fills the last two digits, so two foes of the same monster keep separate counters:
    // monster 12 gives 1203 on slot 3 and 1204 on slot 4. The unit record must not be null here;
    // callers test it first.
    return foe.GetUnitRecord()->GetId() * 100 + foe.GetSlotIndex();
}

bool IsRobbed(const EnemyBattleUnit& foe) {
    return BattleManager::Instance().GetEnemyItemCounters().TryCountUpTo(RobbedKey(foe), 1);
}

bool HasNothingToSteal(const MasterRecord& monster) {
    return monster.GetInt(StealResultApplier::kCommonItemColumn) == 0 &&
           monster.GetInt(StealResultApplier::kRareItemColumn) == 0;
}

// The code of an attempt that could not take anything from the foe.
std::int32_t RefusedCode(const EnemyBattleUnit& foe) {
    const MasterRecord* monster = foe.GetUnitRecord();
    // This test has to come first, because both checks below read the record.
    if (monster == nullptr)
        return StealOutcome::kFailed;
    if (HasNothingToSteal(*monster))
        return StealOutcome::kNothingToSteal;
    // An unrobbed foe that carries an item gets here only when canSteal was false, so it reports
    // the plain failure.
    return IsRobbed(foe) ? StealOutcome::kAlreadyRobbed : StealOutcome::kFailed;
}

void StealFromFoe(const EnemyBattleUnit& foe, StealOutcome& outcome) {
    const MasterRecord* monster = foe.GetUnitRecord();
    if (monster == nullptr || HasNothingToSteal(*monster) || IsRobbed(foe)) {
        outcome.code = RefusedCode(foe);
        return;
    }
    const std::int32_t rare = monster->GetInt(StealResultApplier::kRareItemColumn);
    // The number is drawn even for a foe without a rare item. A draw below 32 out of 256, 1 chance
    // in 8, picks the rare item; otherwise the common one is taken.
    const bool takesRare =
        RandomUtil::Range(StealResultApplier::kRareRange) < StealResultApplier::kRareChance && rare != 0;
    const std::int32_t itemId = takesRare ? rare : monster->GetInt(StealResultApplier::kCommonItemColumn);
    // A foe with just a rare item ends here when the draw is 32 or more. It is not marked robbed
    // yet, so a later attempt can still succeed.
    if (itemId == 0) {
        outcome.code = StealOutcome::kFailed;
        return;
    }
    // Marked before the look-up: a foe whose item has no record has still been robbed.
    BattleManager::Instance().GetEnemyItemCounters().CountUpTo(RobbedKey(foe), 1);
    outcome.item = RecordLookup::Find<ContentRecord>(itemId);
    // A take at the stock's limit also leaves the foe marked robbed, although CollectSpoils hands
    // nothing over for that code.
    if (outcome.item == nullptr)
        outcome.code = StealOutcome::kFailed;
    else
        outcome.code = BattleManager::Instance().GetCounterTable().IsStockItemAtLimit(itemId)
                           ? StealOutcome::kStolenAtLimit
                           : StealOutcome::kStolen;
}

void StealMoney(StealOutcome& outcome) {
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    if (money <= 0) {
        outcome.code = StealOutcome::kNothingToSteal;
        return;
    }
    // With 10000 in hand the foe takes 8724 and leaves 1276; with 500 it takes all 500.
    const std::int32_t taken = std::min(money, StealResultApplier::kMoneyCap);
    // The party pays here, not in CollectSpoils, which merely adds the sum to the foe's own tally.
    PartyRules::SpendMoney(taken);
    outcome.money = taken;
    // A missing money record does not fail the take: the money message is built from the amount
    // alone.
    outcome.item = RecordLookup::Find<ContentRecord>(StealResultApplier::kMoneyItemId);
    outcome.code = StealOutcome::kStolen;
}

}  // namespace

std::shared_ptr<StealOutcome> StealResultApplier::TrySteal(bool canSteal, BattleUnit* actor,
                                                           BattleUnit* target) {
    auto outcome = std::make_shared<StealOutcome>();
    const auto* foe = dynamic_cast<const EnemyBattleUnit*>(target);
    // The target is examined before the actor, so a foe aimed at another foe tries for an item,
    // and money is at stake only when the target is no foe.
    if (!canSteal)
        outcome->code = foe != nullptr ? RefusedCode(*foe) : StealOutcome::kFailed;
    else if (foe != nullptr)
        StealFromFoe(*foe, *outcome);
    else if (dynamic_cast<const EnemyBattleUnit*>(actor) != nullptr)
        StealMoney(*outcome);
    else
        outcome->code = StealOutcome::kFailed;
    return outcome;
}

void StealResultApplier::CollectSpoils(const StealOutcome* outcome, BattleUnit* actor) {
    if (outcome == nullptr || outcome->code != StealOutcome::kStolen)
        return;
    // A positive amount marks a take of money; the item pointer cannot tell the two apart, because
    // StealMoney sets it too.
    if (outcome->money <= 0) {
        if (outcome->item == nullptr)
            return;
        BattleCounterTable& table = BattleManager::Instance().GetCounterTable();
        table.AddStockItem(outcome->item->GetId(), 1);
        table.AddGrantedItem(outcome->item->GetId(), 1);
        return;
    }
    if (auto* foe = dynamic_cast<EnemyBattleUnit*>(actor))
        foe->stolenMoney += outcome->money;
}

// Returns a message key, not finished text. The variables are set on the shared message table, so
// the key should be resolved before other code sets them again.
std::string StealResultApplier::GetOutcomeText(const StealOutcome* outcome) {
    MessageTable* messages = MessageTable::Instance().get();
    if (outcome == nullptr || messages == nullptr)
        return {};
    switch (outcome->code) {
        case StealOutcome::kUnable:
            return messages->GetAlias(kStealUnableKey);
        case StealOutcome::kFailed:
        case StealOutcome::kStolenAtLimit:
            return messages->GetAlias(kStealFailedKey);
        case StealOutcome::kAlreadyRobbed:
        case StealOutcome::kNothingToSteal:
            return messages->GetAlias(kStealNothingKey);
        case StealOutcome::kStolen:
            if (outcome->money != 0) {
                messages->SetVariable(MessageTable::kVariableNumber, std::to_string(outcome->money));
                return messages->GetAlias(kStealMoneyKey);
            }
            messages->SetVariable(MessageTable::kVariableItem,
                                  outcome->item != nullptr ? messages->Get(outcome->item->GetNameKey()) : "");
            return messages->GetAlias(kStealItemKey);
        default:
            return {};
    }
}

void StealResultApplier::ComputeAllResults() {
    StandardResultApplier::ComputeAllResults();
    // Clearing the old outcome matters for an action without targets: it leaves null, which
    // ShowAllResults treats as having no message.
    outcome_.reset();
    BattleAction& action = RequireAction("StealResultApplier::ComputeAllResults");
    if (action.targets.empty())
        return;
    BattleUnit* target = action.targets.front();
    const bool canSteal = !IsCode2(target) && !IsCodeMinus1(target);
    outcome_ = TrySteal(canSteal, action.actor, target);
    if (outcome_->code == StealOutcome::kStolen)
        CollectSpoils(outcome_.get(), action.actor);
}

void StealResultApplier::ShowAllResults() {
    messageTimer_ = 0.0f;
    const std::string key = GetOutcomeText(outcome_.get());
    if (key.empty() || !MessageTable::HasInstance()) {
        // A full timer lets the first IsDone poll finish, with no wait for a message that was
        // never shown.
        messageTimer_ = kMessageSeconds;
        return;
    }
    const std::string text = MessageTable::Instance()->Get(key);
    BattleLoopSeams::ShowMessageText(text);
    BattleLoopSeams::MenuSetPanelActive(true);
    Log::Instance().Write(LogLevel::General, "Battle: the message line shows \"" + text + "\"");
}

bool StealResultApplier::IsDone() {
    // The time is added before the test, so the poll that brings the sum to 1.5 s also closes the
    // panel.
    messageTimer_ += eng::Time::deltaTime();
    if (messageTimer_ < kMessageSeconds)
        return false;
    BattleLoopSeams::MenuSetPanelActive(false);
    return true;
}

}  // namespace game
