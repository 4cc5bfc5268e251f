#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/ai/ActionProviderHolder.h"
#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

class CommandRecord;
class OwnedCharacter;
class OwnedItem;

// A unit whose control a condition has taken: it strikes at random and, on its command turns, either draws a
// usable command of its own, then an ability (or a battle item) and targets for it (side 0, a party member),
// or lets the outside chooser decide (side 1, a unit fighting for the foes). Side 0 and 1 name the list that
// holds the unit's own side (the party's, the foes'); any other side makes every hook do nothing. Some turns
// strike the unit's own side: on installation (unless it holds both 12 and 630), when the item command finds
// no usable item, and in the two own-side operations.
class RandomCommandBehaviour : public AiBehaviourBase {
public:
    // The game's tables (RuleDataTables sets): the commands the choice draws from (a command listed twice is
    // drawn twice as often), those it draws from while condition 670 is held, and the abilities a character
    // of number 14 draws from.
    static constexpr std::int32_t kCommandTableSet = 41;
    static constexpr std::int32_t kRestrictedCommandTableSet = 42;
    static constexpr std::int32_t kAbilityTableSet = 43;
    static constexpr std::size_t kCommandTableSize = 17;
    static constexpr std::size_t kRestrictedCommandTableSize = 3;
    static constexpr std::size_t kAbilityTableSize = 4;
    // Never drawn for the magic command and the ability table.
    static constexpr std::int32_t kExcludedAbility = 83;
    // The characters (by character number) the choice treats apart: 13 may always draw command 1, 14 draws
    // only from the ability table.
    static constexpr std::int32_t kAttackAnywayCharacter = 13;
    static constexpr std::int32_t kAbilityTableCharacter = 14;
    static constexpr std::int32_t kRestrictingCondition = 670;
    // Command 26 needs condition 607; while it is held, a command of int 12 53 and int 11 5 is refused.
    static constexpr std::int32_t kTurnedCondition = 607;
    static constexpr std::int32_t kTurnedOnlyCommand = 26;

    // Target type codes relative to the owner (ChooseTargets); ToAbsoluteTargetType turns them into the
    // action's.
    static constexpr std::int32_t kOneOpposing = 1;
    static constexpr std::int32_t kAllOpposing = 2;
    static constexpr std::int32_t kOneOwnSide = 3;
    static constexpr std::int32_t kAllOwnSide = 4;
    static constexpr std::int32_t kEveryone = 5;
    static constexpr std::int32_t kOwnerAlone = 6;
    static constexpr std::int32_t kFormationRow = 8;

    struct TargetPick {
        UnitList targets;
        std::int32_t code = 0;
    };

    // Stores the side and takes the outside chooser (ActionProviderHolder) as it stands.
    explicit RandomCommandBehaviour(std::int32_t side);

    // Binds; then the opening strike (see the source).
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    // The turn strike: a waiting action gets its targets again, else an attack on the other side (kind 2
    // in place of the unit's queued action, else a normal order of kind 0); nothing while it cannot act.
    void Act() override;
    // The command turn: side 0 chooses a command (the restricted choice under 670), side 1 asks the chooser.
    void ActAlt() override;
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    // The normal command choice (side 0 only: a foe's controller sends this notice too).
    void OnNotice() override;

    // Draws a command, its ability or item and targets and submits the actions (see the source). An owner
    // that is not a party member's unit with its character is an InvalidCastException.
    void ChooseCommand();
    void ChooseCommandRestricted();
    // Submits the outside chooser's action for the owner and the roster's foes, when there is one.
    void AskProvider();
    // Whether the owner may use the command now (condition 607's rules, then the party's availability test).
    bool IsCommandUsable(const OwnedCharacter& character, const CommandRecord* command) const;
    // The ability for the command (see the source); null when the record it names is missing.
    const MasterRecord* ChooseAbility(const OwnedCharacter& character, const CommandRecord* command) const;
    // For command 14 a battle-usable item of the battle's item table drawn at random; null otherwise.
    std::shared_ptr<OwnedItem> ChooseItem(const CommandRecord& command) const;
    // Targets and their relative code by the nature and target kind; a single pick from an empty list gives
    // no target.
    TargetPick ChooseTargets(const MasterRecord* ability, const OwnedItem* item, std::int32_t nature,
                             std::int32_t targetKind) const;
    // An action of the ability (with the command record, which may be null) on fresh targets; none for no
    // ability or no target.
    ActionPtr BuildAbilityAction(const CommandRecord* command, const MasterRecord* ability, std::int32_t kind,
                                 std::int32_t sequence) const;
    // An action of the item on the targets; none for no target.
    ActionPtr BuildItemAction(const CommandRecord& command, const std::shared_ptr<OwnedItem>& item,
                              std::int32_t kind, const TargetPick& pick) const;
    // A basic attack on a unit of the list drawn at random; none for an empty list.
    ActionPtr AttackRandom(const UnitList& units, std::int32_t kind) const;
    // A basic attack on a unit of the owner's own side (OwnSidePick); none without one.
    ActionPtr AttackOwnSide(std::int32_t kind) const;
    // The action itself when BattleUtility::CheckActionCommand accepts it, else a basic attack of kind 0 by
    // its actor on a unit of the actor's own side; none without one.
    static ActionPtr RewriteToOwnSide(const ActionPtr& action);
    // A unit of the actor's own side: a party member by position weight for a party member's unit, a foe
    // able to act at random otherwise; none from an empty side.
    static BattleUnit* OwnSidePick(const BattleUnit& actor);
    // The owner's waiting action in the gauge time system; none without one or without that system.
    BattleAction* GetWaitingAction() const;
    // A code relative to the owner as the action's absolute target type: one or all opposing units are the
    // foes' side for a party member's unit and the party for a foe, the own side the reverse; the rest (0,
    // 5, 6, 8) stand as they are.
    static std::int32_t ToAbsoluteTargetType(const BattleUnit* owner, std::int32_t code);

    std::int32_t GetSide() const { return side_; }

private:
    void Choose(bool restricted);
    // The roster's list of the owner's own side (the party for side 0, the foes for side 1) and the other.
    UnitList OwnList() const;
    UnitList OpposingList() const;

    std::int32_t side_;
    ActionProviderHolder::Provider provider_;
};

}  // namespace game
