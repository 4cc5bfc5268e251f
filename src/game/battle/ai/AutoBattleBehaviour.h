#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

class CharacterParameter;
class OwnedCharacter;
class OwnedItem;

// A party member's behaviour while automatic battle is on: it replays the actions the player most
// recently chose for the character (the character's remembered actions), adapted to the battle as it is
// now (targets that are gone, commands the character can no longer use, items no longer held, the
// variant's special cases), and falls back to a default action, a basic attack on a random foe, when there
// is nothing to replay. PartyInputBehaviour builds one each time the automatic mode changes and runs its
// PlanAndSubmit; its own Act plans the same way when it is the unit's behaviour directly.
class AutoBattleBehaviour : public AiBehaviourBase {
public:
    using ItemList = std::vector<std::shared_ptr<OwnedItem>>;

    // A command of the substitution table and its chance in percent (the chances add up to 100).
    struct Substitution {
        std::int32_t commandId;
        float chance;
    };
    static constexpr std::array<Substitution, 8> kSubstitutions{{{210, 25.0f},
                                                                 {211, 18.75f},
                                                                 {212, 9.375f},
                                                                 {213, 31.25f},
                                                                 {214, 6.25f},
                                                                 {215, 6.055f},
                                                                 {216, 0.195f},
                                                                 {112, 3.125f}}};
    // Menu commands a character may use unless an equipped accessory displaces them, and those only an
    // accessory grants.
    static constexpr std::array<std::int32_t, 5> kDefaultMenuCommandIds{10, 1, 18, 20, 7};
    static constexpr std::array<std::int32_t, 5> kEquipmentMenuCommandIds{11, 30, 19, 21, 31};
    // The conditions that spare a unit the fallback to command 2 (game data: RuleDataTables set 16, its
    // first three members).
    static constexpr std::int32_t kExemptSet = 16;
    static constexpr std::size_t kExemptCount = 3;

    AutoBattleBehaviour();

    // The automatic turn: nothing while the battle takes no input; a shown command window is closed; nothing
    // while battle-wide effect 3 is active and does not hold the owner, or while every foe is disabled and
    // the battle host answers yes; otherwise PlanAndSubmit.
    void Act() override;
    // The cancel check (the variant's halt query).
    void ActAlt() override;
    // A counter attempt on the first of the targets.
    void OnHitA(const UnitList& targets, BattleUnit* attacker, const MasterRecord* command,
                const MasterRecord* item) override;
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // Plans the turn from the remembered actions and submits the plan (see the source). An owner that is
    // not a party member's unit with its character is an InvalidCastException.
    void PlanAndSubmit();
    // The action to submit for a remembered action: its command resolved through the character's learned
    // commands, fresh targets (an ally in need for a one-ally restore), the owner as actor, the auto-prepared
    // flag set. None when an ally in need was wanted and there is none.
    ActionPtr PrepareAction(const ActionPtr& action);
    // A basic attack on a random living foe; in build variant 6, command 218 for a unit holding 607, and
    // command 2 on itself for one that holds 670 and none of the exempt conditions. None when there is no
    // living foe to strike.
    ActionPtr DefaultAction();
    // A basic attack (command 1) of an actor whose menu lists no command of ability 1, and who holds none of
    // the exempt conditions, becomes command 2 on the owner; anything else stays.
    ActionPtr ReplaceAttackIfNotInMenu(ActionPtr action);
    // Build variant 6's special cases (see the source); other variants change nothing.
    ActionPtr AdjustForVariant6(ActionPtr action);
    // A menu command naming a substitute command (its int 19) replaces the action with that command, kind 0,
    // target type derived and then normalised; not for a blocked kind-612 action.
    void ApplyMenuSubstitute(ActionPtr& action);
    // Brings the target type to the action's side and asks the next target build to choose afresh.
    void NormaliseTargetType(BattleAction& action);
    // Whether the character may use the action's menu command: listed ones by the accessories in slots 5
    // and 6 (the first that grants or displaces it decides), else by the default list; unlisted ones always.
    bool IsMenuCommandAvailable(const BattleAction& action) const;
    // Whether the action may still be replayed (see the source).
    bool IsActionStillValid(const BattleAction& action) const;
    // Whether the character may use the command: its menu lists it, it has learned it, or its replacement
    // chain leads to a command it has learned.
    bool CanUseCommand(const MasterRecord* command) const;
    // The command itself when learned, else the one its chain leads to, else the command itself.
    const MasterRecord* ResolveCommand(const MasterRecord* command) const;
    // Walks the replacement chain from the id to the first command the unit's character has learned; 0
    // when the chain ends first. A chain that comes back to an id it has passed ends with 0 and one warning
    // naming the id.
    static std::int32_t FollowReplacementChain(const BattleUnit* unit, std::int32_t commandId);
    // The next id of the run's replacement chain table for the id; 0 when none.
    static std::int32_t NextInChain(std::int32_t commandId);
    // Whether every foe holds a condition whose int 18 is 1 or 3 (true for no foes).
    bool AllEnemiesAiling() const;
    // Whether a target of the action is no longer in the battle or has lost its view.
    static bool AnyTargetGone(const BattleAction& action);
    // The action's side: its first command's int 7, else an item action's item side; 0 with neither.
    static std::int32_t GetTargetSide(const BattleAction& action);
    // The battle's item table entry for the first item's id; empty for no items or no entry.
    static ItemList RemapItems(const ItemList& items);
    // The active party member with the lowest HP below its maximum (the first on ties), else one drawn at
    // random; none without active members.
    BattleUnit* MostWoundedAlly() const;
    // The active party member most in need of MP (by the variant's cost mode: MP, or charges), else one drawn
    // at random; none without active members.
    BattleUnit* AllyMostInNeedOfMp() const;
    // The kind of the result the action's first effect handler gives on its first target (4 restores HP,
    // 6 MP), set up on a copy of the action as the result appliers set it up; an item action is asked as the
    // command its item names. 0 without a target or a handler.
    static std::int32_t ProbeEffectKind(const BattleAction& action);
    // BuildCommandTargets, afresh when a normalisation asked for it (which the build then uses up).
    UnitList TargetsForAction(const BattleAction& action);
    // An action of kind 612 whose first target does not hold condition 515.
    static bool IsBlockedKind612(const BattleAction& action);
    // The status's charges, all kinds together (0 for a status without charges).
    static std::int32_t TotalKindCount(const CharacterParameter& status);
    // A counter attempt of the owner on the first unit; submitted when it gives an action.
    void TryCounter(const UnitList& units);

    const std::vector<ActionPtr>& GetChosenActions() const { return chosenActions_; }
    void SetChosenActions(std::vector<ActionPtr> actions) { chosenActions_ = std::move(actions); }
    bool IsChoosingAfresh() const { return chooseAfresh_; }

private:
    OwnedCharacter& RequireCharacter(const char* operation) const;
    // The character of a unit still in the battle; null otherwise.
    static OwnedCharacter* CharacterOf(const BattleUnit* unit);
    bool HoldsExemptCondition(const BattleUnit* unit) const;
    // An action of the menu command and its ability on the targets, kind 0.
    ActionPtr CommandAction(std::int32_t menuCommandId, std::int32_t abilityId, const UnitList& targets,
                            std::int32_t targetType) const;
    // Command 2 on the owner itself.
    ActionPtr GuardSelf() const;

    std::array<std::int32_t, kExemptCount> exemptIds_{};
    bool chooseAfresh_ = false;
    std::vector<ActionPtr> chosenActions_;
};

}  // namespace game
