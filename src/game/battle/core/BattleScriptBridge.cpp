/*
 * Connects the event scripts to the running battle: scripts ask and steer through it, and it
 * passes their requests on to the battle manager's parts. StartBattleEvent registers the bridge
 * with the event manager, and the static questions find it again through that registration until
 * the destructor withdraws it. Update drives what takes time: effect tasks first, then one
 * deferred step, then the follow-up action. Unit look-ups come in two forms: the single one
 * answers a unit or null, and the list one takes 0 or less as a request for a whole side.
 */
#include "game/battle/core/BattleScriptBridge.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleMarkerSet.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterData.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/script/ScriptException.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// A battle's events report to nobody.
NullEventListener& BattleEventListener() {
    // One listener serves every battle and lives until the program ends, so the pointer given to
    // StartEvent stays valid after StartBattleEvent returns.
    static NullEventListener listener;
    return listener;
}

template <class C>
const C* FindRecord(std::int32_t id) {
    // Without a master data instance the answer is null too, so callers need a single null test.
    return MasterData::HasInstance() ? MasterData::Instance()->Get<C>(id) : nullptr;
}

// A unit without an owned character reads as id 0, which is why a search for id 0 can match such a
// unit.
std::int32_t BattleScriptBridgeCharacterIdOf(const BattleUnit& unit) {
    const OwnedCharacter* character = unit.GetCharacter();
    return character == nullptr ? 0 : character->GetCharacterId();
}

// A unit without motion control reads as -1, a value that equals none of the states asked about
// below (2, 3 and 22).
std::int32_t BattleScriptBridgeActorStateOf(const BattleUnit& unit) {
    const BattleUnit::MotionControl* motion = unit.GetMotionControl();
    return motion == nullptr ? -1 : motion->GetActorStateKey();
}

// Takes a null unit, so a look-up's answer can be passed in unchecked.
eng::Object* ViewOf(const BattleUnit* unit) {
    return unit == nullptr ? nullptr : unit->GetView().get();
}

// The spawner's readiness; a battle set up without a spawner has nothing to load.
bool SpawnerReady() {
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    return spawner == nullptr || spawner->IsReady();
}

}  // namespace

BattleScriptBridge::BattleScriptBridge() = default;

BattleScriptBridge::~BattleScriptBridge() {
    // The event manager must not keep a bridge that is gone.
    if (!EventManager::HasInstance())
        return;
    // Each role registered in StartBattleEvent is withdrawn here; a role added there needs its
    // counterpart here, or the event manager would be left with a dangling pointer.
    EventManager& events = *EventManager::Instance();
    events.ClearSlotScriptAssets(this);
    events.ClearSlotScriptHost(this);
    events.ClearBattleScriptHost(this);
}

BattleScriptBridge* BattleScriptBridge::Current() {
    if (!EventManager::HasInstance())
        return nullptr;
    // The cast gives null both when no host is registered and when the registered host is of
    // another type.
    return dynamic_cast<BattleScriptBridge*>(EventManager::Instance()->GetBattleScriptHost());
}

bool BattleScriptBridge::HostHasNoPendingAction() {
    const BattleScriptBridge* bridge = Current();
    return bridge != nullptr && bridge->HasNoPendingAction();
}

// The bridge is only tested for being there; the value itself comes from the unit's own status.
std::int32_t BattleScriptBridge::HostValueFor(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    return Current() == nullptr || status == nullptr ? 0 : status->GetStatusValueC();
}

// --- life cycle and the frame ---------------------------------------------------------------------------

void BattleScriptBridge::StartBattleEvent() {
    if (!EventManager::HasInstance())
        return;
    // The roles are registered before a script starts, so that a command run during the start
    // already finds its host.
    EventManager& events = *EventManager::Instance();
    events.SetSlotScriptAssets(this);
    events.SetSlotScriptHost(this);
    events.SetBattleScriptHost(this);
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    const std::optional<SlotScriptAsset> asset =
        spawner == nullptr ? std::nullopt : spawner->GetBattleEventAsset();
    // A formation without an event skips only this block; its foes' slot scripts are still loaded
    // below.
    if (asset) {
        events.SetCurrentEventName(asset->Name);
        events.StartEvent(asset->Text, &BattleEventListener(), false);
    }
    // The foes' slot scripts are loaded after the event's start, which empties every context; a broken one
    // is named in the log and the battle goes on without it.
    try {
        // Only a ScriptException is caught here; an exception of another type leaves
        // StartBattleEvent.
        events.LoadSlotScripts();
    } catch (const ScriptException& error) {
        eng::Debug::LogError(fmt::format("The battle's slot scripts: {}", error.what()));
    }
}

void BattleScriptBridge::SetParents(eng::Ref<eng::Object> partyParent, eng::Ref<eng::Object> enemyParent,
                                    eng::Ref<eng::Object> controller) {
    partyParent_ = std::move(partyParent);
    enemyParent_ = std::move(enemyParent);
    controller_ = std::move(controller);
}

void BattleScriptBridge::Update() {
    // Effect tasks advance even in frames where no step waits or the spawner is still loading,
    // because this call comes before the early return.
    UpdateEffectTasks();
    if (deferred_.empty() || !SpawnerReady())
        return;
    // The step may add further steps; the line's head is taken out while it runs.
    DeferredStep step = std::move(deferred_.front());
    // An unfinished step goes back to the front, so order holds: with A and B waiting, if A adds C
    // and answers false, the line is A, B, C again. B first runs in the frame after A answers
    // true.
    deferred_.pop_front();
    if (!step())
        deferred_.push_front(std::move(step));
    // Reached only in a frame in which a step ran, whether or not that step finished. The action
    // is moved out and the field cleared before the call, so an action that sets a new follow-up
    // keeps it for a later frame.
    if (followUp_) {
        std::function<void()> followUp = std::move(followUp_);
        followUp_ = nullptr;
        followUp();
    }
}

// Only the bridge's own hold flags change here: the idle marks that SetPartyHold and SetEnemyHold
// put in the auto control stay, and no unit rebuilds its behaviour. The default parameters are
// withdrawn only if this bridge has an actor recorded.
void BattleScriptBridge::ResetFlags() {
    partyHold_ = false;
    enemyHold_ = false;
    scriptFlag_ = false;
    // The parameters named as the default actor belong to this battle's units.
    if (defaultActor_ != nullptr) {
        BattleActivity::Instance().SetDefaultParametersOverride(nullptr);
        defaultActor_ = nullptr;
    }
}

// The parts join into one line: "FindEnemies", "free foe for slot" and 0 give
// "BattleScriptBridge::FindEnemies: no free foe for slot 0".
void BattleScriptBridge::LogNoMatch(const char* operation, const char* what, std::int32_t id) {
    Log::Instance().Write(LogLevel::General,
                          fmt::format("BattleScriptBridge::{}: no {} {}", operation, what, id));
}

// --- unit look-ups --------------------------------------------------------------------------------------

BattleUnit* BattleScriptBridge::FindEnemyUnit(std::int32_t slot) const {
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetSlotIndex() == slot)
            return unit;
    return nullptr;
}

BattleUnit* BattleScriptBridge::FindPartyUnit(std::int32_t characterId) const {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && BattleScriptBridgeCharacterIdOf(*unit) == characterId)
            return unit;
    return nullptr;
}

// The list is returned by value, so changing it leaves the roster alone; the units it points to
// are still the battle's own.
BattleScriptBridge::UnitList BattleScriptBridge::GetEnemyUnits() const {
    return BattleManager::Instance().GetEnemyUnits();
}

BattleScriptBridge::UnitList BattleScriptBridge::GetPartyUnits() const {
    return BattleManager::Instance().GetPartyUnits();
}

BattleUnitStatus* BattleScriptBridge::GetEnemyParameters(std::int32_t slot) const {
    BattleUnit* unit = FindEnemyUnit(slot);
    return unit == nullptr ? nullptr : unit->GetParameters();
}

BattleUnitStatus* BattleScriptBridge::GetPartyMemberParameters(std::int32_t characterId) const {
    BattleUnit* unit = FindPartyUnit(characterId);
    return unit == nullptr ? nullptr : unit->GetParameters();
}

eng::Object* BattleScriptBridge::GetEnemyView(std::int32_t slot) const {
    return ViewOf(FindEnemyUnit(slot));
}

void BattleScriptBridge::BindSlotObject(std::int32_t slot, BattleSlotObject* object) {
    if (object == nullptr)
        slotObjects_.erase(slot);
    else
        slotObjects_[slot] = object;
}

BattleSlotObject* BattleScriptBridge::GetSlotObject(std::int32_t slot) const {
    const auto found = slotObjects_.find(slot);
    return found == slotObjects_.end() ? nullptr : found->second;
}

// Matches the owned character's instance id, unlike FindPartyUnit, which compares character ids.
// The search ends at the first match, even if that unit has no view.
eng::Object* BattleScriptBridge::GetPartyMemberView(std::int32_t instanceId) const {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
        if (character != nullptr && character->GetId() == instanceId)
            return ViewOf(unit);
    }
    return nullptr;
}

// A named slot skips the busy test and may put a null in the list, so a list that is not empty can
// still hold no unit. Slot 3 with nobody on it gives one null entry and no log line; slot 0 with
// every foe busy gives an empty list and a log line.
BattleScriptBridge::UnitList BattleScriptBridge::FindEnemies(std::int32_t slot) const {
    if (slot > 0)
        return {FindEnemyUnit(slot)};
    UnitList found;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && !unit->IsBusy())
            found.push_back(unit);
    if (found.empty())
        LogNoMatch("FindEnemies", "free foe for slot", slot);
    return found;
}

// As in FindEnemies, an id above 0 always gives one entry, possibly null. The whole-party answer
// is the roster as it stands, without a busy test.
BattleScriptBridge::UnitList BattleScriptBridge::FindPartyUnits(std::int32_t characterId) const {
    if (characterId > 0)
        return {FindPartyUnit(characterId)};
    UnitList found = BattleManager::Instance().GetPartyUnits();
    if (found.empty())
        LogNoMatch("FindPartyUnits", "party unit for character", characterId);
    return found;
}

// --- the slot scripts -----------------------------------------------------------------------------------

std::optional<SlotScriptAsset> BattleScriptBridge::GetSlotScript(std::int32_t slotNumber) {
    const BattleUnit* unit = FindEnemyUnit(slotNumber);
    const MasterRecord* record = unit == nullptr ? nullptr : unit->GetUnitRecord();
    if (record == nullptr)
        return std::nullopt;
    // Column 0 of the foe's record is the monster id that names the script asset.
    return BattleObjectSpawner::GetEnemySlotAsset(record->GetInt(0));
}

// A removed foe still counts as a host for as long as it is in the roster, so this can be true
// while IsSlotHostActive is false.
bool BattleScriptBridge::HasSlotHost(std::int32_t slotNumber) {
    return FindEnemyUnit(slotNumber) != nullptr;
}

bool BattleScriptBridge::IsSlotHostActive(std::int32_t slotNumber) {
    const BattleUnit* unit = FindEnemyUnit(slotNumber);
    return unit != nullptr && !unit->IsRemoved();
}

bool BattleScriptBridge::MaySlotScriptReset(std::int32_t /*slotNumber*/) {
    return false;
}

// Uses find so that asking about a slot never adds an entry for it.
std::int32_t BattleScriptBridge::GetSlotSignal(std::int32_t slot) const {
    const auto it = slotSignals_.find(slot);
    return it == slotSignals_.end() ? 0 : it->second;
}

// --- battle flow and state ------------------------------------------------------------------------------

void BattleScriptBridge::SetBattleRunning(bool running) {
    BattleManager& battle = BattleManager::Instance();
    if (BattleSystemBase* system = battle.GetBattleSystem())
        system->SetRunning(running);
    battle.GetActionQueue().SetNormalQueueEnabled(running);
}

void BattleScriptBridge::SetOutcomeJudgingEnabled(bool enabled) {
    BattleManager& battle = BattleManager::Instance();
    // A special battle overrides the request: passing false there still enables the judge.
    battle.GetOutcomeJudge().SetEnabled(battle.IsSpecialBattle() ? true : enabled);
}

void BattleScriptBridge::RequestOutcome4() {
    BattleManager::Instance().GetOutcomeJudge().RequestOutcome4();
}

void BattleScriptBridge::RequestOutcome6() {
    BattleManager::Instance().GetOutcomeJudge().RequestOutcome6();
}

bool BattleScriptBridge::IsOutcomeDecided() const {
    return GetState() != 0;
}

std::int32_t BattleScriptBridge::GetState() const {
    BattleManager& battle = BattleManager::Instance();
    // A battle without a judge counts as undecided, so IsOutcomeDecided can be asked before the
    // judge exists.
    return battle.HasOutcomeJudge() ? battle.GetOutcomeJudge().GetOutcome() : 0;
}

bool BattleScriptBridge::IsActionQueueIdle() const {
    return BattleManager::Instance().GetActionQueue().IsEmpty();
}

// Asks only about priority work, so it is not the negation of IsActionQueueIdle, which tests for
// an empty queue.
bool BattleScriptBridge::IsActionQueueBusy() const {
    return BattleManager::Instance().GetActionQueue().HasPriorityWork();
}

// True as well when there are no units, since none_of holds on an empty list; null entries are
// passed over.
bool BattleScriptBridge::NoUnitInState22() const {
    const UnitList units = BattleManager::Instance().GetAllUnits();
    return std::none_of(units.begin(), units.end(), [](const BattleUnit* unit) {
        return unit != nullptr && BattleScriptBridgeActorStateOf(*unit) == 22;
    });
}

bool BattleScriptBridge::NoUnitInState2Or3() const {
    const UnitList units = BattleManager::Instance().GetAllUnits();
    return std::none_of(units.begin(), units.end(), [](const BattleUnit* unit) {
        if (unit == nullptr)
            return false;
        const std::int32_t state = BattleScriptBridgeActorStateOf(*unit);
        return state == 2 || state == 3;
    });
}

// Both conditions must hold: with column 11 at 2 or 5, a command of kind 6 gives true, while a
// value such as 3 gives false before the record is looked up. An unknown command id gives false.
bool BattleScriptBridge::IsKind6CommandForColumn11(std::int32_t commandId) const {
    const std::int32_t column11 = BattleManager::Instance().GetFormationColumn11();
    if (column11 != 2 && column11 != 5)
        return false;
    const AbilityRecord* command = FindRecord<AbilityRecord>(commandId);
    return command != nullptr && command->GetInt(BattleActionQueue::kKindColumn) == 6;
}

// Acts on one unit only: an id of 0 or less selects the whole party, but just its first entry gets
// the value. The front entry needs its own null test because an unmatched id gives a list holding
// null.
void BattleScriptBridge::SetPartyMemberGauge(std::int32_t characterId, float value) {
    const UnitList units = FindPartyUnits(characterId);
    if (units.empty() || units.front() == nullptr)
        return;
    if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
        system->SetGauge(*units.front(), value);
}

// Reads the same entry that SetPartyMemberGauge writes, so id 0 answers for the first party unit.
float BattleScriptBridge::GetPartyMemberGauge(std::int32_t characterId) const {
    const UnitList units = FindPartyUnits(characterId);
    const BattleSystemBase* system = BattleManager::Instance().GetBattleSystem();
    if (units.empty() || units.front() == nullptr || system == nullptr)
        return 0.0f;
    return system->GetGauge(*units.front());
}

bool BattleScriptBridge::GetTimeSystemFlag() const {
    const BattleSystemBase* system = BattleManager::Instance().GetBattleSystem();
    return system != nullptr && system->GetSystemFlag();
}

void BattleScriptBridge::RequestCommandFlowLoad(std::int32_t recordId) {
    BattleManager::Instance().GetMarkers().AddMarker(recordId);
}

// The idle mark is set before the rebuilds, so that a behaviour choice made during them can
// already see it; the other way round, units could choose by the old state. The old flag is
// returned so that a caller can put it back later.
bool BattleScriptBridge::SetPartyHold(bool hold) {
    const bool old = partyHold_;
    partyHold_ = hold;
    BattleManager& battle = BattleManager::Instance();
    battle.GetAutoControl().partyIdle = hold;
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (unit != nullptr && unit->GetController() != nullptr)
            unit->GetController()->RebuildBehaviour();
    return old;
}

// Mirrors SetPartyHold for the foes, with the same order of steps.
bool BattleScriptBridge::SetEnemyHold(bool hold) {
    const bool old = enemyHold_;
    enemyHold_ = hold;
    BattleManager& battle = BattleManager::Instance();
    battle.GetAutoControl().enemyIdle = hold;
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr && unit->GetController() != nullptr)
            unit->GetController()->RebuildBehaviour();
    return old;
}

void BattleScriptBridge::SetPartyMemberPose(std::int32_t characterId, std::int32_t pose) {
    // The single look-up is used here, so an id of 0 does not mean the whole party.
    BattleUnit* unit = FindPartyUnit(characterId);
    if (unit == nullptr) {
        LogNoMatch("SetPartyMemberPose", "party member with character id", characterId);
        return;
    }
    BattleUnit::MotionControl* motion = unit->GetMotionControl();
    if (motion == nullptr)
        return;
    // Pose 1 sets the kind to 4 first and then tries motion value 1; a pose such as 7 goes
    // straight to SetMotion(7) and leaves this two-step path alone.
    if (pose == 1) {
        motion->SetKind(4);
        motion->TrySetMotionValue(1, false);
    } else {
        motion->SetMotion(pose);
    }
}

}  // namespace game
