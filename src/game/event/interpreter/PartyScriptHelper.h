#pragma once

#include <cstdint>
#include <functional>

namespace eng {
class GameObject;
}

namespace game {

class OwnedCharacter;
class ScriptContext;

// Changes to one owned character that the event commands make: its equipment against the item list, HP,
// MP and the ability uses, and its conditions. The by-number operations find the character through
// CharacterScriptHelper and answer false when no owned character has the number; the others take an
// instance id, and an id no owned character has is a NullReferenceException naming it. Main thread only.
class PartyScriptHelper {
public:
    using Action = std::function<void(std::int32_t instanceId)>;
    using Gate = std::function<bool()>;

    // The filter command of RemoveCondition (id 0), looked up in the large command table: it reads the
    // condition id from int register 0 and answers 0 to keep the condition.
    static constexpr const char* kConditionFilterCommand = "IsRegisterInIdTableG";
    // The condition kinds (int 1 of a condition record) IsFreeOfConditions tests, and the one whose removal
    // leaves 1 HP.
    static constexpr std::int32_t kKindDown = 5;
    static constexpr std::int32_t kKindEleven = 11;
    // The condition record whose addition also takes all HP.
    static constexpr std::int32_t kDownConditionId = 5;

    PartyScriptHelper() = delete;

    // Runs the action with the instance id of the character with the number; false when none has it.
    static bool WithCharacter(std::int32_t number, const Action& action);
    // The stored character with the number; null when none.
    static OwnedCharacter* FindCharacter(std::int32_t number);

    // One copy of each piece the character wears goes into the item list (PartyRules::ReturnEquipment),
    // or is taken out of it (TakeEquipment); then the party state is checked.
    static bool ReturnMemberRecords(std::int32_t number);
    static bool TakeMemberRecords(std::int32_t number);
    // Every slot of the character is filled again with what it holds, through the equip routine
    // (CharacterEquipment::EquipById), so its holder marks and effects are in line with the item list.
    static bool RefreshMemberRecords(std::int32_t number);
    // The same for every slot whose item is not the slot's empty item.
    static bool ReapplyMemberRecords(std::int32_t number);

    // When the gate is given and answers false: nothing. Adds the amount (0: the maximum HP) to the HP,
    // capped at the maximum, then brings the low-HP condition in line.
    static void HealHp(std::int32_t instanceId, std::int32_t amount, const Gate& gate = {});
    // The HP step alone: no gate, no low-HP update.
    static void AddHp(std::int32_t instanceId, std::int32_t amount);
    // When the gate is given and answers false: nothing (0). Per ability false: adds the amount (0: the
    // maximum MP) to the MP, capped, and answers 0. Per ability true: every ability's uses (the charge
    // kinds) get the amount (0: that ability's own capped maximum) added, capped; answers how many.
    static std::int32_t RestoreMp(std::int32_t instanceId, std::int32_t amount, bool perAbility,
                                  const Gate& gate = {});
    // The capped maximum uses of the ability (charge kind) for the character's parameters.
    static std::int32_t GetCappedSum(const OwnedCharacter& character, std::int32_t ability);

    // False when (not ignoreKind5 and a condition of kind 5 is held); else true with ignoreKind11; else
    // false when a condition of kind 11 is held.
    static bool IsFreeOfConditions(std::int32_t instanceId, bool ignoreKind5, bool ignoreKind11);
    // The condition record must exist (ScriptException naming the id); added when not held (condition 5
    // also takes the whole HP); then the field shows the party again.
    static void AddCondition(std::int32_t instanceId, std::int32_t conditionId);
    // Held: removed when removeIfPresent, else nothing. Not held: added.
    static void SetCondition(std::int32_t instanceId, std::int32_t conditionId, bool removeIfPresent);
    // Condition 0: every condition, except those the filter command keeps (with a context and the command
    // in the large table); a condition id: every entry of that record (ScriptException naming a missing
    // one). Removing a kind-5 condition leaves 1 HP. Then the field shows the party again.
    static void RemoveCondition(std::int32_t instanceId, std::int32_t conditionId, ScriptContext* context);
    // A character whose HP is above 0 loses every condition of kind 5 (down) it still holds: a heal that
    // ignored the down condition must not leave the character standing at its HP yet still down, which a
    // battle it joins would take as a fall again. A character at 0 HP keeps them. Then the field shows the
    // party again.
    static void LiftDownConditions(std::int32_t instanceId);
    // While the field's object provider is there and both are active: the actor takes the player's place,
    // layer and facing, and shows the facing's pose (TakeStanding).
    static void RefreshPlayerActor(eng::GameObject* actor);
    // The target takes the source's local position, layer and facing; a target drawn with motions shows the
    // pose of its new facing. The facing needs both to be field actors.
    static void TakeStanding(eng::GameObject& target, const eng::GameObject& source);

private:
    static OwnedCharacter& Require(std::int32_t instanceId);
    static void RefreshField();
};

}  // namespace game
