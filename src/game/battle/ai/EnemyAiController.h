#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/ai/AiController.h"

namespace game {

class IAiBehaviourHooks;

// The controller of every foe (the battle's unit manager creates it with the unit): it builds the foe's
// default behaviour (an EnemyBehaviour, or an IdleBehaviour while the battle's enemy switch is set),
// forwards the turn, hits, results and outcomes to it, remembers the most recent hit the foe took (what hit
// it, with what, and whether it landed) so that reactions can answer it, and forwards the battle scripts'
// calls to the behaviour's hook interface (IAiBehaviourHooks).
class EnemyAiController final : public AiController {
public:
    // Hits recorded before HasReachedHitThreshold answers yes.
    static constexpr std::int32_t kHitThreshold = 2;

    EnemyAiController();

    // The base's Init; a foe without a reaction component gets an EnemyReactions, so that the reactions the
    // battle hands it reach this controller's battle events.
    void Init(BattleUnit* unit, BattleUnitRoster* roster) override;
    void CreateBehaviour() override;
    // The behaviour's Act.
    void Act() override;
    // Not a foe's: nothing.
    void OnHit(const UnitList&, BattleUnit*, std::int32_t, const MasterRecord*,
               const MasterRecord*) override {}
    // The behaviour hears the hit first; then the hit is recorded and counted, the behaviour's React(true)
    // runs when a reaction is ready, and the attacker's equipment is recorded.
    void OnHitA(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                const MasterRecord* ability, const MasterRecord* item) override;
    void OnHitB(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                const MasterRecord* ability, const MasterRecord* item) override;
    // Records ability, result code and item (no count, no attacker), forwards, sets the flags; answers the
    // result code.
    std::int32_t OnResult(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                          const MasterRecord* ability, const MasterRecord* item) override;
    // Records as OnResult, forwards, sets the flags, calls React(false), records the attacker's equipment.
    void OnOutcome(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                   const MasterRecord* ability, const MasterRecord* item) override;
    // The behaviour's React(true) when a reaction is ready; false otherwise.
    bool TryReact() override;
    // The behaviour's OnNotice; the two values are not passed on.
    void NotifyPair(std::int32_t first, std::int32_t second) override;

    // --- the recent hit -----------------------------------------------------------------------------------
    // Sets landed when the stored result code is 0 or 1, result-2 seen when it is 2 (the flags are only
    // set here and by the notices; ClearRecentHit clears landed); answers the code.
    std::int32_t ApplyResultFlags();
    void MarkLanded() { landed_ = true; }
    void MarkResult2Seen() { result2Seen_ = true; }
    // The recent ability's id (int 0), side (int 7) and kind (int 4); the recent item's id; 0 for none.
    std::int32_t GetRecentAbilityId() const;
    std::int32_t GetRecentAbilitySide() const;
    std::int32_t GetRecentAbilityKind() const;
    std::int32_t GetRecentItemId() const;
    // The elements of what hit: each recorded attacker equipment record's int 4, the recent item's element
    // (int 5, with an item), the recent ability's int 5 (0 without one), then the members of the id group
    // its int 6 names (group 0 without one).
    std::vector<std::int32_t> GetAttackAttributes() const;
    // 2 when the run's current entries hold the id of the recent item's kind-1 record; otherwise 0 without a
    // recent ability or for one of kind 0, else the category the command type table gives the ability's
    // kind (0 when it gives none).
    std::int32_t GetReactionCode() const;
    // Hook 13, then forgets the recent ability, the attacker's equipment and landed.
    void ClearRecentHit();
    // Clears an EnemyBehaviour's turn state (flags A, F, H and the held object).
    void ResetDefaultBehaviour();
    // Whether a reaction is due (see the source); never while the reaction block is set.
    bool IsReactionReady() const;
    // The same with only the ability branch, or only the item branch.
    bool IsAbilityReactionReady() const;
    bool IsItemReactionReady() const;
    bool HasReachedHitThreshold() const { return hitCount_ >= hitThreshold_; }

    std::int32_t GetHitCount() const { return hitCount_; }
    std::int32_t GetRecentResultCode() const { return recentResultCode_; }
    bool IsLanded() const { return landed_; }
    bool IsResult2Seen() const { return result2Seen_; }
    BattleUnit* GetRecentAttacker() const { return recentAttacker_; }
    const MasterRecord* GetRecentAbility() const { return recentAbility_; }
    const MasterRecord* GetRecentItem() const { return recentItem_; }
    const std::vector<const MasterRecord*>& GetAttackerEquipment() const { return attackerEquipment_; }

    // --- the hook forwarders (nothing, 0, false or null when the behaviour lacks the interface) -----------
    bool IsHeldA();                                                                        // hook 0
    bool IsHeldB();                                                                        // hook 1
    std::shared_ptr<void> GetHeldObject();                                                 // hook 2
    bool IsWaitingOnQueue();                                                               // hook 3
    bool SyncScore();                                                                      // hook 4
    std::int32_t SyncScoreValue();                                                         // hook 5
    bool HasHeldObject();                                                                  // hook 6
    BattleUnit* GetTarget(std::uint8_t which);                                             // hook 7
    std::shared_ptr<BattleAction> BuildAction(std::int32_t abilityId, std::int32_t kind);  // hook 8
    bool GetDefaultFlag();                                                                 // hook 9
    bool GetTurnFlag();                                                                    // hook 10
    // Hook 11, only for a positive ability id: an action of kind 0 (with or without an attached object), a
    // reaction (kind 1) and actions of kinds 6 and 8.
    void UseAbility(std::int32_t abilityId, const UnitList* targets);
    void UseAbilityWith(std::int32_t abilityId, const UnitList* targets, std::shared_ptr<void> object);
    void UseReaction(std::int32_t abilityId, const UnitList* targets);
    void UseAbilityKind6(std::int32_t abilityId, const UnitList* targets);
    void UseAbilityKind8(std::int32_t abilityId, const UnitList* targets);
    // Hook 12 with (ability id, value, 1, 1), only for a positive ability id.
    void UsePaired(std::int32_t abilityId, std::int32_t value);

private:
    IAiBehaviourHooks* Hooks() const;
    void RecordHit(BattleUnit* attacker, std::int32_t resultCode, const MasterRecord* ability,
                   const MasterRecord* item, bool counted);
    void RecordAttackerEquipment(const BattleUnit* attacker);
    void ForwardAction(std::int32_t abilityId, const UnitList* targets, std::int32_t kind,
                       std::shared_ptr<void> object);
    bool ReactionHpRuleHolds() const;

    std::int32_t hitThreshold_ = kHitThreshold;
    std::int32_t hitCount_ = 0;
    std::int32_t recentResultCode_ = 0;
    std::vector<const MasterRecord*> attackerEquipment_;
    const MasterRecord* recentAbility_ = nullptr;
    const MasterRecord* recentItem_ = nullptr;
    BattleUnit* recentAttacker_ = nullptr;
    bool landed_ = false;
    bool result2Seen_ = false;
};

}  // namespace game
