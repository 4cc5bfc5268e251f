#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/event/interpreter/BattleScriptRoles.h"

namespace game {

class BattleSlotObject;
class BattleUnit;
class BattleUnitStatus;
class CharacterParameter;
class EffectPlayRequest;
class MasterRecord;
class OwnedCharacter;

// The battle's side of the event scripts, one per battle (the battle manager's set-up makes it). When the
// battle starts, StartBattleEvent registers it as the event manager's three battle roles and starts the
// formation's battle event; from then on the battle's scripts reach the running battle through it: they
// look units up (foes by slot 1 to 9, party members by character id), force actions, add and remove
// conditions, bring a member in, replace a foe, hold the battle, steer the outcome judge and ask the
// battle's state.
//
// A member join or a foe's replacement waits for the spawner: each is a deferred step in a first-in
// first-out line, and Update runs the oldest once in every frame in which the spawner is ready, until that
// step says it is done; a second request made before the first has spawned waits its turn instead of
// replacing it. Ids that match nothing write a log line naming the id, never an exception. Main thread only.
class BattleScriptBridge final : public ISlotScriptAssets, public ISlotScriptHost, public IBattleScriptHost {
public:
    using UnitList = std::vector<BattleUnit*>;
    // A deferred step: answers true once its work is done (it is then dropped from the line).
    using DeferredStep = std::function<bool()>;

    // The actor state a replaced foe must have reached (its defeat played out) before the new one spawns.
    static constexpr std::int32_t kRemovableState = 23;
    // The motion a newly spawned unit takes.
    static constexpr std::int32_t kSpawnMotion = 3;
    // The condition ids a replacement foe's conditions are cleared of (int 1), besides the kinds below.
    static constexpr std::int32_t kHeldCondition = 3;
    // The forced actions' kind (they answer at once, in the priority line).
    static constexpr std::int32_t kForcedActionKind = 3;

    BattleScriptBridge();
    ~BattleScriptBridge() override;
    BattleScriptBridge(const BattleScriptBridge&) = delete;
    BattleScriptBridge& operator=(const BattleScriptBridge&) = delete;

    // --- life cycle and the frame ---------------------------------------------------------------------
    // Registers the bridge as the event manager's slot-script assets, slot host and battle host, starts the
    // formation's battle event (from its script text, with a listener that does nothing and the party left to
    // the battle; a formation without one starts nothing, and a start that fails is logged by the event
    // manager), then loads the foes' slot scripts (a broken one is logged). Nothing without an event manager.
    void StartBattleEvent();
    // Set by the battle controller right after StartBattleEvent: where joined members and replacement foes
    // are placed, and the controller itself.
    void SetParents(eng::Ref<eng::Object> partyParent, eng::Ref<eng::Object> enemyParent,
                    eng::Ref<eng::Object> controller);
    const eng::Ref<eng::Object>& GetPartyParent() const { return partyParent_; }
    const eng::Ref<eng::Object>& GetEnemyParent() const { return enemyParent_; }
    const eng::Ref<eng::Object>& GetController() const { return controller_; }
    // Once a frame: while the spawner is ready, the oldest deferred step runs once (and leaves the line
    // when done), then the follow-up action, which is cleared.
    void Update();
    // The three flags (party hold, enemy hold, script flag) back to false; nothing else changes.
    void ResetFlags();
    bool HasNoPendingAction() const { return deferred_.empty(); }
    // The bridge of the running battle: the one registered as the event manager's battle host when the
    // battle started; null outside a battle (or without an event manager).
    static BattleScriptBridge* Current();
    // The behaviours' questions to the running battle's host: whether it has no action pending (no without
    // a battle), and its value for a unit, the script value the slot commands keep on the unit's status (0
    // without a battle or a status).
    static bool HostHasNoPendingAction();
    static std::int32_t HostValueFor(const BattleUnit& unit);
    std::size_t GetPendingActionCount() const { return deferred_.size(); }
    // Adds a deferred step at the end of the line.
    void AddDeferredStep(DeferredStep step) { deferred_.push_back(std::move(step)); }
    void SetFollowUpAction(std::function<void()> action) { followUp_ = std::move(action); }

    // --- unit look-ups (null when nothing matches; the first match in roster order) -------------------
    BattleUnit* FindEnemyUnit(std::int32_t slot) const;
    BattleUnit* FindPartyUnit(std::int32_t characterId) const;
    UnitList GetEnemyUnits() const;
    UnitList GetPartyUnits() const;
    BattleUnitStatus* GetEnemyParameters(std::int32_t slot) const;
    BattleUnitStatus* GetPartyMemberParameters(std::int32_t characterId) const;
    eng::Object* GetEnemyView(std::int32_t slot) const;
    // The object bound to a script slot (none: null). Binding null drops the slot's binding; the bridge
    // never owns the object, whose owner unbinds it before it goes.
    void BindSlotObject(std::int32_t slot, BattleSlotObject* object);
    BattleSlotObject* GetSlotObject(std::int32_t slot) const;
    // By the owned character's instance id.
    eng::Object* GetPartyMemberView(std::int32_t instanceId) const;
    // Slot above 0: one entry, the foe on the slot or null. Slot 0 or below: every foe that is not busy
    // (an empty answer writes a log line).
    UnitList FindEnemies(std::int32_t slot) const;
    // Id above 0: one entry, the member or null. Id 0 or below: every party unit (an empty answer writes a
    // log line).
    UnitList FindPartyUnits(std::int32_t characterId) const;

    // --- the slot scripts ------------------------------------------------------------------------------
    // The slot script of the foe on the slot (the spawner's asset named after its monster id); none for an
    // empty slot or a monster without a script.
    std::optional<SlotScriptAsset> GetSlotScript(std::int32_t slotNumber) override;
    std::optional<SlotScriptAsset> GetEnemySlotScript(std::int32_t slot) { return GetSlotScript(slot); }
    // A slot's host is the foe standing on it; it is active while the foe is not removed. A running slot
    // script is never reset by its host.
    bool HasSlotHost(std::int32_t slotNumber) override;
    bool IsSlotHostActive(std::int32_t slotNumber) override;
    bool MaySlotScriptReset(std::int32_t slotNumber) override;
    // Kept for the scripts to read; the battle goes on either way.
    void SetSlotScriptsSuspended(bool suspended) override { slotScriptsSuspended_ = suspended; }
    bool AreSlotScriptsSuspended() const { return slotScriptsSuspended_; }
    // A value for the slot's script context to read (0 until set).
    void SignalEnemySlot(std::int32_t slot, std::int32_t value) { slotSignals_[slot] = value; }
    std::int32_t GetSlotSignal(std::int32_t slot) const;

    // --- forced actions ----------------------------------------------------------------------------------
    // The actor is a foe by slot or a member by character id; a negative actor id posts the action without
    // an actor, with the battle's default actor parameters taken from the foe on slot |id| or the character
    // with id |id|. Targets by FindEnemies / FindPartyUnits; nothing is posted for an empty target list.
    void EnemyActsOnEnemies(std::int32_t actorSlot, std::int32_t targetSlot, std::int32_t commandId);
    void EnemyActsOnParty(std::int32_t actorSlot, std::int32_t targetCharacterId, std::int32_t commandId);
    void PartyActsOnEnemies(std::int32_t actorCharacterId, std::int32_t targetSlot, std::int32_t commandId);
    void PartyActsOnParty(std::int32_t actorCharacterId, std::int32_t targetCharacterId,
                          std::int32_t commandId);
    // One action of kind 3 with the command's record and the targets (null entries dropped), handed to the
    // roster; a command id without a record is logged and nothing is posted.
    void PostForcedAction(BattleUnit* actor, const UnitList& targets, std::int32_t commandId);
    void SetDefaultActorFromEnemy(std::int32_t slot);
    void SetDefaultActorFromCharacter(std::int32_t characterId);
    // The parameters an action without an actor uses; null until set.
    BattleUnitStatus* GetDefaultActorParameters() const { return defaultActor_; }

    // --- conditions --------------------------------------------------------------------------------------
    // Each selected unit's list gets the condition record with the id appended (an id without a record is
    // logged and nothing is added), or loses its first occurrence.
    void AddConditionToEnemies(std::int32_t slot, std::int32_t conditionId);
    void AddConditionToParty(std::int32_t characterId, std::int32_t conditionId);
    void RemoveConditionFromEnemies(std::int32_t slot, std::int32_t conditionId);
    void RemoveConditionFromParty(std::int32_t characterId, std::int32_t conditionId);
    // The keyed add on the foe on the slot (unless held already); false for an empty slot (logged) or when
    // nothing was added.
    bool AddConditionToEnemy(std::int32_t slot, std::int32_t key);

    // --- members and foes brought in ---------------------------------------------------------------------
    // The owned character with the character id takes the first free party slot entry and spawns once the
    // spawner is ready; an unknown id or a full party is logged and nothing changes.
    void JoinPartyMember(std::int32_t characterId);
    // The stored character's unit, spawned now on the party slot entry that holds it (under the party
    // parent, in the spawn motion): null, with a log line, when no entry holds it or the unit could not be
    // made. The spawner must be ready; the story commands that place a member by hand call it.
    BattleUnit* SpawnMemberOnItsSlot(OwnedCharacter& character);
    // The monster is preloaded; once the spawner is ready and the foe on the slot (if any) has reached actor
    // state 23, that foe leaves, the new one spawns on the slot, its slot script starts, its conditions of
    // kinds that a new foe must not carry are removed and its HP and MP are full. An unknown monster id is
    // logged and nothing changes.
    void ReplaceEnemy(std::int32_t monsterId, std::int32_t slot);

    // --- battle flow and state ---------------------------------------------------------------------------
    // The time system's running flag and the queue's intake of normal actions.
    void SetBattleRunning(bool running);
    // The judge stays enabled in a special battle.
    void SetOutcomeJudgingEnabled(bool enabled);
    void RequestOutcome4();
    void RequestOutcome6();
    bool IsOutcomeDecided() const;
    // The judge's outcome code (0 while undecided).
    std::int32_t GetState() const override;
    std::int32_t GetRecordedOutcome() const { return recordedOutcome_; }
    void SetRecordedOutcome(std::int32_t outcome) { recordedOutcome_ = outcome; }
    bool IsActionQueueIdle() const;
    bool IsActionQueueBusy() const override;
    bool NoUnitInState22() const;
    bool NoUnitInState2Or3() const;
    bool IsKind6CommandForColumn11(std::int32_t commandId) const;
    // Through the time system's gauges (nothing, and 0, for a null entry).
    void SetPartyMemberGauge(std::int32_t characterId, float value);
    float GetPartyMemberGauge(std::int32_t characterId) const;
    // The turn-order battle system's own flag; false for the gauge time system.
    bool GetTimeSystemFlag() const;
    // The marker of the record id is asked for: the battle's marker set loads its sprite and places it.
    void RequestCommandFlowLoad(std::int32_t recordId);
    // Answers the old flag; the side's units rebuild their behaviour choice (a held side chooses nothing).
    bool SetPartyHold(bool hold) override;
    bool SetEnemyHold(bool hold) override;
    bool GetPartyHold() const { return partyHold_; }
    bool GetEnemyHold() const { return enemyHold_; }
    // Pose 1 readies the member's action motion; any other is the motion of that id.
    void SetPartyMemberPose(std::int32_t characterId, std::int32_t pose);
    void SetScriptFlag(bool value) { scriptFlag_ = value; }
    bool GetScriptFlag() const { return scriptFlag_; }

    // --- effect tasks (BattleScriptBridgeEffects.cpp) ---
    // A new effect task for the effect on the party units of the first character id (0 for an empty list:
    // the whole party), anchored at the first of them, appended to the running tasks.
    void PlayEffectOnParty(const std::vector<std::int32_t>& characterIds, std::int32_t effectId);
    // A new effect task on the first party unit of each character id in turn (0 or less: the first party
    // member; an id without a unit: a none entry, which the task leaves out), anchored at the first entry.
    void PlayEffectOnPartyMembers(const std::vector<std::int32_t>& characterIds, std::int32_t effectId);
    // The same with the foe on each slot (an empty slot: a none entry; slot 0 means no whole side here).
    void PlayEffectOnEnemies(const std::vector<std::int32_t>& slots, std::int32_t effectId);
    // The first running task of the effect id; null when none runs.
    EffectPlayRequest* FindEffectTask(std::int32_t effectId) const;
    bool HasNoEffectTasks() const { return effectTasks_.empty(); }
    // Each running task once, in start order; finished ones leave the list. Update runs it first.
    void UpdateEffectTasks();
    // Starts a task of the effect on the units, anchored at the first, and keeps it among the running.
    void StartEffectTask(std::int32_t effectId, const UnitList& units);
    const std::vector<std::shared_ptr<EffectPlayRequest>>& GetEffectTasks() const { return effectTasks_; }

    // --- the battle host of the event commands, by party slot and foe slot (BattleScriptBridgeEvents.cpp)
    // --- The party unit whose party slot is the number; null when none.
    BattleUnit* FindPartyUnitOnSlot(std::int32_t partySlot) const;
    CharacterParameter* GetPartyParameters(std::int32_t partySlot) override;
    BattleUnitStatus* GetEnemyStatus(std::int32_t slot) override;
    // The party side's slots become character ids (a slot of 0 or less every member, id 0); a slot nobody
    // stands on is logged and nothing is ordered.
    void OrderEnemyOnParty(std::int32_t actorSlot, std::int32_t targetPartySlot,
                           std::int32_t commandId) override;
    void OrderEnemyOnEnemies(std::int32_t actorSlot, std::int32_t targetSlot,
                             std::int32_t commandId) override;
    void OrderPartyOnEnemies(std::int32_t actorPartySlot, std::int32_t targetSlot,
                             std::int32_t commandId) override;
    void OrderPartyOnParty(std::int32_t actorPartySlot, std::int32_t targetPartySlot,
                           std::int32_t commandId) override;
    // The roster takes the foe on the slot off the field.
    void RemoveEnemyOnSlot(std::int32_t slot) override;
    // The removal show and the staged sequence are recorded (nothing plays them yet); the waits on them, on
    // the host's idleness and its readiness end once the battle has settled.
    void ShowEnemyRemoval(std::int32_t style, std::int32_t slot) override;
    void StartSequence(std::int32_t sequenceId) override;
    const std::vector<std::pair<std::int32_t, std::int32_t>>& GetRemovalRequests() const { return removals_; }
    const std::vector<std::int32_t>& GetSequenceRequests() const { return sequences_; }
    // No deferred step waits, no effect task runs and the action queue is idle.
    bool IsSettled() const;
    bool IsHostIdle() override { return IsSettled(); }
    bool IsSequenceDone() override { return IsSettled(); }
    bool IsRemovalDone() override { return IsSettled(); }
    bool IsHostReady() override { return IsSettled(); }
    // 1 holds: the battle stops running.
    void SetActionHold(std::int32_t hold) override { SetBattleRunning(hold == 0); }
    void SetPartyMotion(std::int32_t partySlot, std::int32_t motion) override;
    void PlayPartyEffect(const std::vector<std::int32_t>& partySlots, std::int32_t effectId) override;
    void PlayEnemyEffect(const std::vector<std::int32_t>& slots, std::int32_t effectId) override {
        PlayEffectOnEnemies(slots, effectId);
    }
    bool AreEffectsFinished() override { return HasNoEffectTasks(); }
    void SetJudgeEnabled(bool enabled) override { SetOutcomeJudgingEnabled(enabled); }
    void ForceOutcome4() override { RequestOutcome4(); }
    void ForceOutcome6() override { RequestOutcome6(); }
    void SetPartyGauge(std::int32_t partySlot, float value) override;
    float GetPartyGauge(std::int32_t partySlot) override;
    void AddPartyCondition(std::int32_t partySlot, std::int32_t conditionId) override;
    void AddEnemyCondition(std::int32_t slot, std::int32_t conditionId) override {
        AddConditionToEnemies(slot, conditionId);
    }
    void RemovePartyCondition(std::int32_t partySlot, std::int32_t conditionId) override;
    void RemoveEnemyCondition(std::int32_t slot, std::int32_t conditionId) override {
        RemoveConditionFromEnemies(slot, conditionId);
    }
    // Counted; nothing else answers them yet.
    void SignalA() override { ++signalsA_; }
    void SignalB() override { ++signalsB_; }
    std::int32_t GetSignalACount() const { return signalsA_; }
    std::int32_t GetSignalBCount() const { return signalsB_; }

private:
    // The character id the party side's operations take for a party slot: 0 for every member (slot 0 or
    // less), the id of the unit on the slot, or none (logged) when nobody stands there.
    std::optional<std::int32_t> CharacterIdOnSlot(const char* operation, std::int32_t partySlot) const;
    static void LogNoMatch(const char* operation, const char* what, std::int32_t id);
    // Runs the forced action's shared steps: actor (or the default actor for a negative id), then targets.
    void ForceAction(BattleUnit* actor, std::int32_t actorId, bool actorIsEnemy, const UnitList& targets,
                     std::int32_t commandId);
    bool RunReplacementStep(const MasterRecord& monster, std::int32_t slot);
    static void ClearReplacementConditions(BattleUnit& unit, std::int32_t slot);

    std::map<std::int32_t, BattleSlotObject*> slotObjects_;
    eng::Ref<eng::Object> partyParent_;
    eng::Ref<eng::Object> enemyParent_;
    eng::Ref<eng::Object> controller_;
    std::deque<DeferredStep> deferred_;
    std::function<void()> followUp_;
    bool partyHold_ = false;
    bool enemyHold_ = false;
    bool scriptFlag_ = false;
    bool slotScriptsSuspended_ = false;
    std::int32_t recordedOutcome_ = 1;
    BattleUnitStatus* defaultActor_ = nullptr;
    std::map<std::int32_t, std::int32_t> slotSignals_;
    std::vector<std::shared_ptr<EffectPlayRequest>> effectTasks_;
    std::vector<std::pair<std::int32_t, std::int32_t>> removals_;
    std::vector<std::int32_t> sequences_;
    std::int32_t signalsA_ = 0;
    std::int32_t signalsB_ = 0;
};

}  // namespace game
