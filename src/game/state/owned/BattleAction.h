#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

class BattleUnitStatus;
class MasterRecord;
class OwnedItem;

// One thing a battle unit does: who acts, on whom, with which command records and which owned items, and
// how the battle treats it. Every producer of actions builds one (the party's command input, the foes'
// behaviours, the calculator, the result appliers), the action queue routes and runs it and the result
// appliers read it afterwards. A plain record: it refers to units, master records and items but owns none
// of them. Never saved.
//
// Target types are absolute: they name the side a unit stands on, not its relation to the actor. A caller
// that thinks in allies and foes converts by the actor's side when it builds the action.
class BattleAction {
public:
    using UnitList = std::vector<BattleUnit*>;
    using CommandList = std::vector<const MasterRecord*>;
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    // Target types.
    static constexpr std::int32_t kNoTarget = 0;
    static constexpr std::int32_t kOnePartyUnit = 1;
    static constexpr std::int32_t kWholeParty = 2;
    static constexpr std::int32_t kOneEnemyUnit = 3;
    static constexpr std::int32_t kWholeEnemySide = 4;
    static constexpr std::int32_t kBothSides = 5;
    static constexpr std::int32_t kPassedIn = 6;
    static constexpr std::int32_t kSingleScope = 7;  // a command whose scope (int 18) is 13
    static constexpr std::int32_t kScope16 = 8;      // a command whose scope is 16

    // The columns read: a command record's side (int 7), scope (int 18) and effect id (int 25); a source
    // record's command id (int 8).
    static constexpr int kSideColumn = 7;
    static constexpr int kScopeColumn = 18;
    static constexpr int kEffectColumn = 25;
    static constexpr int kSourceCommandColumn = 8;

    // Follow-up modes.
    static constexpr std::int32_t kSingleAction = 0;
    static constexpr std::int32_t kFirstHit = 1;
    static constexpr std::int32_t kFollowingHit = 2;
    static constexpr std::int32_t kFinalHit = 3;

    // An action of no one with no command: the defaults alone.
    BattleAction();
    // The main form. The targets are taken only when one of them is not null, and for a first command of
    // the single scope (13) only when exactly one is not null (else the target type becomes 7 and the
    // targets stay empty). A target type of 0 is derived from the targets and the first command; a sub-kind
    // of 0 is derived from the source record. The command list is copied; a null list is a
    // NullReferenceException naming the operation and the source record.
    BattleAction(BattleUnit* actor, const UnitList& targets, const MasterRecord* sourceRecord,
                 const CommandList* commands, std::int32_t kind, std::int32_t targetType,
                 std::int32_t attackHand, std::int32_t subKind, std::int32_t repeatCount, bool isSubAction);

    // The form for an item or an item-like source: the targets and the item list (copied; null for none)
    // as given; the target type derived from the first item's scope (its battle scope while a battle runs,
    // else its field scope) and side when 0; the command the source record names (its int 8), when there
    // is one.
    static std::shared_ptr<BattleAction> InitFromItem(BattleUnit* actor, const UnitList& targets,
                                                      const MasterRecord* sourceRecord,
                                                      const ItemList* usedItems, std::int32_t kind,
                                                      std::int32_t targetType, std::int32_t attackHand,
                                                      bool isSubAction);
    // Commands and items both (either list may be null: it stays empty) with the command source given.
    static std::shared_ptr<BattleAction> InitWithItems(BattleUnit* actor, const UnitList& targets,
                                                       const MasterRecord* sourceRecord,
                                                       const CommandList* commands, const ItemList* usedItems,
                                                       std::int32_t kind, std::int32_t targetType,
                                                       std::int32_t commandSource, std::int32_t attackHand,
                                                       std::int32_t subKind, std::int32_t repeatCount);
    // A copy sharing the other's command and item lists; the sub-action flag is not copied and the command
    // source is worked out again. A null action is a NullReferenceException naming the operation.
    static std::shared_ptr<BattleAction> InitCopy(const BattleAction* other);

    // --- operations -----------------------------------------------------------------------------------
    // Stores the targets and derives the target type from them and the first command.
    void SetTargets(const UnitList& targets);
    // One target; the target type stays.
    void SetTarget(BattleUnit* unit);
    // One command; with notify the actor is told the action was chosen. Answers the target type derived
    // again from the record.
    std::int32_t SetCommand(const MasterRecord* record, bool notify);
    void SetUsedItem(std::shared_ptr<OwnedItem> item);
    void SetLinks(BattleUnit* unit, BattleUnit* linked, std::shared_ptr<UnitList> linkedList);
    void ClearSourceRecord() { sourceRecord = nullptr; }
    // No actor and no targets.
    void Clear();
    // The actor's parameter object; without one, the battle's default parameter object.
    BattleUnitStatus& GetActorParameter() const;
    // The weapon hand the action strikes with: the stored hand, else the actor's (2 when its first hand
    // holds no weapon and its second does; 1 otherwise, and for a foe or no actor).
    std::int32_t GetAttackHand() const;
    // The stored effect id; else, with an actor, what its effect-overriding condition behaviour supplies
    // (none so far: 0); else the first command's effect id (int 25).
    std::int32_t GetEffectId() const;
    // The actor's reaction component (its counters and answers); null without an actor or component.
    BattleUnit::Reactions* GetActorReactionPlayer() const;
    const MasterRecord* GetFirstCommand() const;
    const OwnedItem* GetFirstItem() const;
    // The command the first used item performs: column 19 of its kind-1 detail record or, without one,
    // column 14 of its extra record; 0 without an item or either record.
    std::int32_t GetFirstItemCommandId() const;
    // An actor that can face either side turns towards its targets' side.
    void FaceTargets();

    // --- static rules ---------------------------------------------------------------------------------
    // Scopes 2, 4, 13 and 16 decide alone; otherwise the targets do (a null array is a
    // NullReferenceException naming the operation and the scope): none by scope and side, one by its side,
    // several by whether they are all party units, all foes, or both.
    static std::int32_t DeriveTargetType(const UnitList* targets, std::int32_t scope, std::int32_t side);
    // Scope and side of the command (int 18, int 7), or 0 and 0 without one.
    static std::int32_t TargetTypeForCommand(const UnitList& targets, const MasterRecord* command);
    static std::int32_t TargetTypeForItem(const UnitList& targets, const OwnedItem* item);
    static bool IsPartyTargetType(std::int32_t targetType) { return targetType == 1 || targetType == 2; }
    // The units whose parameter object is able to act, in order.
    static UnitList SelectAbleUnits(const UnitList& units);
    // An item's scope as an action reads it: its battle scope while a battle runs, else its field scope.
    static std::int32_t ItemScope(const OwnedItem* item);

    // --- the record -----------------------------------------------------------------------------------
    // May be null for actions of scripts and effects.
    BattleUnit* actor = nullptr;
    UnitList targets;
    UnitList secondaryTargets;
    BattleUnit* linkedUnit = nullptr;
    std::shared_ptr<UnitList> linkedUnits;
    // Used instead of the target count by the action tasks when not empty.
    UnitList hitUnits;
    // An array the action tasks set and read; they give it its type.
    std::shared_ptr<void> extraArray;
    UnitList extraUnits;
    // Where the targets and the extra units gather (an object with a position); none for most actions.
    eng::Ref<eng::Object> gatheringPoint;
    // The master record the command came from (its int 8 names a command record); may be null.
    const MasterRecord* sourceRecord = nullptr;
    // The command records; the first decides routing, target type, cost and success rate. Never null; a
    // copy shares its source's list.
    std::shared_ptr<CommandList> commands;
    // The owned items the action uses; the first is the used item. Never null; a copy shares it.
    std::shared_ptr<ItemList> usedItems;
    bool taskFactoryMark = false;
    // Expanded from another command: never consumes items, never pays, never converted by the attack rule.
    bool isSubAction = false;
    bool chainFlag = false;
    // Set by the battle command window on the orders of a technique that draws its target by roulette.
    bool wideFlag = false;
    bool commandFlagD = false;
    bool costFree = false;
    bool itemReserved = false;
    bool expansionFlagA = false;
    bool expansionFlagB = false;
    bool redirectFlag = false;
    bool noReactions = false;
    std::int32_t hitCount = 1;
    // Condition ids every target must hold, or the queue drops the action.
    std::vector<std::int32_t> requiredTargetConditions;
    std::int32_t taskValue = 0;
    std::int32_t kind = 0;
    std::int32_t targetType = kNoTarget;
    // 0: derive from the actor; 1 or 2: the weapon hand.
    std::int32_t attackHand = 0;
    std::int32_t subKind = 0;
    // 1: the action carries command records; 2: it carries none.
    std::int32_t commandSource = 1;
    bool costPayable = true;
    std::int32_t followUpMode = kSingleAction;
    // The chain kind the time system reads: 14 adds to the character's remembered actions, 13 marks a
    // party member's chained follow-up; 1, 2, 12 and 16 hold the held-input command back.
    std::int32_t chainKind = 0;
    // Set while an action recorded as pending must keep its actor's gauge
    // (BattleTimeSystem::ResetGaugeIfFree).
    bool pendingFlag = false;
    std::int32_t effectId = 0;
    bool userFlag = false;
    std::int32_t repeatCount = 1;
    bool effectDriverFlag = false;
    bool isResponseAction = false;
    bool responseFlagA = false;
    bool responseFlagB = false;
    bool commandFlagS = false;
    bool marksCommand = false;
    bool factoryFlagU = false;

    // What the battle's rules and tasks add; plain storage, read by their own parts.
    // 1: the item take retargets the action.
    std::int32_t targetMode = 0;
    // 3: the attack uses the target's attack and level.
    std::int32_t specialMode = 0;
    // 2: damage x 1.5; 3: damage x 3.
    std::int32_t multiplierKind = 0;
    // The row flag: the formula rules halve an ability of a back-row actor while it is set.
    bool specialFlagB = false;
    bool specialFlagC = false;
    bool doubleDamage = false;
    // Set by an MP-paid critical.
    bool mpCritical = false;
    // The physical formula flag: the attack leaves the weapon's elements out.
    bool suppressWeaponElement = false;
    bool substituted = false;
    bool counter = false;
    bool autoPrepared = false;
    bool regularCommand = false;
    // Set by the battle menu: the two extra marks of a multi-pick order (its first ability of kind 9, of
    // scope 15) and the mark of an order chosen in the special window; read by their own parts.
    bool menuExtraFlagA = false;
    bool menuExtraFlagB = false;
    bool specialSelection = false;
    // Set by behaviours while the battle-wide effect registry holds effect 3.
    bool registryFlag = false;
    bool factoryMatched105 = false;
    bool factoryMatched107 = false;
    // What the battle's checks and the action tasks' factory read and set.
    // 3 marks a replayed action; 12 chooses the second hand.
    std::int32_t modeValue = 0;
    // Flags A to E: A lets an item action run without its item count, B strikes with a chosen hand, A, B
    // and D skip the count checks, E lets an action without a usable item run.
    std::array<bool, 5> flagsAtoE{};
    // A plain command (kind 1, mode value 0) whose equipment hand the battle's command hand test decides.
    bool handTest = false;
    bool forced = false;
    bool intercepted = false;
    bool controlled = false;
    // 0 none, 1 a special weapon in the striking hand, 2 its chance passed, 3 passed on a target holding
    // condition 409.
    std::int32_t weaponRule = 0;
    std::int32_t messageId = 0;
    std::shared_ptr<void> attachedObject;
    // Each action's own, created empty.
    std::vector<std::shared_ptr<void>> attachedList;
    // What target resolution and the result appliers write: the targets before shielded ones passed the
    // action on, the shielded targets and their replacements, the guards that stepped in; the replay and
    // special-attack states; whether a random target of target type 7 was chosen for the whole action.
    UnitList targetsBeforeShield;
    UnitList shieldedTargets;
    UnitList replacementTargets;
    UnitList guardTargets;
    bool replayStarted = false;
    bool replayRefused = false;
    std::int32_t specialAttackState = 0;
    bool randomTargetChosen = false;
    bool carriedFlag = false;
    bool actorHeld506 = false;
    std::int32_t resultMessageKey = 0;
    // A chain strike's count of the further strikes its chain still queues after this one: set by the
    // chain's first strike and handed down, one less, to each strike it queues (its last one, mode 16,
    // carries 0).
    std::int32_t chainStrikesLeft = 0;
    // Whether the action's weapon may trigger its follow-ups (the weapon proc task rolls them only then).
    bool procFlag = false;
    // The weapon follow-up's marks of a chained action: 2 on the action it took over, 3 on itself.
    std::int32_t stateValue = 0;

private:
    // The sub-kind a source record gives in build variant 6 (sets the follow-up mode of a series).
    std::int32_t DeriveSubKind(const MasterRecord* source, std::int32_t repeat);
    // A party member's basic attack becomes another command under the variant's rule.
    void ApplyVariantAttackRule();
};

}  // namespace game
