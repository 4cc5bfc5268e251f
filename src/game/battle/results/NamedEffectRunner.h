#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/apply/StealOutcome.h"
#include "game/battle/results/NamedEffect.h"
#include "game/battle/results/NamedEffectTables.h"
#include "game/data/hooks/CommandHookProvider.h"

namespace game {

class BasicActionResult;
class BattleFormulaRules;
class CharacterParameter;
class IdBehaviourBase;
class OwnedItem;

// The runner of the special effects a command record names (sharing the actor's HP, draining HP and MP,
// fixed hits, capturing, borrowing a foe's command, shuffling element affinities, a foe's script counters,
// forcing the outcome and the rest): build variant 6's provider of CommandHook, created and installed by
// the hub at boot and reached only through that hook, so one instance serves every action of the run and
// carries a few values from one phase to the next (the take-item outcome, the capture's reward, a pending
// message). Its phases around one action: Prepare before the targets are final, Apply computing the
// results into the HP and MP maps, Commit writing them into the units, Finish after the action and Update
// every frame while a message it raised shows. The literal effect names are data (NamedEffectTables);
// most effects write a trace of their arithmetic into the battle log.
//
// The maps are filled insert-only: a unit entered twice is a fault, and so Apply first drops a unit named
// twice in the target list (the later copies). The counter indices an effect reads from the command
// record are checked against the foe's counters; an index outside them is logged and skipped.
class NamedEffectRunner final : public CommandHookProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kNoReward = 0;
    // A message raised by an effect shows this long.
    static constexpr float kMessageSeconds = 1.5f;
    // The item record whose entry spreads extra hits over the targets.
    static constexpr std::int32_t kSpreadHitsItemId = 19;

    NamedEffectRunner();

    std::int32_t VariantId() const override { return kVariantId; }

    // --- the hook's phases ----------------------------------------------------------------------------
    void SetCommandRecord(const MasterRecord* command) override { command_ = command; }
    // Clears the take-item outcome and keeps the first entry of the action's item list (none without one).
    void Setup(const BattleAction& action) override;
    void Apply(BattleAction& action, ResultMap& hp, ResultMap& mp, const std::string& effectName) override;
    void Prepare(BattleAction& action, const std::string& effectName) override;
    void Commit(BattleUnit* actor, BattleUnit* target, const ResultMap& hp, const ResultMap& mp,
                const std::string& effectName) override;
    void Finish(const std::string& effectName) override;
    bool Update() override;

    // --- what the phases share ------------------------------------------------------------------------
    // What the action's take came to; null after Setup and when the take's hit missed.
    const StealOutcome* GetTakeItemResult() const { return takeResult_.get(); }
    // The text of the message that tells the take's outcome (its variable set); empty without a take or
    // when the outcome tells nothing.
    std::string GetTakeItemMessage() const;
    const MasterRecord* GetCommandRecord() const { return command_; }
    const OwnedItem* GetItemEntry() const { return itemEntry_; }
    std::int32_t GetRewardId() const { return rewardId_; }
    const std::string& GetPendingKey() const { return messageKey_; }
    const std::string& GetPendingText() const { return messageText_; }
    float GetMessageTimer() const { return messageTimer_; }
    const std::vector<BattleUnit*>& GetFollowUpTargets() const { return followUpTargets_; }

    // A line of the battle log.
    static void Log(std::string_view text);
    // Sets the result (nothing for none) to (value, kind, flag), first passed through AdjustForNullify with
    // the unit when adjust is true.
    static void SetTargetResult(BasicActionResult* result, const BattleUnit* unit, std::int32_t value,
                                std::int32_t kind, std::int32_t flag, bool adjust);
    // SetTargetResult through the result's own setter: answers the value it was given when there is no
    // result, else 0.
    static std::int32_t SetTargetResultDirect(BasicActionResult* result, const BattleUnit* unit,
                                              std::int32_t value, std::int32_t kind, std::int32_t flag,
                                              bool adjust);
    // A unit holding condition 11 turns every result but a miss into nothing: a recovery into (0, 4), any
    // other kind into (0, 3). A null unit holds nothing.
    static void AdjustForNullify(const BattleUnit* unit, std::int32_t& value, std::int32_t& kind);
    // A new result set to (value, kind, flag), without adjustment.
    static std::shared_ptr<BasicActionResult> MakeResult(std::int32_t value, std::int32_t kind,
                                                         std::int32_t flag);
    // Every target, in order, gets (value, 0, 0) after AdjustForNullify; answers the number of targets.
    static std::int32_t FillTargetResults(const BattleAction& action, ResultMap& map, std::int32_t value);
    // FillTargetResults once more, with the same behaviour.
    static std::int32_t FillTargetResultsB(const BattleAction& action, ResultMap& map, std::int32_t value);
    // (0, -1, 0) under the actor.
    static void AddActorNeutralResult(const BattleAction& action, ResultMap& map);
    // The calculator's scaled result of an amount: a hit of that amount with the kind and flag of the
    // calculator's plain result (set up by the caller).
    static std::shared_ptr<BasicActionResult> ScaledResult(BattleFormulaRules& rules, std::int32_t amount);
    // Insert-only: a unit already present is an InvalidOperationException naming the effect's unit.
    static void AddResult(ResultMap& map, BattleUnit* unit, std::shared_ptr<BasicActionResult> result);
    // Insert or replace.
    static void StoreResult(ResultMap& map, BattleUnit* unit, std::shared_ptr<BasicActionResult> result);
    // The foe's extra record, its entry of the borrow table: null for a party unit, a unit without a record
    // or of record id 0, and a foe the table does not list.
    static const NamedEffectTables::BorrowEntry* GetEnemyExtraRecord(const BattleUnit* unit);
    // The extra record of the action's target at the index; null past the last target.
    static const NamedEffectTables::BorrowEntry* GetTargetExtraRecord(const BattleAction& action,
                                                                      std::size_t index);
    // Whether the target cannot be borrowed from: it is guarded against condition 620 at all (any code),
    // or its borrow entry names group 0.
    static bool IsBorrowBlocked(const BattleUnit* target);
    // Whether a running condition behaviour of the list answers the command.
    static bool HasMatchingCondition(const std::vector<std::shared_ptr<IdBehaviourBase>>& behaviours,
                                     const MasterRecord* command);
    bool HasSpreadHitsLink() const;
    // The item entry's extra hits: 1 to 32 hits, each on a random target, then each target hit h times
    // gets the calculator's scaled result of h x 256 (stored, replacing) and the hit targets become the
    // action's targets; a target not hit gets (0, -1, 0). Nothing without targets.
    void ApplySpreadHits(BattleAction& action, ResultMap& hp) const;

    // --- the effects of their own ----------------------------------------------------------------------
    void ComputeCondition34(const BattleAction& action, ResultMap& hp) const;
    void ShuffleAffinities(const BattleAction& action, ResultMap& hp) const;
    void NullifyRandomElement(const BattleAction& action, ResultMap& hp);
    void ApplyMoneyAttack(const BattleAction& action, ResultMap& hp) const;
    void QueueCommand159(const BattleAction& action, ResultMap& hp) const;
    void ApplyEquipmentConditionHit(const BattleAction& action, ResultMap& hp, const std::string& name) const;
    void ApplyReversalConditions(const BattleAction& action, ResultMap& hp) const;
    // Condition 34 onto the target, unless it has no parameters or is immune to it.
    static void CommitCondition34(BattleUnit* target);

private:
    // The effects of Apply by role.
    void ApplyEffect(NamedEffect role, BattleAction& action, ResultMap& hp, ResultMap& mp,
                     const std::string& name);
    void ApplyCounterEffect(NamedEffect role, const BattleAction& action, ResultMap& mp) const;
    void ReleaseCondition627(BattleAction& action, ResultMap& mp) const;
    void ShareActorHp(const BattleAction& action, ResultMap& hp) const;
    void DrainHpMp(const BattleAction& action, ResultMap& hp, ResultMap& mp) const;
    void FixedDamage(const BattleAction& action, ResultMap& hp) const;
    void HalfLevelDrop(const BattleAction& action, ResultMap& hp) const;
    void TakeItem(const BattleAction& action, ResultMap& hp);
    void LevelDamage(const BattleAction& action, ResultMap& hp) const;
    void BorrowEnemyCommand(BattleAction& action, ResultMap& hp);
    void Capture(const BattleAction& action, ResultMap& hp) const;
    // Commit of the capture effects.
    void CommitCapture(BattleUnit* target, bool trimmed);
    // The command record's int column; 0 without a record.
    std::int32_t CommandColumn(int column) const;
    // A foe actor's counter: answers false, with a log line naming the command record, when the index is
    // outside its counters.
    bool CheckCounterIndex(std::int32_t index) const;
    // Shows the pending message on the host's message line (key) or as text, for one frame.
    bool UpdateMessage(bool byKey);

    std::shared_ptr<StealOutcome> takeResult_;
    const MasterRecord* command_ = nullptr;
    const OwnedItem* itemEntry_ = nullptr;
    std::int32_t rewardId_ = kNoReward;
    std::vector<BattleUnit*> followUpTargets_;
    float messageTimer_ = 0.0f;
    std::string messageKey_;
    std::string messageText_;
};

}  // namespace game
