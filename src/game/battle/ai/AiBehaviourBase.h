#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class BattleAction;
class BattleUnit;
class BattleUnitRoster;
class MasterRecord;
class OwnedCharacter;

// The base of every behaviour that chooses a battle unit's actions: enemies, party members under a
// condition that takes their will, and party members in automatic battle. A behaviour belongs to one unit
// (its owner) and the battle's roster; the unit's controller owns it, binds it (Init), passes it the
// battle's events through the hooks below and stops it when a successor comes. It never carries anything
// out itself: each decision becomes one BattleAction posted through SubmitAction to the roster.
//
// The target operations here are written from a foe's point of view (its own side the foes' list, the
// other the party's); the side-neutral rules are AiTargetRules.
//
// Behaviours are held shared (the controller, the party input behaviour and a pending command window hold
// them), so a handler of a window that answers late can tell whether its behaviour is still there.
class AiBehaviourBase : public std::enable_shared_from_this<AiBehaviourBase> {
public:
    using UnitList = std::vector<BattleUnit*>;
    using ActionPtr = std::shared_ptr<BattleAction>;

    // The two fixed condition lists (game data: RuleDataTables sets 14 and 15, the first 4 and 6 members;
    // missing places are 0, which no condition has).
    static constexpr std::size_t kBlockingCount = 4;
    static constexpr std::size_t kExtraCount = 6;
    static constexpr std::int32_t kBlockingSet = 14;
    static constexpr std::int32_t kExtraSet = 15;
    // recentCommandKind of an action that uses an item and no command.
    static constexpr std::int32_t kItemCommandKind = 11;

    AiBehaviourBase();
    virtual ~AiBehaviourBase();
    AiBehaviourBase(const AiBehaviourBase&) = delete;
    AiBehaviourBase& operator=(const AiBehaviourBase&) = delete;

    // --- the hooks, in the order the controllers know them ----------------------------------------------
    // 1. Binds the behaviour; overrides call it first and often submit an opening action.
    virtual void Init(BattleUnit* owner, BattleUnitRoster* roster);
    // 2. Called just before a successor is installed.
    virtual void Stop() {}
    // 3. The owner's turn: choose and submit.
    virtual void Act() = 0;
    // 4. The turn hook of a unit that is acting.
    virtual void ActAlt() = 0;
    // 5 to 9. The battle's notices; targets are the action's, attacker its actor, command its first
    // command record and item its first item's use record (each may be null).
    virtual void OnHitA(const UnitList& targets, BattleUnit* attacker, const MasterRecord* command,
                        const MasterRecord* item) = 0;
    virtual void OnHitB(const UnitList& targets, BattleUnit* attacker, const MasterRecord* command,
                        const MasterRecord* item) = 0;
    virtual void OnResult(const UnitList& targets, BattleUnit* attacker, const MasterRecord* command,
                          const MasterRecord* item) = 0;
    virtual void OnOutcome(const UnitList& targets, const MasterRecord* command,
                           const MasterRecord* item) = 0;
    virtual void OnNotice() = 0;
    // 10. With true when a reaction is due, with false after an outcome; answers whether it reacted.
    virtual bool React(bool /*due*/) { return false; }
    // 11. A state question the controllers ask; no here.
    virtual bool QueryState() { return false; }
    // 12. Notes the action's command kind (recentCommandKind: int 4 of its first command, 11 for an item
    // action without commands, unchanged otherwise) and posts it to the roster. Nothing for no action.
    virtual void SubmitAction(ActionPtr action);

    // --- shared operations ----------------------------------------------------------------------------
    // Runs the owner's condition behaviours of the turn trigger (20).
    void FireTurnTrigger();
    // The action itself when BattleUtility::CheckActionCommand accepts it; otherwise a basic attack of kind
    // 0 on the fallback target: the action's one target when it stands on the other side from the actor,
    // else a living foe drawn at random (a party actor) or a party member drawn by position weight (a foe).
    ActionPtr RetargetToLivingFoe(ActionPtr action);
    // Targets of a command a foe uses in its normal state, by the command's scope (int 18); see the source.
    UnitList TargetsForCommand(const MasterRecord* command);
    // The same for a confused foe (the sides swapped).
    UnitList TargetsForCommandConfused(const MasterRecord* command);
    // The party members a foe may pick one target from: those able to act; in build variant 6 command 303
    // adds, after them, the party members holding condition 5. A command whose effect set adds conditions
    // (effect codes 7 and 23, the condition record their parameter A names) keeps only the members lacking
    // one of them while there is such a member, so a poisoning strike goes to a member not yet poisoned.
    UnitList FoeCandidates(const MasterRecord* command);
    // Targets for an action by its source: a command action by its first command's side and scope, an item
    // action by its item, anything else none (AiTargetRules). A null action is a NullReferenceException.
    static UnitList BuildCommandTargets(const BattleAction* action, bool chooseAfresh, bool random);

    const std::array<std::int32_t, kBlockingCount>& GetBlockingConditionIds() const { return blockingIds_; }
    const std::array<std::int32_t, kExtraCount>& GetExtraConditionIds() const { return extraIds_; }
    std::int32_t GetRecentCommandKind() const { return recentCommandKind_; }
    BattleUnit* GetOwner() const { return owner_; }
    BattleUnitRoster* GetRoster() const { return roster_; }

protected:
    // The owner and the roster where an operation needs them: a NullReferenceException naming the
    // operation when the behaviour is not bound.
    BattleUnit& RequireOwner(const char* operation) const;
    BattleUnitRoster& RequireRoster(const char* operation) const;
    // The command rules' answer for the character and the command in this battle: the roster's party as the
    // targets a partner command needs, the held items as the candidates. False for no character or command.
    bool CanUseCommandNow(const OwnedCharacter* character, const MasterRecord* command) const;
    // The cancel check: when the variant's battle rules are halted, the owner's queued actions are taken
    // back and its gauge reset.
    void CancelIfHalted();
    // True while every foe is unable to act and the script host has no action pending: the battle is about
    // to settle, so a behaviour plans or takes input no more.
    static bool AreFoesSettled();
    // The command-input behaviours' turn: when the owner can take command input, the battle menu is asked
    // for its commands, which reach OnCommandsChosen while this behaviour still lives.
    void RequestCommandInput(const char* operation);
    virtual void OnCommandsChosen(const std::vector<ActionPtr>& /*actions*/) {}

private:
    std::array<std::int32_t, kBlockingCount> blockingIds_{};
    std::array<std::int32_t, kExtraCount> extraIds_{};
    std::int32_t recentCommandKind_ = 0;
    BattleUnit* owner_ = nullptr;
    BattleUnitRoster* roster_ = nullptr;
};

}  // namespace game
