#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "game/state/owned/BattleUnit.h"

namespace game {

class AiBehaviourBase;
class BattleAction;
class BattleUnitRoster;
class MasterRecord;

// The controller of a battle unit that chooses its actions (the unit owns it): it builds the unit's first
// behaviour, swaps behaviours when a condition takes the unit's will and gives it back, and passes the
// battle's notices on to the current behaviour. EnemyAiController is every foe's, PartyUnitController
// every party member's. Condition behaviours reach it through the unit and call SetBehaviour; when their
// condition ends they ask for CreateBehaviour.
class AiController : public BattleUnit::Controller {
public:
    using UnitList = std::vector<BattleUnit*>;
    using BehaviourPtr = std::shared_ptr<AiBehaviourBase>;
    using ActionPtr = std::shared_ptr<BattleAction>;

    // Battle flag 2 keeps party members from choosing by themselves.
    static constexpr std::int32_t kPartyHeldFlag = 2;

    ~AiController() override;

    // Binds the unit and the roster, then builds the first behaviour: with battle flag 2 a party member
    // gets an IdleBehaviour, which is stored without being bound (it never acts); otherwise
    // CreateBehaviour.
    virtual void Init(BattleUnit* unit, BattleUnitRoster* roster);

    // --- the nine operations every controller gives -------------------------------------------------------
    // Builds the unit's default behaviour and installs it (the old one stopped, the new one bound).
    virtual void CreateBehaviour() = 0;
    void RebuildBehaviour() override { CreateBehaviour(); }
    // The unit's turn while it is free to act.
    virtual void Act() = 0;
    // The unit was hit (the party controller rolls its counters here; the enemy controller ignores it).
    virtual void OnHit(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                       const MasterRecord* command, const MasterRecord* item) = 0;
    // Two further hit notices, a result and an outcome.
    virtual void OnHitA(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                        const MasterRecord* ability, const MasterRecord* item) = 0;
    virtual void OnHitB(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                        const MasterRecord* ability, const MasterRecord* item) = 0;
    virtual std::int32_t OnResult(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                                  const MasterRecord* ability, const MasterRecord* item) = 0;
    virtual void OnOutcome(const UnitList& targets, BattleUnit* attacker, std::int32_t resultCode,
                           const MasterRecord* ability, const MasterRecord* item) = 0;
    // Whether the unit reacts now (and the reaction, when it does).
    virtual bool TryReact() = 0;
    // The unit's turn while it is acting (the pair notice): the party controller runs the behaviour's
    // ActAlt, the enemy controller its OnNotice.
    virtual void NotifyPair(std::int32_t first, std::int32_t second) = 0;
    // The turn step's calls: Act while the unit is free, the pair notice (0, 0) while it is acting.
    void OnTurnFree() override { Act(); }
    void OnTurnActing() override { NotifyPair(0, 0); }

    // --- behaviours ---------------------------------------------------------------------------------------
    // Unless keepOld, the current behaviour is stopped; the new one is bound and becomes current. The extra
    // value is the callers' and changes nothing here.
    void SetBehaviour(BehaviourPtr behaviour, bool keepOld, std::int32_t extraValue);
    AiBehaviourBase* GetBehaviour() const { return behaviour_.get(); }
    // The run-time type of the current behaviour; void's without one.
    std::type_index GetBehaviourType() const;
    // Hands the action to the current behaviour's SubmitAction. Without a behaviour a
    // NullReferenceException naming the unit.
    void Notify(ActionPtr action);
    // Whether the current behaviour takes the player's commands: a CommandInputBehaviour, a
    // QueuedInputBehaviour or a PartyInputBehaviour.
    bool IsPlayerInputBehaviour() const;
    bool IsMenuSensitive() const override { return IsPlayerInputBehaviour(); }
    // The current behaviour's run-time type is PartyInputBehaviour itself.
    bool HoldsPartyInputBehaviour() const override;

    // While set, no reaction is ready.
    bool GetReactionBlock() const { return reactionBlock_; }
    void SetReactionBlock(bool block) { reactionBlock_ = block; }

    BattleUnit* GetOwner() const { return owner_; }
    BattleUnitRoster* GetRoster() const { return roster_; }

protected:
    // Stops the current behaviour, binds the next one and makes it current. The replaced behaviour lives on
    // until the next replacement, so a behaviour may have itself replaced from one of its own hooks.
    void Replace(BehaviourPtr next);
    // The current behaviour where an operation needs one: a NullReferenceException naming the operation
    // and the unit.
    AiBehaviourBase& RequireBehaviour(const char* operation) const;
    // The unit, likewise.
    BattleUnit& RequireOwner(const char* operation) const;

private:
    BehaviourPtr behaviour_;
    BehaviourPtr retired_;
    BattleUnit* owner_ = nullptr;
    BattleUnitRoster* roster_ = nullptr;
    bool reactionBlock_ = false;
};

}  // namespace game
