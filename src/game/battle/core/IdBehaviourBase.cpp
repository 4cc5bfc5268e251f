/*
 * Ties one condition record to a unit and decides when that record has to leave it. Init comes
 * before all else, because the record's ints steer the later steps; without a record no rule is
 * tested. Update drives the frame: it counts, tests the rule through CheckTrigger, runs the
 * subclass hook and looks at a pending effect load. The counter and event calls enter the same
 * CheckTrigger without a tick. A rule that holds calls Trigger, which takes the record off the
 * unit but leaves this object alive for its owner to end.
 */
#include "game/battle/core/IdBehaviourBase.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr int kRecordIdColumn = 0;
constexpr int kConditionIdColumn = 1;
constexpr int kIdBehaviourBaseKindColumn = 5;
constexpr int kRuleColumn = 7;
// The unit of the threshold depends on the rule: a roll out of 100, a span of HP, an elapsed time,
// a count of ticks or counter steps, or a command kind.
constexpr int kThresholdColumn = 8;
constexpr int kAmountModeColumnA = 9;
// Read in two roles: the value of amount kind 1 in CalcConditionAmount, and the upper bound of the
// tick limit in TickLimit.
constexpr int kAmountValueColumnA = 10;
constexpr int kAmountModeColumnB = 11;
constexpr int kAmountValueColumnB = 12;
constexpr int kBonusGroupColumn = 13;
constexpr int kTableBGroupColumn = 14;
constexpr int kTableCGroupColumn = 15;
constexpr int kEntryGroupColumn = 16;
// Counts among the record's strings, not its ints, so it does not clash with the condition id at
// int 1.
constexpr int kPanelTextColumn = 1;
// A column of the command's record, unlike the others here, which belong to the condition record.
constexpr int kIdBehaviourBaseCommandKindColumn = 3;
constexpr std::int32_t kVariantSix = 6;
constexpr std::int32_t kCurrentListCondition = 14;
constexpr std::int32_t kDecoyCondition = 413;
constexpr std::int32_t kExemptFromSecondTimeFire = 7;

bool HoldsRecordId(const BattleUtility::ConditionList& list, std::int32_t recordId) {
    return std::any_of(list.begin(), list.end(), [recordId](const ConditionRecord* record) {
        return record != nullptr && record->GetId() == recordId;
    });
}

std::int32_t CountConditionId(const BattleUtility::ConditionList& list, std::int32_t conditionId) {
    return static_cast<std::int32_t>(
        std::count_if(list.begin(), list.end(), [conditionId](const auto* record) {
            return record != nullptr && record->GetConditionId() == conditionId;
        }));
}

// A missing unit or missing parameters count as not disabled, so rule 17 does not fire for want of
// a unit.
bool IdBehaviourBaseIsDisabled(const BattleUnit* unit) {
    const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    return parameters != nullptr && ConditionRules::IsDisabled(*parameters);
}

}  // namespace

IdBehaviourBase::~IdBehaviourBase() = default;

void IdBehaviourBase::Init(BattleUnit* unit, const MasterRecord* conditionRecord, BattleUnit* boundUnit) {
    unit_ = unit;
    // Falling back to the carrier makes rule 17 watch the unit itself when no other unit was
    // named.
    boundUnit_ = boundUnit != nullptr ? boundUnit : unit;
    conditionRecord_ = conditionRecord;
    if (conditionRecord != nullptr)
        conditionId_ = conditionRecord->GetInt(kConditionIdColumn);
    // The target is drawn once, here, and kept for the life of the behaviour. If nobody could be
    // picked it stays null, which rule 18 treats as already disabled and fires on.
    if (RecordInt(kRuleColumn) == kRuleRandomTargetDisabled && unit != nullptr) {
        BattleManager& battle = BattleManager::Instance();
        randomTarget_ = BattleUtility::PickRandomMatching(unit->IsPartyUnit() ? battle.GetEnemyUnits()
                                                                              : battle.GetPartyUnits());
    }
    const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    // A group of 0 means the record names none; the lookup is skipped and the table keeps its
    // empty default.
    if (const std::int32_t group = RecordInt(kBonusGroupColumn); group != 0)
        modifiers_.bonus = GameRules::GetBonusTable(group, parameters);
    if (const std::int32_t group = RecordInt(kTableBGroupColumn); group != 0)
        modifiers_.tableB = GameRules::GetGroupListB(group);
    if (const std::int32_t group = RecordInt(kTableCGroupColumn); group != 0)
        modifiers_.tableC = GameRules::GetGroupListC(group);
    // The entry list: the members the set of int 16 lists (the rules' fourth group lookup).
    if (const std::int32_t group = RecordInt(kEntryGroupColumn); group != 0)
        modifiers_.entries = RecordGroups::GetMemberIds(group);
    // CountSameRecords depends on the unit, record and condition id set above. The unit's
    // behaviour flag makes the behaviour a first instance whatever the count. OnStart comes after
    // this line, so a subclass can already ask for the answer.
    firstInstance_ = (unit != nullptr && unit->GetBehaviourFlag()) || CountSameRecords() == 1;
    OnStart();
    // Tested after OnStart because that hook may still supply the id through SetConditionId.
    if (conditionId_ == 0)
        eng::Debug::LogWarning("A condition behaviour started without a condition id");
    RefreshConditions1516();
}

std::int32_t IdBehaviourBase::RecordInt(int column) const {
    return MasterRecord::IntOrZero(conditionRecord_, column);
}

std::int32_t IdBehaviourBase::GetRecordId() const {
    return RecordInt(kRecordIdColumn);
}

std::int32_t IdBehaviourBase::GetTriggerCode() const {
    return RecordInt(kRuleColumn);
}

bool IdBehaviourBase::UnitHolds(std::int32_t conditionId, bool current) const {
    BattleUnitStatus* parameters = unit_ == nullptr ? nullptr : unit_->GetParameters();
    if (parameters == nullptr)
        return false;
    // The current list and the condition list are separate, and a condition can be in one without
    // the other, so callers must choose the list they mean.
    return BattleUtility::HasCondition(current ? parameters->GetEffectList() : parameters->Conditions(),
                                       conditionId);
}

void IdBehaviourBase::RefreshConditions1516() {
    hasCondition15_ = UnitHolds(15, true);
    hasCondition16_ = UnitHolds(16, true);
}

float IdBehaviourBase::FrameTime() const {
    return eng::Time::deltaTime();
}

// --- the frame and the triggers ----------------------------------------------------------------------------

void IdBehaviourBase::Update() {
    // Looked up before the trigger check, so the hooks it runs see the answers for this frame.
    RefreshConditions1516();
    // Counting ahead of the check makes a threshold of 3 fire on the third Update, not the fourth.
    // The count also climbs while the unit suppresses the record, since that test sits inside
    // CheckTrigger.
    const std::int32_t rule = RecordInt(kRuleColumn);
    if (rule == kRuleTicks || rule == kRuleTickLimit)
        ++tickCount_;
    CheckTrigger(true);
    OnUpdate();
    AwaitEffectAttached();
}

std::int32_t IdBehaviourBase::TickLimit() const {
    // No behaviour class sets a divisor; without one there is no bonus, and the limit is the threshold.
    const std::int32_t limit = RecordInt(kThresholdColumn);
    // The smaller value wins: a threshold of 8 with an int 10 of 5 gives a limit of 5. An int 10
    // of 0 gives at most 0, which fires on the first check.
    return std::min(limit, RecordInt(kAmountValueColumnA));
}

// Runs the one rule the record names. A tick comes from Update; the counter and event calls pass
// false, yet they still test whatever rule is set, so a counter step also makes rule 6 roll again.
// Rules compare live state and mostly do not reset it, so one that has fired can fire again if the
// behaviour is checked before its owner ends it.
void IdBehaviourBase::CheckTrigger(bool tick) {
    if (unit_ == nullptr || conditionRecord_ == nullptr)
        return;
    // A suppressed record returns before the time is advanced, so its elapsed time stands still
    // and goes on from there later.
    const auto& suppressed = unit_->SuppressedRecordIds();
    if (std::find(suppressed.begin(), suppressed.end(), GetRecordId()) != suppressed.end())
        return;
    // Without a tick the roll stays at 999 and the time at 0, which keeps counter and event calls
    // from firing the chance and time rules at ordinary thresholds.
    std::int32_t roll = kNoRoll;
    float t = 0.0f;
    if (tick) {
        roll = RandomUtil::RangeInclusive(100);
        const auto* condition = dynamic_cast<const ConditionRecord*>(conditionRecord_);
        // A condition record advances by the rate worked out for this unit and condition; any
        // other record type advances by plain frame time.
        elapsed_ +=
            condition != nullptr ? BattleUtility::GetConditionTimeRate(*unit_, *condition) : FrameTime();
        t = elapsed_;
    }
    const std::int32_t threshold = RecordInt(kThresholdColumn);
    BattleUnitStatus* parameters = unit_->GetParameters();
    switch (RecordInt(kRuleColumn)) {
        case kRuleRoll:
            // The roll runs from 0 to 100 and the comparison includes the threshold, so 30 accepts
            // the 31 values from 0 to 30, and a threshold of 0 can still fire.
            if (roll <= threshold)
                Trigger();
            break;
        case kRuleHpRoll:
            if (parameters != nullptr) {
                // The lower the HP, the likelier the trigger. With a maximum of 100, a threshold
                // of 30 and a roll of 20, it fires at 80 HP or less. The variable then holds this
                // HP mark, and OnTriggerChecked receives it instead of a percentage.
                roll = parameters->GetMaxHp() - RandomUtil::RangeInclusive(threshold);
                if (roll >= parameters->GetCurrentHp())
                    Trigger();
            }
            break;
        case kRuleTime:
            if (t > static_cast<float>(threshold))
                Trigger();
            break;
        case kRuleCounterA:
            if (counterA_ >= threshold)
                Trigger();
            break;
        case kRuleCounterAOrTime:
            if (counterA_ > 0)
                Trigger();
            // Both tests can pass in one check and run Trigger twice, so OnBeforeTrigger must bear
            // being repeated. In build variant 6 a record whose int 1 is 7 fires by the counter
            // alone.
            if (t > static_cast<float>(threshold) &&
                !(ConfigManager::GetVariantId() == kVariantSix &&
                  RecordInt(kConditionIdColumn) == kExemptFromSecondTimeFire))
                Trigger();
            break;
        case kRuleRollThenCounterA:
            if (roll <= threshold)
                Trigger();
            if (counterA_ > 0)
                Trigger();
            break;
        case kRuleTicks:
            if (tickCount_ >= threshold)
                Trigger();
            break;
        case kRuleTickLimit: {
            const std::int32_t limit = TickLimit();
            // The three lines reach the battle log on each check of this rule while logging is
            // enabled, not only when it fires.
            Log(fmt::format("condition {}", conditionId_));
            Log(fmt::format("ticks {}", tickCount_));
            Log(fmt::format("limit {}", limit));
            if (tickCount_ >= limit)
                Trigger();
            break;
        }
        case kRuleCounterB:
        case kRuleCounterBAlt:
            if (counterB_ >= threshold)
                Trigger();
            break;
        case kRuleTimeThenEvents: {
            if (t > static_cast<float>(threshold))
                Trigger();
            // Works on a copy, because Trigger runs a subclass hook that may change the event list
            // during the loop.
            const IdList codes = eventCodes_;
            for (std::int32_t code : codes) {
                // Code 1 is the only event that counts, and it is ignored while condition 413 is
                // among the unit's current ones. One match is enough, however many were queued.
                if (code == 1 && !UnitHolds(kDecoyCondition, true)) {
                    Trigger();
                    break;
                }
            }
            // Events last for a single check: one held back by condition 413 is dropped, not kept
            // for later.
            eventCodes_.clear();
            break;
        }
        case kRuleCounterARoll:
            // Rolled afresh from 1 to 100, with or without a tick, so a counter step can fire at
            // once. A threshold of 0 therefore cannot hit here, unlike in rule 5.
            roll = RandomUtil::RangeInclusiveFrom(1, 100);
            if (counterA_ >= 1) {
                if (roll <= threshold)
                    Trigger();
                // The counter is spent whether or not the roll hit, so each batch of steps buys
                // one attempt.
                counterA_ = 0;
            }
            break;
        case kRuleBoundUnitDisabled:
            if (IdBehaviourBaseIsDisabled(boundUnit_))
                Trigger();
            break;
        case kRuleRandomTargetDisabled:
            if (randomTarget_ == nullptr || IdBehaviourBaseIsDisabled(randomTarget_))
                Trigger();
            break;
        default:
            break;
    }
    // Reached even when no rule fired. Trigger may have removed the record from the unit by now,
    // so the hook must not assume it is still listed.
    OnTriggerChecked(roll);
}

void IdBehaviourBase::Trigger() {
    OnBeforeTrigger();
    BattleUnitStatus* parameters = unit_ == nullptr ? nullptr : unit_->GetParameters();
    if (parameters == nullptr || conditionRecord_ == nullptr)
        return;
    // The question is asked by id but the removal goes by identity. If only another record with
    // the same id is listed, nothing is erased and the branch below is not tried either.
    if (HoldsRecordId(parameters->Conditions(), GetRecordId())) {
        RemoveOwnRecord();
        return;
    }
    if (UsesCurrentConditionList(conditionId_))
        if (const auto* condition = dynamic_cast<const ConditionRecord*>(conditionRecord_))
            ConditionRules::RemoveGrantedCondition(parameters, condition);
}

bool IdBehaviourBase::RemoveOwnRecord() {
    BattleUnitStatus* parameters = unit_ == nullptr ? nullptr : unit_->GetParameters();
    if (parameters == nullptr || conditionRecord_ == nullptr)
        return false;
    auto& conditions = parameters->Conditions();
    const auto found =
        std::find_if(conditions.begin(), conditions.end(), [this](const ConditionRecord* entry) {
            return static_cast<const MasterRecord*>(entry) == conditionRecord_;
        });
    // Only the first matching entry goes, so a record listed twice keeps its second place.
    if (found == conditions.end())
        return false;
    conditions.erase(found);
    return true;
}

void IdBehaviourBase::TriggerIfCode(std::int32_t code) {
    if (code == RecordInt(kRuleColumn))
        Trigger();
}

void IdBehaviourBase::EndOnCommandKind(const MasterRecord* command) {
    BattleUnitStatus* parameters = unit_ == nullptr ? nullptr : unit_->GetParameters();
    // A null command reads as kind 0 and would match a threshold of 0, which is why it is ruled
    // out separately. The removal does not pass through Trigger, so OnBeforeTrigger does not run.
    if (parameters == nullptr || RecordInt(kRuleColumn) != kRuleCommandKind ||
        MasterRecord::IntOrZero(command, kIdBehaviourBaseCommandKindColumn) != RecordInt(kThresholdColumn) ||
        command == nullptr)
        return;
    auto& conditions = parameters->Conditions();
    const auto found =
        std::find_if(conditions.begin(), conditions.end(), [this](const ConditionRecord* entry) {
            return static_cast<const MasterRecord*>(entry) == conditionRecord_;
        });
    if (found != conditions.end())
        conditions.erase(found);
}

void IdBehaviourBase::AddCounterA(std::int32_t n) {
    counterA_ += n;
    // Checked at once, so with rule 8 and a threshold of 3 the third step fires without waiting
    // for the next frame. The count is not lowered afterwards by that rule.
    CheckTrigger(false);
}

void IdBehaviourBase::AddCounterB(std::int32_t n) {
    counterB_ += n;
    CheckTrigger(false);
}

void IdBehaviourBase::AddEvent(std::int32_t code) {
    eventCodes_.push_back(code);
    CheckTrigger(false);
}

void IdBehaviourBase::SetEvents(IdList codes) {
    // Replaces whatever was queued, where AddEvent appends to it.
    eventCodes_ = std::move(codes);
    CheckTrigger(false);
}

// --- the condition's effect
// ----------------------------------------------------------------------------------

void IdBehaviourBase::PlayConditionEffect(std::int32_t effectId) {
    if (unit_ != nullptr && unit_->IsPartyUnit())
        LoadConditionEffect(effectId);
}

void IdBehaviourBase::LoadConditionEffect(std::int32_t effectId) {
    LoadConditionEffectVariation(effectId, ConditionEffectLoad::kBaseVariation);
}

void IdBehaviourBase::LoadConditionEffectVariation(std::int32_t effectId, std::int32_t variation) {
    if (unit_ == nullptr)
        return;
    // Taking a new load lets go of the previous one, and setting the flag again allows one more
    // attachment. The immediate look below attaches a load that is already finished without
    // waiting for Update.
    effectLoad_ = ConditionEffectSeams::Load(*unit_, effectId, variation);
    effectAttachable_ = true;
    AwaitEffectAttached();
}

void IdBehaviourBase::AwaitEffectAttached() {
    if (effectAttachable_ && effectLoad_ != nullptr)
        effectLoad_->Poll();
    if (!effectAttachable_ || effectLoad_ == nullptr || !effectLoad_->finished || unit_ == nullptr)
        return;
    // Cleared before the hook runs, so each load is attached once, and a new load started inside
    // OnEffectAttached keeps its own flag.
    effectAttachable_ = false;
    // A load that failed was reported where it failed; the wait ends without an effect.
    if (effectLoad_->failed)
        return;
    ConditionEffectSeams::Attach(*unit_, *effectLoad_, conditionId_);
    OnEffectAttached();
}

void IdBehaviourBase::StopConditionEffect() {
    effectLoad_.reset();
    effectAttachable_ = false;
    // Asks the condition list, so the own record must have left it before this call. With two
    // records of one condition, ending the first leaves the effect on the view and ending the last
    // removes it.
    if (unit_ == nullptr || UnitHolds(conditionId_, false))
        return;
    ConditionEffectSeams::Remove(*unit_, conditionId_);
}

bool IdBehaviourBase::IsEffectLoaded() const {
    // While a load is still running, both this and IsEffectLoadFailed answer false, so a false
    // here does not mean failure.
    return effectLoad_ != nullptr && effectLoad_->finished && !effectLoad_->failed;
}

bool IdBehaviourBase::IsEffectLoadFailed() const {
    return effectLoad_ != nullptr && effectLoad_->finished && effectLoad_->failed;
}

std::int32_t IdBehaviourBase::GetEffectAssetRecordId() const {
    return effectLoad_ != nullptr ? effectLoad_->assetRecordId : 0;
}

bool IdBehaviourBase::IsConditionEffectFinished(std::int32_t effectId) const {
    return unit_ != nullptr && ConditionEffectSeams::IsFinished(*unit_, effectId);
}

std::int32_t IdBehaviourBase::AttachedEffectCount() const {
    return unit_ == nullptr ? 0 : ConditionEffectSeams::Count(*unit_);
}

// --- hooks with a body
// ---------------------------------------------------------------------------------------

bool IdBehaviourBase::CanFinishRemoval() {
    if (!holdRunning_)
        return true;
    // Tested before the frame is added, so the call that passes the mark still answers false: 2.99
    // s plus 0.02 s gives 3.01 s, and the next call finishes. Time and flag are reset, so a later
    // StartRemovalHold begins from zero.
    if (holdTime_ > kHoldSeconds) {
        holdTime_ = 0.0f;
        holdRunning_ = false;
        BattleLoopSeams::MenuSetPanelActive(false);
        return true;
    }
    holdTime_ += FrameTime();
    return false;
}

BattleUnit::MotionControl* IdBehaviourBase::RefreshMotionRow() {
    if (unit_ == nullptr)
        return nullptr;
    const ActorView* view = FindActorView(unit_->GetView().get());
    if (ActorStateMachineBase* actor = view != nullptr ? view->GetActorMachine() : nullptr) {
        const OwnedCharacter* character = unit_->GetCharacter();
        // Written on every call, so the flag is also switched off again when the unit no longer
        // qualifies. A unit without an actor skips this and still gets its motion controller back.
        actor->alternativeIdle =
            !BattleUtility::IsNotPartyUnit(unit_) && character != nullptr && character->GetSavedIntA() == 1;
    }
    return unit_->GetMotionControl();
}

// --- queries and formulas
// ------------------------------------------------------------------------------------

std::int32_t IdBehaviourBase::CountSameRecords() const {
    BattleUnitStatus* parameters = unit_ == nullptr ? nullptr : unit_->GetParameters();
    if (parameters == nullptr || conditionRecord_ == nullptr)
        return 0;
    // The record id only decides which list to use; the count goes by condition id. Two different
    // records that share a condition id thus count as 2, and neither is then a first instance for
    // want of the behaviour flag.
    if (HoldsRecordId(parameters->Conditions(), GetRecordId()))
        return CountConditionId(parameters->Conditions(), conditionId_);
    if (UsesCurrentConditionList(conditionId_))
        return CountConditionId(parameters->GetEffectList(), conditionId_);
    return 0;
}

std::int32_t IdBehaviourBase::CalcConditionAmount(std::int32_t kind, std::int32_t a, std::int32_t b) const {
    if (kind == 1 || kind == 2) {
        const std::int32_t mode = RecordInt(kind == 1 ? kAmountModeColumnA : kAmountModeColumnB);
        const auto value =
            static_cast<float>(RecordInt(kind == 1 ? kAmountValueColumnA : kAmountValueColumnB));
        float amount = 0.0f;
        // For a value of 25, mode 1 gives 25, mode 2 with a at 200 gives 50, and mode 3 with b at
        // 300 gives 12. Any other mode gives 0.
        if (mode == 1)
            amount = value;
        else if (mode == 2)
            amount = value / 100.0f * static_cast<float>(a);
        else if (mode == 3)
            // A value of 0 has no share to give.
            amount = value == 0.0f ? 0.0f : static_cast<float>(b) / value;
        // Floor rounds towards the lower number, so a negative amount of -2.5 becomes -3.
        return static_cast<std::int32_t>(std::floor(amount));
    }
    if (kind == 3 || kind == 4) {
        // With a at 100, b at 500 and a roll of 100, kind 3 gives 50 and kind 4 gives 25. The roll
        // spreads this by a tenth either way, so repeated calls differ. The lower clamp means that
        // even a zero input yields 1.
        const float v = static_cast<float>(b) / 1000.0f * static_cast<float>(a) *
                        static_cast<float>(RandomUtil::RangeInclusiveFrom(90, 110)) * 0.01f;
        if (kind == 3)
            return static_cast<std::int32_t>(std::floor(std::min(255.0f, std::max(1.0f, v))));
        return static_cast<std::int32_t>(std::floor(std::min(127.0f, std::max(1.0f, v * 0.5f))));
    }
    return 0;
}

bool IdBehaviourBase::UsesCurrentConditionList(std::int32_t id) {
    return ConfigManager::GetVariantId() == kVariantSix && id == kCurrentListCondition;
}

bool IdBehaviourBase::PartnerAbsent() const {
    // Condition 506 has a partner in either 616 or 619, while 619 looks for 506 alone. Other ids
    // have no partner here and answer true.
    if (conditionId_ == 506)
        return UnitHolds(616, false) ? false : !UnitHolds(619, false);
    if (conditionId_ == 619)
        return !UnitHolds(506, false);
    return true;
}

bool IdBehaviourBase::MatchesKind(const MasterRecord* record) const {
    return MenuCommandRules::GetCategory(record) == RecordInt(kIdBehaviourBaseKindColumn);
}

bool IdBehaviourBase::CheckCommand(const MasterRecord* record, bool value) {
    // The one flag sets both logging and strictness. It is stored before the null test and stays
    // after the call, so it also governs later Log calls from the trigger rules.
    logEnabled_ = value;
    if (record == nullptr)
        return false;
    return AcceptsCommand(record, value);
}

void IdBehaviourBase::Log(const std::string& text) const {
    if (logEnabled_)
        BattleManager::Instance().AddLogLine(text);
}

// --- the message panel
// -----------------------------------------------------------------------------------------

void IdBehaviourBase::ShowMessagePanel() {
    // The string count is checked because a record may have too few text columns; that case is
    // handled like an empty text.
    const std::string text =
        conditionRecord_ == nullptr || conditionRecord_->StringColumnCount() <= kPanelTextColumn
            ? std::string()
            : conditionRecord_->GetString(kPanelTextColumn);
    // Once the panel's time is used up, a real text no longer switches it on. The time is not set
    // back in this class, so a behaviour shows its panel for one span of 3 s.
    if (text.empty() || text == kNoMessageText)
        panelShown_ = false;
    else if (panelTime_ < kPanelSeconds)
        panelShown_ = true;
    if (!panelShown_)
        return;
    // The text is set before the panel opens, so it does not appear with an earlier message.
    BattleLoopSeams::ShowMessageText(text);
    BattleLoopSeams::MenuSetPanelActive(true);
}

bool IdBehaviourBase::TickMessagePanelIfShown() {
    if (!panelShown_)
        return true;
    // Added before the test, unlike in the removal hold, so the call that passes 3 s already
    // answers true. After ExpireMessagePanel sets the time to exactly 3 s, the next frame with any
    // time in it closes the panel.
    panelTime_ += FrameTime();
    if (panelTime_ > kPanelSeconds) {
        BattleLoopSeams::MenuSetPanelActive(false);
        panelShown_ = false;
        return true;
    }
    return false;
}

}  // namespace game
