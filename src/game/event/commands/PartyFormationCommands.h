#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's commands that change party members chosen by a selector, pick and fill the three
// formations, charge a price and set a random variable. A selector is 0 for the members present in the
// active formation (read again at every step), -1 for every owned character, any other value one character
// by number (ScriptException when none has it). Formations are 1 to 3 in scripts, 0 to 2 in the user data;
// a number outside is a ScriptException before anything changes. The commands that change the party have
// the field show it again (IEventScriptProvider::RefreshParty). A missing operand or record is a
// ScriptException naming the command and the context. Every command answers 0.
class PartyFormationCommands {
public:
    static constexpr std::string_view kAddConditionToTargets = "AddConditionToTargets";
    static constexpr std::string_view kRecoverHpOfTargets = "RecoverHpOfTargets";
    static constexpr std::string_view kRecoverMpOfTargets = "RecoverMpOfTargets";
    static constexpr std::string_view kRemoveConditionFromTargets = "RemoveConditionFromTargets";
    static constexpr std::string_view kDamagePartyHp = "DamagePartyHp";
    static constexpr std::string_view kPayPrice = "PayPrice";
    static constexpr std::string_view kSetPriceMessageVariable = "SetPriceMessageVariable";
    static constexpr std::string_view kSetRandomVariable = "SetRandomVariable";
    static constexpr std::string_view kSelectFormation = "SelectFormation";
    static constexpr std::string_view kSetFormationMembers = "SetFormationMembers";

    // PayPrice's answer: 1 paid, 0 not enough money.
    static constexpr const char* kPaidVariableKind = "Choice";
    static constexpr std::int32_t kPaidVariableIndex = 0;
    // The message variable SetPriceMessageVariable writes the price into.
    static constexpr const char* kPriceVariable = "price";
    // The large-table commands SetFormationMembers runs when the table holds them: the first before the
    // slots are filled (int register 0 the formation, 0 to 2), the second per member (int register 0 the
    // character's record id in, the slot value out).
    static constexpr const char* kBeforeFormationCommand = "PrepareFormationMembers";
    static constexpr const char* kMemberValueCommand = "FormationMemberValue";
    // The condition record RecoverHpOfTargets removes with int 1 = 1; every down condition then goes too.
    static constexpr std::int32_t kDownCondition = 5;

    using Action = std::function<void(std::int32_t instanceId)>;
    // Runs the action with the instance id of each target of the selector.
    static void ForEachTargetCharacter(std::int32_t selector, const Action& action);

    // Ints 0 the condition record id (0 refused), 1 the selector.
    static std::int32_t AddConditionToTargets(ScriptContext& context);
    // Ints 0 the amount (0: each one's maximum), 1 1 to ignore the down condition (and take it off
    // afterwards), 2 1 to ignore condition kind 11, 4 the selector.
    static std::int32_t RecoverHpOfTargets(ScriptContext& context);
    // Ints 0 the amount, 1 and 2 as RecoverHpOfTargets, 3 0 to restore every ability's uses (else the MP),
    // 4 the selector.
    static std::int32_t RecoverMpOfTargets(ScriptContext& context);
    // Ints 0 the condition record id (0: every condition), 1 the selector.
    static std::int32_t RemoveConditionFromTargets(ScriptContext& context);
    // Floats 0 the amount; ints 1 the mode (0 the amount, 1 percent of the maximum HP, 2 percent of the
    // current HP, another the previous member's amount). Never below 1 HP.
    static std::int32_t DamagePartyHp(ScriptContext& context);
    // Ints 0 the price key (a priced entry's int 2). ScriptException naming a key no entry has, before
    // anything is paid. Writes one line to the general log: the price paid and the money, or not paid.
    static std::int32_t PayPrice(ScriptContext& context);
    static std::int32_t SetPriceMessageVariable(ScriptContext& context);
    // Texts 0 the variable kind; ints 0 the index, 1 the maximum: a value from 1 to the maximum.
    static std::int32_t SetRandomVariable(ScriptContext& context);
    // Ints 0 the formation (1 to 3), 1 non-zero to have the field show the party again.
    static std::int32_t SelectFormation(ScriptContext& context);
    // Ints 0 the formation (1 to 3), 1 to 4 the character numbers of slots 0 to 3 (0 or less empties the
    // slot).
    static std::int32_t SetFormationMembers(ScriptContext& context);
};

}  // namespace game
