/*
 * Keeps what last hit a foe and decides from it whether the foe may react, while what the foe then
 * does is left to the behaviour it holds. Hits and results pass through RecordHit, whose fields
 * the reaction checks and the getters read, so recording has to come before the check. The landed
 * flag lasts until ClearRecentHit, whatever later hits bring. The scripts' calls go through
 * Hooks(), which looks the behaviour's interface up on each call and leaves a neutral answer when
 * there is none.
 */
#include "game/battle/ai/EnemyAiController.h"

#include <algorithm>
#include <map>

#include "game/battle/ai/AiBehaviourBase.h"
#include "game/battle/ai/EnemyBehaviour.h"
#include "game/battle/ai/EnemyReactions.h"
#include "game/battle/ai/IAiBehaviourHooks.h"
#include "game/battle/ai/IdleBehaviour.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// A column number means something only together with its record type: int 4 is the kind of an
// ability but the element of a piece of equipment, while int 5 is the element of abilities and
// items alike.
constexpr int kEnemyAiControllerKindColumn = 4;
constexpr int kElementColumn = 5;
constexpr int kElementGroupColumn = 6;
constexpr int kEnemyAiControllerSideColumn = 7;
constexpr int kUseRecordSideColumn = 3;
constexpr int kEquipmentElementColumn = 4;
constexpr int kCommandGroupColumn = 38;
// A foe at 0 HP reacts only when its command group has this trait.
constexpr std::int32_t kReactsWhenFallenTrait = 18;
// What never draws a reaction: ability 72 and abilities of kind 21.
constexpr std::int32_t kUnansweredAbility = 72;
constexpr std::int32_t kUnansweredKind = 21;
// A reaction answers what was aimed at the foes' side.
constexpr std::int32_t kAnsweredSide = 3;
// The next two codes share the value 2 but not the meaning: the first is the result code of a hit,
// the second an answer of GetReactionCode.
constexpr std::int32_t kResultFlagsCode = 2;
constexpr std::int32_t kCurrentEntryCode = 2;

std::int32_t EnemyAiControllerIdOf(const MasterRecord* record) {
    return record == nullptr ? 0 : record->GetId();
}

// The detail record of an equipped item (its use, weapon or armour record).
const MasterRecord* DetailOf(const OwnedItem& item) {
    // The kind-two detail wins over kind three, and kind one is the fallback. The answer can still
    // be null, which RecordAttackerEquipment skips.
    if (item.GetKindTwoDetail() != nullptr)
        return item.GetKindTwoDetail();
    if (item.GetKindThreeDetail() != nullptr)
        return item.GetKindThreeDetail();
    return item.GetKindOneDetail();
}

}  // namespace

EnemyAiController::EnemyAiController() = default;

void EnemyAiController::Init(BattleUnit* unit, BattleUnitRoster* roster) {
    AiController::Init(unit, roster);
    // A component the unit already has is kept, so a repeated Init does not replace it.
    if (unit != nullptr && unit->GetReactions() == nullptr)
        unit->SetReactions(std::make_unique<EnemyReactions>(*unit));
}

void EnemyAiController::CreateBehaviour() {
    // The switch is read when the behaviour is created; changing it later does not touch a
    // behaviour already in place.
    if (BattleManager::Instance().GetAutoControl().enemyIdle)
        Replace(std::make_shared<IdleBehaviour>());
    else
        Replace(std::make_shared<EnemyBehaviour>());
}

void EnemyAiController::Act() {
    RequireBehaviour("EnemyAiController::Act").Act();
}

void EnemyAiController::OnHitA(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                               const MasterRecord* ability, const MasterRecord* item) {
    RequireBehaviour("EnemyAiController::OnHitA").OnHitA(targets, attacker, ability, item);
    // Must run before IsReactionReady, which judges the ability, item and landed flag stored here.
    RecordHit(attacker, resultCode, ability, item, true);
    if (IsReactionReady())
        RequireBehaviour("EnemyAiController::OnHitA").React(true);
    // Comes after React, so during that call the list still holds the equipment recorded before
    // this hit. EnemyBehaviour's React merely sets a flag, and a script that asks for the
    // attributes afterwards sees this attacker's equipment.
    RecordAttackerEquipment(attacker);
}

void EnemyAiController::OnHitB(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                               const MasterRecord* ability, const MasterRecord* item) {
    RequireBehaviour("EnemyAiController::OnHitB").OnHitB(targets, attacker, ability, item);
    RecordHit(attacker, resultCode, ability, item, true);
    if (IsReactionReady())
        RequireBehaviour("EnemyAiController::OnHitB").React(true);
    RecordAttackerEquipment(attacker);
}

std::int32_t EnemyAiController::OnResult(const UnitList& targets, BattleUnit* attacker,
                                         std::int32_t resultCode, const MasterRecord* ability,
                                         const MasterRecord* item) {
    // Recorded before the behaviour is told, the reverse of OnHitA and OnHitB. As the hit is not
    // counted, GetRecentAttacker goes on naming the attacker of the last counted hit.
    RecordHit(attacker, resultCode, ability, item, false);
    RequireBehaviour("EnemyAiController::OnResult").OnResult(targets, attacker, ability, item);
    return ApplyResultFlags();
}

void EnemyAiController::OnOutcome(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                                  const MasterRecord* ability, const MasterRecord* item) {
    RecordHit(attacker, resultCode, ability, item, false);
    AiBehaviourBase& behaviour = RequireBehaviour("EnemyAiController::OnOutcome");
    behaviour.OnOutcome(targets, ability, item);
    // An uncounted RecordHit leaves the flags alone, so they are set here. React(false) then says
    // that no reaction is due, and an EnemyBehaviour marks no counter for it.
    ApplyResultFlags();
    behaviour.React(false);
    RecordAttackerEquipment(attacker);
}

bool EnemyAiController::TryReact() {
    if (!IsReactionReady())
        return false;
    // The answer is React's own. EnemyBehaviour answers false even when it marks a counter for its
    // script, so false does not prove that nothing was raised.
    return RequireBehaviour("EnemyAiController::TryReact").React(true);
}

void EnemyAiController::NotifyPair(std::int32_t /*first*/, std::int32_t /*second*/) {
    RequireBehaviour("EnemyAiController::NotifyPair").OnNotice();
}

std::int32_t EnemyAiController::ApplyResultFlags() {
    // The unsigned comparison lets through 0 and 1 alone: a code of -1 becomes 4294967295 and does
    // not count as landed. Neither flag is lowered here, so a code 2 after a code 0 leaves both
    // set.
    if (static_cast<std::uint32_t>(recentResultCode_) < static_cast<std::uint32_t>(kResultFlagsCode))
        landed_ = true;
    if (recentResultCode_ == kResultFlagsCode)
        result2Seen_ = true;
    return recentResultCode_;
}

std::int32_t EnemyAiController::GetRecentAbilityId() const {
    return EnemyAiControllerIdOf(recentAbility_);
}

std::int32_t EnemyAiController::GetRecentAbilitySide() const {
    return recentAbility_ == nullptr ? 0 : recentAbility_->GetInt(kEnemyAiControllerSideColumn);
}

std::int32_t EnemyAiController::GetRecentAbilityKind() const {
    return recentAbility_ == nullptr ? 0 : recentAbility_->GetInt(kEnemyAiControllerKindColumn);
}

std::int32_t EnemyAiController::GetRecentItemId() const {
    return EnemyAiControllerIdOf(recentItem_);
}

// Zeros and duplicates are kept. With equipment elements 3 and 0, no item and an ability of
// element 3, the list starts 3, 0, 3, and the members of the ability's id group follow.
std::vector<std::int32_t> EnemyAiController::GetAttackAttributes() const {
    std::vector<std::int32_t> attributes;
    for (const MasterRecord* record : attackerEquipment_)
        attributes.push_back(record->GetInt(kEquipmentElementColumn));
    if (recentItem_ != nullptr)
        attributes.push_back(recentItem_->GetInt(kElementColumn));
    // Added even without an ability, so the list always has at least one entry.
    attributes.push_back(recentAbility_ == nullptr ? 0 : recentAbility_->GetInt(kElementColumn));
    const std::vector<std::int32_t> group = RecordGroups::GetMemberIds(
        recentAbility_ == nullptr ? 0 : recentAbility_->GetInt(kElementGroupColumn));
    attributes.insert(attributes.end(), group.begin(), group.end());
    return attributes;
}

// The current entries are checked first, so a match there answers 2 whatever the ability is.
std::int32_t EnemyAiController::GetReactionCode() const {
    const std::int32_t itemId = EnemyAiControllerIdOf(GameRules::GetKindOneRecord(recentItem_));
    if (const RunContext* run = SharedContext::GetCurrent()) {
        const auto& entries = run->battle.currentEntries;
        if (std::any_of(
                entries.begin(), entries.end(),
                [itemId](const BattleContextData::CurrentEntry& entry) { return entry.id == itemId; }))
            return kCurrentEntryCode;
    }
    if (recentAbility_ == nullptr || recentAbility_->GetInt(kEnemyAiControllerKindColumn) == 0)
        return 0;
    // The command type table need not list every kind: a kind it lacks gives no reaction.
    return std::max(MenuCommandRules::GetCategory(recentAbility_), 0);
}

void EnemyAiController::ClearRecentHit() {
    // The hook runs before anything is cleared, so the behaviour can still read the hit that is
    // about to be forgotten.
    if (IAiBehaviourHooks* hooks = Hooks())
        hooks->OnRecentHitCleared();
    recentAbility_ = nullptr;
    attackerEquipment_.clear();
    // The recent item, result code, attacker and hit count stay. With the ability gone,
    // IsReactionReady turns to the item, and the lowered landed flag is what holds it back until
    // another hit lands.
    landed_ = false;
}

void EnemyAiController::ResetDefaultBehaviour() {
    // Another behaviour, such as IdleBehaviour, has no such state and is left alone.
    if (auto* behaviour = dynamic_cast<EnemyBehaviour*>(GetBehaviour()))
        behaviour->Reset();
}

bool EnemyAiController::ReactionHpRuleHolds() const {
    const BattleUnit* owner = GetOwner();
    const BattleUnitStatus* status = owner == nullptr ? nullptr : owner->GetParameters();
    // A unit without a status passes like one with at least 1 HP. From 0 HP down, the command
    // group has to hold the trait, and a unit without a record is looked up as group 0.
    if (status == nullptr || status->GetCurrentHp() >= 1)
        return true;
    const MasterRecord* record = owner->GetUnitRecord();
    const std::int32_t group = record == nullptr ? 0 : record->GetInt(kCommandGroupColumn);
    return GameRules::CountMatchingRecords(group, kReactsWhenFallenTrait) != 0;
}

bool EnemyAiController::IsAbilityReactionReady() const {
    // The null check has to come first, as the conditions below read the ability record directly.
    if (GetReactionBlock() || recentAbility_ == nullptr || !ReactionHpRuleHolds())
        return false;
    // All four conditions must hold: ability 72 gives no reaction even when it landed and was
    // aimed at side 3.
    return recentAbility_->GetInt(kEnemyAiControllerKindColumn) != kUnansweredKind &&
           recentAbility_->GetId() != kUnansweredAbility && landed_ &&
           recentAbility_->GetInt(kEnemyAiControllerSideColumn) == kAnsweredSide;
}

bool EnemyAiController::IsItemReactionReady() const {
    if (GetReactionBlock() || recentItem_ == nullptr || !ReactionHpRuleHolds())
        return false;
    // An item's use record keeps its target side in its int 3.
    return landed_ && recentItem_->GetInt(kUseRecordSideColumn) == kAnsweredSide;
}

bool EnemyAiController::IsReactionReady() const {
    // A recorded ability decides alone, without falling back to the item: an ability of kind 21
    // gives no reaction even if an item recorded with it would qualify.
    if (recentAbility_ != nullptr)
        return IsAbilityReactionReady();
    return IsItemReactionReady();
}

IAiBehaviourHooks* EnemyAiController::Hooks() const {
    // Looked up on each call because the behaviour can be replaced at any time. The result is null
    // both without a behaviour and for one that lacks the interface, so callers have to check it.
    return dynamic_cast<IAiBehaviourHooks*>(GetBehaviour());
}

void EnemyAiController::RecordHit(BattleUnit* attacker, std::int32_t resultCode, const MasterRecord* ability,
                                  const MasterRecord* item, bool counted) {
    // Null overwrites too: a hit by an item alone removes the ability of the hit before, which
    // lets IsReactionReady take the item branch. The records are held as plain pointers and have
    // to outlive their stay here.
    recentAbility_ = ability;
    recentResultCode_ = resultCode;
    recentItem_ = item;
    // Callers that do not count the hit set the result flags themselves, at the point in their
    // order where they need them.
    if (!counted)
        return;
    ++hitCount_;
    recentAttacker_ = attacker;
    ApplyResultFlags();
}

void EnemyAiController::RecordAttackerEquipment(const BattleUnit* attacker) {
    // Cleared before the attacker is looked at, so a hit by another foe, or by nobody, does not
    // keep the equipment of an earlier party attacker.
    attackerEquipment_.clear();
    const OwnedCharacter* character =
        attacker != nullptr && attacker->IsPartyUnit() ? attacker->GetCharacter() : nullptr;
    if (character == nullptr)
        return;
    // The map sorts by slot, so the order does not depend on how the character stores its
    // equipment: items met in slots 3 and 1 are listed as 1, then 3. Empty slots and items without
    // a detail record are left out, so GetAttackAttributes can read the records without a null
    // check.
    std::map<std::int32_t, const MasterRecord*> bySlot;
    for (const auto& [slot, item] : character->Equipment())
        if (item != nullptr)
            if (const MasterRecord* detail = DetailOf(*item))
                bySlot[slot] = detail;
    for (const auto& [slot, record] : bySlot)
        attackerEquipment_.push_back(record);
}

bool EnemyAiController::IsHeldA() {
    // This forwarder and those below share one pattern: without the interface they give false, 0
    // or null, so a false here can also mean that the current behaviour does not know the
    // question.
    IAiBehaviourHooks* hooks = Hooks();
    return hooks != nullptr && hooks->HeldA();
}

bool EnemyAiController::IsHeldB() {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks != nullptr && hooks->HeldB();
}

std::shared_ptr<void> EnemyAiController::GetHeldObject() {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks == nullptr ? nullptr : hooks->HeldObject();
}

bool EnemyAiController::IsWaitingOnQueue() {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks != nullptr && hooks->WaitingOnQueue();
}

bool EnemyAiController::SyncScore() {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks != nullptr && hooks->ScoreBehind();
}

std::int32_t EnemyAiController::SyncScoreValue() {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks == nullptr ? 0 : hooks->ScoreValue();
}

bool EnemyAiController::HasHeldObject() {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks != nullptr && hooks->ObjectFlag();
}

BattleUnit* EnemyAiController::GetTarget(std::uint8_t which) {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks == nullptr ? nullptr : hooks->TargetFor(which);
}

std::shared_ptr<BattleAction> EnemyAiController::BuildAction(std::int32_t abilityId, std::int32_t kind) {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks == nullptr ? nullptr : hooks->ActionFor(abilityId, kind);
}

bool EnemyAiController::GetDefaultFlag() {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks != nullptr && hooks->DefaultFlag();
}

bool EnemyAiController::GetTurnFlag() {
    IAiBehaviourHooks* hooks = Hooks();
    return hooks != nullptr && hooks->TurnFlag();
}

void EnemyAiController::UseAbility(std::int32_t abilityId, const UnitList* targets) {
    ForwardAction(abilityId, targets, 0, nullptr);
}

void EnemyAiController::UseAbilityWith(std::int32_t abilityId, const UnitList* targets,
                                       std::shared_ptr<void> object) {
    ForwardAction(abilityId, targets, 0, std::move(object));
}

void EnemyAiController::UseReaction(std::int32_t abilityId, const UnitList* targets) {
    ForwardAction(abilityId, targets, 1, nullptr);
}

void EnemyAiController::UseAbilityKind6(std::int32_t abilityId, const UnitList* targets) {
    ForwardAction(abilityId, targets, 6, nullptr);
}

void EnemyAiController::UseAbilityKind8(std::int32_t abilityId, const UnitList* targets) {
    ForwardAction(abilityId, targets, 8, nullptr);
}

void EnemyAiController::UsePaired(std::int32_t abilityId, std::int32_t value) {
    // An id of 0 or less is dropped silently, here and in ForwardAction, before the behaviour is
    // asked.
    if (abilityId <= 0)
        return;
    if (IAiBehaviourHooks* hooks = Hooks())
        hooks->SubmitPaired(abilityId, value, 1, 1);
}

// The common way of the five calls that submit an ability; they differ in the kind and in whether
// an object comes along. The target list is passed on as given, null included.
void EnemyAiController::ForwardAction(std::int32_t abilityId, const UnitList* targets, std::int32_t kind,
                                      std::shared_ptr<void> object) {
    if (abilityId <= 0)
        return;
    if (IAiBehaviourHooks* hooks = Hooks())
        hooks->SubmitWith(abilityId, targets, kind, std::move(object));
}

}  // namespace game
