#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

class CommandRecord;
class IdPairRecord;
class OwnedCharacter;
class OwnedItem;

// A party member fighting by itself with the commands of its own command list, as a player would: each turn
// it draws a usable command from the game's command table, then an ability (or a battle item) for it, then
// targets from the ability's target columns, and submits the actions. The party input behaviour keeps one
// for its variant mode; the variant's condition selector installs one in place of the idle behaviour.
class PartyAutoBehaviour : public AiBehaviourBase {
public:
    using EntryList = std::vector<std::shared_ptr<IdPairRecord>>;

    // The game's tables (RuleDataTables): set 17 the commands the draw may take (a command listed twice is
    // drawn twice as often), set 18 the abilities never drawn for commands 7, 15, 17 and 31.
    static constexpr std::int32_t kCommandTableSet = 17;
    static constexpr std::int32_t kExcludedAbilitySet = 18;
    static constexpr std::size_t kCommandTableSize = 17;
    static constexpr std::size_t kExcludedAbilityCount = 5;
    // The command ids the draw gives a meaning.
    static constexpr std::int32_t kItemCommand = 14;
    static constexpr std::int32_t kDoubleCommand = 31;
    static constexpr std::int32_t kMagicCommand = 7;
    static constexpr std::int32_t kFixedAbilityCommand = 16;
    static constexpr std::int32_t kPlainAttackCommand = 25;
    static constexpr std::int32_t kPlainAttackAbility = 1;

    PartyAutoBehaviour();

    // Nothing without the menu host; a shown command window is closed; nothing while every foe is held;
    // otherwise Choose.
    void Act() override;
    void ActAlt() override {}
    // A counter attempt on the first target; the submitted actions become that counter alone.
    void OnHitA(const UnitList& targets, BattleUnit* attacker, const MasterRecord* command,
                const MasterRecord* item) override;
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // Draws a command, its ability or item and targets, and submits the actions (see the source). An owner
    // that is not a party member's unit with its character is an InvalidCastException.
    void Choose();
    // The ability for the command (see the source); null when the command's fixed ability has no record.
    const MasterRecord* ChooseAbility(const BattleUnit& unit, const CommandRecord& command) const;
    // For command 14 a battle-usable item of the battle's item table drawn at random; null otherwise or
    // when there is none.
    static std::shared_ptr<OwnedItem> ChooseItem(const BattleUnit& unit, const CommandRecord& command);
    // The draw's candidates: the commands in list order, each once for every table entry equal to its id,
    // provided `usable` accepts it. The condition-installed random-command behaviour draws the same way.
    static std::vector<const CommandRecord*> TableCandidates(
        const std::vector<const CommandRecord*>& commands, const std::vector<std::int32_t>& table,
        const std::function<bool(const CommandRecord*)>& usable);
    // The character of a party member's unit; an InvalidCastException naming the operation for any other.
    static OwnedCharacter& RequireCharacter(const BattleUnit& unit, const char* operation);
    // The character's command list: the command records among its linked records, in order.
    static std::vector<const CommandRecord*> CommandsOf(const OwnedCharacter& character);
    // The character's learn entries the command makes available (the variant's ability list replacing them
    // when it answers for the character), less those whose ability the unit's conditions forbid.
    EntryList QueryCommandAbilities(const BattleUnit& unit, const CommandRecord& command) const;
    // Targets by the nature (an ability's int 7) and target kind (its int 18); see the source. A
    // single-unit choice from an empty list gives none.
    UnitList ChooseTargets(std::int32_t nature, std::int32_t targetKind) const;
    // An action of the command and ability on ChooseTargets of the ability's nature and target kind; none
    // for no ability or when no target is found.
    ActionPtr BuildAbilityAction(const CommandRecord& command, const MasterRecord* ability, std::int32_t kind,
                                 std::int32_t sequence) const;
    // An action of the item on ChooseTargets of the item's side and scope; none when no target is found.
    ActionPtr BuildItemAction(const CommandRecord& command, const std::shared_ptr<OwnedItem>& item,
                              std::int32_t kind) const;
    // A basic attack on a living foe drawn at random; none without one.
    ActionPtr AttackRandomEnemy(std::int32_t kind) const;
    // Whether every foe holds a condition whose int 18 is 1 or 3 (true for no foes).
    bool AreAllEnemiesHeld() const;
    // Whether the unit's character is another than the owner's.
    bool IsOtherThanOwner(const BattleUnit* unit) const;

    const std::vector<ActionPtr>& GetSubmittedActions() const { return submitted_; }
    void SetSubmittedActions(std::vector<ActionPtr> actions) { submitted_ = std::move(actions); }

private:
    std::vector<ActionPtr> submitted_;
};

}  // namespace game
