#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/UnitModifierTables.h"

namespace game {

class BattleAction;
class ConditionEffectLoad;
class MasterRecord;

// The live behaviour of one status condition on a battle unit. The condition manager (BattleConditionManager)
// makes it through the behaviour factory (IdBehaviourFactory), binds it with Init, keeps it in the unit's
// behaviour list (BattleUnit::ConditionBehaviours), updates it every frame, fires its outside triggers and
// ends it when its record leaves the unit's condition list.
//
// The base holds what every condition shares: the unit and the condition record, the record's trigger rule
// (int 7, threshold int 8) with its counters and timers, the condition's effect on the unit's view, the
// message panel (the record's text 1), the amount formulas (CalcConditionAmount), the removal hold and the
// modifiers of the record's rule groups (ints 13 to 16). Its hooks do nothing; each condition's class fills
// in what it needs. It also keeps what the result application asks of it (whether it accepts a command,
// whether a command triggers it, the reaction it is handed and the units it moves an action onto). Main
// thread only.
class IdBehaviourBase {
public:
    using IdList = std::vector<std::int32_t>;
    using UnitList = std::vector<BattleUnit*>;

    // Trigger rules (int 7 of the record) the base tests itself, and those fired from outside.
    static constexpr std::int32_t kRuleRoll = 5;
    static constexpr std::int32_t kRuleHpRoll = 6;
    static constexpr std::int32_t kRuleTime = 7;
    static constexpr std::int32_t kRuleCounterA = 8;
    static constexpr std::int32_t kRuleCounterAOrTime = 9;
    static constexpr std::int32_t kRuleCommandKind = 10;
    static constexpr std::int32_t kRuleRollThenCounterA = 11;
    static constexpr std::int32_t kRuleTicks = 12;
    static constexpr std::int32_t kRuleTickLimit = 13;
    static constexpr std::int32_t kRuleCounterB = 14;
    static constexpr std::int32_t kRuleTimeThenEvents = 15;
    static constexpr std::int32_t kRuleCounterARoll = 16;
    static constexpr std::int32_t kRuleBoundUnitDisabled = 17;
    static constexpr std::int32_t kRuleRandomTargetDisabled = 18;
    static constexpr std::int32_t kRuleCounterBAlt = 19;
    // The roll a check that does not tick reports.
    static constexpr std::int32_t kNoRoll = 999;
    // How long the message panel shows and how long the removal hold lasts, in seconds.
    static constexpr float kPanelSeconds = 3.0f;
    static constexpr float kHoldSeconds = 3.0f;
    // The effect PlayPartyCharacterEffect starts.
    static constexpr std::int32_t kSceneEffectId = 1189;
    // A panel text that stands for no message.
    static constexpr const char* kNoMessageText = "-";

    IdBehaviourBase() = default;
    virtual ~IdBehaviourBase();
    IdBehaviourBase(const IdBehaviourBase&) = delete;
    IdBehaviourBase& operator=(const IdBehaviourBase&) = delete;

    // Binds the behaviour: the unit carrying the condition, the unit it is bound to (the unit itself when
    // none is given) and the condition record (its int 1 becomes the condition id). Then, for rule 18, a
    // random standing unit of the other side; the record's rule groups; whether it is the first behaviour of
    // its record; OnStart; a warning on the console when no condition id is left; whether the unit holds
    // conditions 15 and 16.
    void Init(BattleUnit* unit, const MasterRecord* conditionRecord, BattleUnit* boundUnit = nullptr);

    BattleUnit* GetUnit() const { return unit_; }
    const MasterRecord* GetConditionRecord() const { return conditionRecord_; }
    // The record's id (int 0); 0 without a record.
    std::int32_t GetRecordId() const;
    // The record's trigger rule (int 7); 0 without a record.
    std::int32_t GetTriggerCode() const;
    std::int32_t GetConditionId() const { return conditionId_; }
    void SetConditionId(std::int32_t id) { conditionId_ = id; }
    // Whether the behaviour is bound to that unit (identity).
    bool IsBoundTo(const BattleUnit* unit) const { return unit != nullptr && boundUnit_ == unit; }
    BattleUnit* GetBoundUnit() const { return boundUnit_; }
    BattleUnit* GetRandomTarget() const { return randomTarget_; }

    // --- the frame and the triggers --------------------------------------------------------------------
    // The per-frame step: conditions 15 and 16 looked at again, the tick count of rules 12 and 13, the
    // trigger check with a roll, OnUpdate; and the effect load looked at (AwaitEffectAttached).
    void Update();
    void RunOnUpdate() { OnUpdate(); }
    // Tests the trigger rule (see the table in the source); tick rolls 0 to 100 and advances the condition
    // time, a check without tick reports roll 999 with time 0. Nothing at all while the unit suppresses the
    // record's id.
    void CheckTrigger(bool tick);
    // OnBeforeTrigger, then the record leaves the unit's condition list (by identity) when the list holds a
    // record of its id; otherwise, in build variant 6 for condition 14, it leaves the character's saved list.
    void Trigger();
    void TriggerIfCode(std::int32_t code);
    // The behaviour's own record leaves the unit's condition list (by identity), which ends the behaviour
    // at the manager's next pass; false when the list does not hold it.
    bool RemoveOwnRecord();
    // Rule 10: the condition ends when the unit acts with a command whose int 3 is the threshold.
    void EndOnCommandKind(const MasterRecord* command);
    void AddCounterA(std::int32_t n);
    void AddCounterB(std::int32_t n);
    void AddEvent(std::int32_t code);
    void SetEvents(IdList codes);
    void ClearEvents() { eventCodes_.clear(); }

    // --- the condition's effect on the view -----------------------------------------------------------
    // Starts the effect's load (LoadConditionEffect) for a party unit; a foe shows no condition effect.
    virtual void PlayConditionEffect(std::int32_t effectId);
    virtual void LoadConditionEffect(std::int32_t effectId);
    // The load itself, of the variation (ConditionEffectLoad's): the base's load asks for the asset the
    // condition's record names.
    void LoadConditionEffectVariation(std::int32_t effectId, std::int32_t variation);
    // Looks at the load once: a finished load is attached to the view's effect set and OnEffectAttached
    // runs; a load that failed ends the wait with nothing attached. Update looks again every frame.
    void AwaitEffectAttached();
    // Drops the load; the view keeps the condition's effect while another record of the condition stays.
    void StopConditionEffect();
    bool IsEffectLoaded() const;
    bool IsWaitingForEffect() const { return effectLoad_ != nullptr; }
    // Whether the effect's load has finished without an effect.
    bool IsEffectLoadFailed() const;
    // The record id of the asset the effect's load found (0 before it has or without a load).
    std::int32_t GetEffectAssetRecordId() const;
    bool IsConditionEffectFinished(std::int32_t effectId) const;
    std::int32_t AttachedEffectCount() const;

    // --- hooks ------------------------------------------------------------------------------------------
    virtual void OnEffectAttached() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnTurnStep() {}
    virtual void OnPartyRefreshed() {}
    // The stack clock: the condition manager's pass of its own, once a frame over every behaviour of every
    // unit (BattleConditionManager::StepStackClocks).
    virtual void OnStackClock() {}
    // The removal hold: true while no hold runs; a running hold answers false until it has lasted 3 s, then
    // hides the message panel and answers true.
    virtual bool CanFinishRemoval();
    virtual void OnPartyActionSubmitted(BattleUnit* /*actor*/, std::int32_t /*code*/) {}
    virtual void OnBeforeTrigger() {}
    virtual void OnEnd() {}
    // The unit's motion controller (none without one).
    // The party character effect (kSceneEffectId) on the unit's character: only for a party unit whose
    // actor sees its view's body away from its reference position (ActorStateMachineBase::IsAwayFrom), and
    // while no effect task of that effect runs on the script bridge; the actor is then marked as played.
    // True when it started the effect.
    bool PlayPartyCharacterEffect();
    // The unit's motion controller, after its actor's alternative-idle flag was set from the unit: on for a
    // party member whose character's first saved value is 1, off otherwise. Null without a controller.
    virtual BattleUnit::MotionControl* RefreshMotionRow();
    BattleUnit::MotionControl* GetRefreshedMotion() { return RefreshMotionRow(); }
    virtual void OnTriggerChecked(std::int32_t /*roll*/) {}
    virtual bool AcceptsHit(std::int32_t /*a*/, std::int32_t /*b*/) { return true; }
    virtual void SetDisplayVisible(bool /*visible*/) {}
    // A battle effect's signal to the behaviours of the unit it reaches: every behaviour takes the flag,
    // and the classes that keep a value of the effect (a counter, a switch or a value of their own) take the
    // value. Nothing here.
    virtual void SetEffectFlag(bool /*flag*/) {}
    virtual void TakeEffectValue(std::int32_t /*value*/) {}
    // Whether the behaviour answers the command (strict: a stricter test, asked for a missed target).
    virtual bool AcceptsCommand(const MasterRecord* /*command*/, bool /*strict*/) const { return false; }
    // Whether the command (with the used item's record) triggers the behaviour.
    virtual bool IsTriggeredBy(const MasterRecord* /*command*/, const MasterRecord* /*itemRecord*/) const {
        return false;
    }
    // Whether the behaviour is of one of the two classes that build variant 5 leaves out of the reactions to
    // a command of category 609 (the result applier's TriggerReactions); no class here is.
    virtual bool SkipsCategory609Reactions() const { return false; }
    // The units the behaviour moves the action onto; none (an empty list) by default.
    virtual UnitList GetInterceptingUnits(const BattleAction& /*action*/) const { return {}; }
    // The reaction the applier hands over: the condition ids of the command and of the actor's class.
    virtual void ReactWith(const IdList& ids) { reactionIds_ = ids; }

    // --- queries and formulas ---------------------------------------------------------------------------
    // Records of the same id on the unit's condition list with this condition id (see the source).
    std::int32_t CountSameRecords() const;
    // The amount a condition applies: kinds 1 and 2 by the record's mode and value (ints 9/10, 11/12), 3 and
    // 4 a rolled share of b per mille times a (1 to 255; halved, 1 to 127); any other kind 0.
    std::int32_t CalcConditionAmount(std::int32_t kind, std::int32_t a, std::int32_t b) const;
    static bool UsesCurrentConditionList(std::int32_t id);
    bool PartnerAbsent() const;
    // Whether the record's command category (MenuCommandRules::GetCategory) is the record's int 5.
    bool MatchesKind(const MasterRecord* record) const;
    bool CheckCommand(const MasterRecord* record, bool value);
    void Log(const std::string& text) const;
    // The limit of rule 13: the threshold plus the bonus (none while the divisor is 0), at most int 10.
    std::int32_t TickLimit() const;

    // --- the message panel ------------------------------------------------------------------------------
    void ShowMessagePanel();
    bool TickMessagePanelIfShown();
    void ExpireMessagePanel() { panelTime_ = kPanelSeconds; }
    bool IsPanelShown() const { return panelShown_; }
    float GetPanelTime() const { return panelTime_; }

    // The modifiers the record's rule groups give the unit: int 13's parameter bonuses, int 14's and 15's
    // tables and int 16's entry list (BattleUnitManager::RefreshUnitModifiers sums them into the unit's
    // parameters).
    const UnitModifierTables::BehaviourModifiers& GetModifiers() const { return modifiers_; }

    // --- the result application's marks -----------------------------------------------------------------
    void SetReacting(bool reacting) { reacting_ = reacting; }
    bool IsReacting() const { return reacting_; }
    void SetTriggered(bool triggered) { triggered_ = triggered; }
    bool IsTriggered() const { return triggered_; }
    void AddConditionId(std::int32_t id) { conditionIds_.push_back(id); }
    const IdList& GetConditionIds() const { return conditionIds_; }
    const IdList& GetReactionIds() const { return reactionIds_; }

    // --- state read by the battle and the subclasses ---------------------------------------------------
    bool IsFirstInstance() const { return firstInstance_; }
    std::int32_t GetCounterA() const { return counterA_; }
    std::int32_t GetCounterB() const { return counterB_; }
    const IdList& GetEvents() const { return eventCodes_; }
    float GetElapsed() const { return elapsed_; }
    std::int32_t GetTickCount() const { return tickCount_; }
    bool HasCondition15() const { return hasCondition15_; }
    bool HasCondition16() const { return hasCondition16_; }
    bool IsLogEnabled() const { return logEnabled_; }
    bool GetResetMark() const { return resetMark_; }
    void SetResetMark(bool mark) { resetMark_ = mark; }
    bool GetMarkFlag() const { return markFlag_; }
    void SetMarkFlag(bool mark) { markFlag_ = mark; }
    // Whether the behaviour's display steps run (condition 14's duplicate does nothing while it is clear);
    // set unless the owner clears it.
    bool GetEnabledFlag() const { return enabledFlag_; }
    void SetEnabledFlag(bool enabled) { enabledFlag_ = enabled; }
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    bool IsHoldRunning() const { return holdRunning_; }
    void StartRemovalHold() { holdRunning_ = true; }

protected:
    std::int32_t thresholdDivisor = 0;

    // The record's int, 0 without a record.
    std::int32_t RecordInt(int column) const;
    // Replaces the second table of the modifiers (the record's int-14 table, see GetModifiers).
    void SetModifierTableB(UnitModifierTables::Table table) { modifiers_.tableB = std::move(table); }
    // Whether the unit's condition list (or, current, its current conditions) holds the condition id.
    bool UnitHolds(std::int32_t conditionId, bool current) const;

private:
    void RefreshConditions1516();
    float FrameTime() const;

    BattleUnit* unit_ = nullptr;
    BattleUnit* boundUnit_ = nullptr;
    BattleUnit* randomTarget_ = nullptr;
    std::shared_ptr<ConditionEffectLoad> effectLoad_;
    bool effectAttachable_ = false;
    const MasterRecord* conditionRecord_ = nullptr;
    UnitModifierTables::BehaviourModifiers modifiers_;
    std::int32_t conditionId_ = 0;
    bool firstInstance_ = true;
    std::int32_t counterA_ = 0;
    std::int32_t counterB_ = 0;
    IdList eventCodes_;
    float elapsed_ = 0.0f;
    std::int32_t tickCount_ = 0;
    float panelTime_ = 0.0f;
    bool panelShown_ = false;
    bool logEnabled_ = true;
    bool resetMark_ = false;
    bool hasCondition15_ = false;
    bool hasCondition16_ = false;
    float holdTime_ = 0.0f;
    bool holdRunning_ = false;
    bool markFlag_ = false;
    bool enabledFlag_ = true;
    std::string text_;

    bool reacting_ = false;
    bool triggered_ = false;
    IdList conditionIds_;
    IdList reactionIds_;
};

}  // namespace game
