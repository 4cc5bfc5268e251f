#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/core/ActionResultHandler.h"

namespace game {

struct CalcInfo;
class IdBehaviourBase;

// The result applier most effect kinds use, directly or as a base. Its compute step makes one effect handler
// of its kind per target, decides evasion and stores one result per target in the shared table (a target
// hit again with the same kind adds up; a missed target stays missed); its apply step has every handler of a
// unit that was not missed carry its effect out, runs its per-target reaction and then the targets'
// condition behaviours react to the command; its show steps put a number over every unit with a result; it
// is done once its display time has passed and no popup is left.
class StandardResultApplier : public ActionResultHandler {
public:
    static constexpr float kDisplaySeconds = 2.0f;
    // The monster of the fallback target when the action has none.
    static constexpr std::int32_t kFallbackMonsterId = 287;

    // --- the steps the effect player runs -------------------------------------------------------------
    void Prepare() override { ComputeAllResults(); }
    void Start() override { ApplyHandlerEffects(); }
    void ShowFirst() override { ShowAllResults(); }
    void ShowSecond() override { StartHitEffect(); }
    bool HasDoneTest() const override { return true; }
    bool IsDone() override;

    virtual void ComputeAllResults();
    void ComputeResults(ResultMap& table);
    // Build variant 6: a repeated hit stores the handler's own result in place of the sum for the kind-34
    // handler on a target whose parameters do not let it stack, and for the kind-77 handler whose party
    // actor holds the MP-draining weapon in the acting hand, with a command of category 4 or 16.
    bool KeepsOwnResultOnRepeat(const EffectHandler& handler, const BattleUnit& target) const;
    void SetupHandlersForResults();
    virtual std::unique_ptr<EffectHandler> CreateEffectHandler();
    static std::unique_ptr<BasicActionResult> GetHandlerResult(const EffectHandler& handler) {
        return handler.GetResult();
    }
    virtual void RetargetIfEmpty();
    // The calculation input of a target (BattleUtility's command form, or its item form for an item-only
    // action): the actor's and the target's characters, the number of targets (of the extra units when the
    // action has some), the first command, the action's source record, both rows and a foe target's monster
    // record; in build variant 6 a blow from behind sets the flank flag.
    virtual CalcInfo BuildCalcInfo(BattleUnit* target);
    // A blow from behind (build variant 6): the target stands between both sides (formation group 2) and
    // faces away from the actor's side (facing 1 with an actor of group 0, facing 0 with one of group 1).
    static bool IsFlankHit(const BattleUnit* actor, const BattleUnit* target);
    virtual bool IsEvaded(const EffectHandler& handler, BattleUnit* target);
    static bool IsImmuneTarget(const BattleAction& action, const BattleUnit* target);
    static bool HasEvasionState(const BattleUnit* target);
    bool AnyMatchesCommand(const BattleUnit* target) const;

    // --- apply and the condition reactions ------------------------------------------------------------
    virtual void ApplyHandlerEffects();
    void RunConditionReactions();
    void TriggerReactions(BattleUnit* unit);
    void FeedReactions(BattleUnit* unit);
    // Whether the command counts as a reaction command: an effect id of 3 or 78 in its set, a command of
    // kind class 2 or 3, or (build variant 6) one of the variant's reaction command ids. A command whose set
    // the table lacks is a DataNotFoundException naming it.
    static bool IsReactionCommand(const MasterRecord* command);
    static std::vector<std::int32_t> GetCommandConditionIds(const MasterRecord* command);
    static std::vector<std::int32_t> GetClassConditionIds(const MasterRecord* classRecord);
    // The record of a party actor's class entry: the equipment in the hand its class kind names (the second
    // hand for an action of sub kind 12; the class kind swapped between hands 1 and 2 when the action does
    // not use the actor's own class). Null for a foe, an empty hand and an item without an equipment record.
    static const MasterRecord* ActorClassRecord(const BattleAction& action);
    // The ids a reacting behaviour receives: the command's condition ids, then those of the actor's class
    // entry.
    std::vector<std::int32_t> ReactionConditionIds() const;
    bool BehaviourAcceptsCommand(const IdBehaviourBase& behaviour) const;
    // The command's kind class (`table87`: the row whose int 1 is the command's int 4, its int 2); -1 when
    // there is none.
    static std::int32_t KindClassOf(const MasterRecord* command);

    // --- show -----------------------------------------------------------------------------------------
    virtual void ArmDisplayTimer();
    virtual void ShowResult(BattleUnit* unit, bool flag);
    virtual void ShowAllResults();
    void ShowSecondaryResult(BattleUnit* unit, bool flag);
    void ShowNumber(BattleUnit* unit, std::int32_t value, std::int32_t status, bool healFlag);
    // The hit effect of a blow: under battle-system rule 1, a command of category (int 4) 4 spawns the value
    // popup of the first target's result sub value between the actor's view and the first target's view
    // (none for a sub value below 1); it goes once the applier has finished.
    virtual void StartHitEffect() { SpawnHitEffect(); }
    void SpawnHitEffect();
    // The same with the sub value given (the rule and the category are tested here).
    void SpawnHitEffectWith(std::int32_t subValue);
    virtual void DestroyHitEffect();
    eng::GameObject* GetHitEffect() const { return hitEffect_.get(); }
    virtual bool IsDisplayFinished();
    void ResetDisplayTimer() { displayTimer_ = 0.0f; }
    // The time already counted towards kDisplaySeconds.
    void SetDisplayTimer(float seconds) { displayTimer_ = seconds; }
    float GetDisplayTimer() const { return displayTimer_; }
    const PopupList& GetPopups() const { return popups_; }
    // The action as the variant's battle rules adjust it (BattleActionFactory::Create).
    virtual BattleAction& CreateAction();

    // --- the music change ------------------------------------------------------------------------------
    // The music-change routine, run by the sound manager (once per start; it ends without music when the
    // battle's clean-up runs during the wait, BattleController::CleanUp):
    // music channel 1 takes parameter B as its setting, then it waits one fixed step at a time, adding each
    // frame's time, while less than parameter B seconds have passed (at least once), and music parameter A
    // plays on channel 1. Without a sound manager nothing starts (its look-up warns).
    void StartDisplayRoutine();
    // The same only when parameter A is not 0.
    void StartDisplayRoutineIfNeeded();
    // The time the latest routine has counted so far.
    float GetRoutineElapsed() const { return *routineElapsed_; }

protected:
    // The popup of a number; the popup objects come with the battle's number display, so the base records
    // the popup through the battle utility (which plays its sound) and the popup is over at once.
    virtual std::shared_ptr<Popup> CreatePopup(const BattleUnit* unit, std::int32_t value, bool heal,
                                               bool miss);
    // The caption of the first command for the actor (BattlePresentationRules::ShowRecordCaption): true when
    // one was shown.
    virtual bool ShowCommandCaption();

private:
    void StoreResult(ResultMap& table, BattleUnit* unit, std::unique_ptr<BasicActionResult> result);

    PopupList popups_;
    eng::Ref<eng::GameObject> hitEffect_;
    float displayTimer_ = kDisplaySeconds;
    // Shared with the running routine, which may outlive the applier.
    std::shared_ptr<float> routineElapsed_ = std::make_shared<float>(0.0f);
};

}  // namespace game
