/*
 * Implements four script jumps that test who is owned or in the formation, who leads, how many
 * members there are, or which way the player's actor faces. Each handler runs its body inside
 * GuardScriptCommand under its own name and reads its operands before it touches party or field
 * state. The outcome is a call to FlowScriptCommands::JumpTo or no call at all, and the handler
 * returns 0 either way. Nothing here changes the party.
 */
#include "game/event/commands/PartyJumpCommands.h"

#include <algorithm>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/FormationEntry.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/FlowScriptCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The character numbers of every active owned character, or of the formation's characters.
std::vector<std::int32_t> MemberNumbers(bool everyOwned) {
    // The two scopes fill the same list of character numbers, so the caller can search it without
    // knowing which scope was asked for.
    const UserDataManager& data = UserDataManager::Instance();
    std::vector<std::int32_t> numbers;
    if (everyOwned) {
        for (const auto& character : data.GetCharacters(false))
            if (character != nullptr)
                numbers.push_back(character->GetCharacterId());
        return numbers;
    }
    // Walks the places by index because the lookup takes a place number. A place whose lookup
    // gives no character adds nothing, so the list can be shorter than the formation.
    const auto entries = data.GetPartyEntries();
    for (std::size_t slot = 0; slot < entries.size(); ++slot)
        if (const auto character = data.GetPartyCharacterAt(static_cast<std::int32_t>(slot)))
            numbers.push_back(character->GetCharacterId());
    return numbers;
}

}  // namespace

std::int32_t PartyJumpCommands::JumpIfMemberPresent(ScriptContext& context) {
    return GuardScriptCommand(context, "JumpIfMemberPresent", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const std::int32_t number = ops.Int(0);
        const std::int32_t sense = ops.Int(1);
        const std::int32_t target = ops.Int(3);
        const std::vector<std::int32_t> numbers = MemberNumbers(ops.Int(2) != 0);
        // Encoded like the sense operand, so one comparison covers both senses. With numbers {1,
        // 5}, looking for 5 gives missing 0: sense 0 jumps and sense 1 goes on. Looking for 7
        // gives missing 1, and the two outcomes swap.
        const std::int32_t missing =
            std::find(numbers.begin(), numbers.end(), number) == numbers.end() ? 1 : 0;
        if (missing == sense)
            FlowScriptCommands::JumpTo(context, target);
        return 0;
    });
}

std::int32_t PartyJumpCommands::JumpIfLeaderIs(ScriptContext& context) {
    return GuardScriptCommand(context, "JumpIfLeaderIs", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const std::int32_t number = ops.Int(0);
        const std::int32_t target = ops.Int(1);
        // A negative leader slot is read as place 0, the first place of the formation.
        const std::int32_t slot = std::max(FieldLocationState::Instance().location.leaderSlot, 0);
        const auto leader = UserDataManager::Instance().GetPartyCharacterAt(slot);
        if (leader == nullptr)
            throw eng::NullReferenceException("JumpIfLeaderIs: the leader's formation place is empty");
        if (leader->GetCharacterId() == number)
            FlowScriptCommands::JumpTo(context, target);
        return 0;
    });
}

std::int32_t PartyJumpCommands::JumpIfMemberCount(ScriptContext& context) {
    return GuardScriptCommand(context, "JumpIfMemberCount", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const bool everyOwned = ops.Int(0) != 0;
        const std::int32_t value = ops.Int(1);
        const std::string& op = ops.Text(0);
        const std::int32_t target = ops.Int(2);
        const UserDataManager& data = UserDataManager::Instance();
        std::int32_t count = 0;
        if (everyOwned) {
            count = static_cast<std::int32_t>(data.GetCharacters(false).size());
        } else {
            // Counts occupied places by the entry's own id, without looking up a character.
            // Entries with ids 101, 0 and 103 and a null entry give a count of 2.
            for (const auto& entry : data.GetPartyEntries())
                if (entry != nullptr && entry->GetCharacterId() != 0)
                    ++count;
        }
        // The count is the left operand and the script's value the right one. Only a result of
        // exactly 1 jumps; any other result goes on with the next instruction.
        if (FlowScriptCommands::EvaluateByName(count, value, op) == 1)
            FlowScriptCommands::JumpTo(context, target);
        return 0;
    });
}

std::int32_t PartyJumpCommands::JumpByFacing(ScriptContext& context) {
    return GuardScriptCommand(context, "JumpByFacing", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const std::int32_t up = ops.Int(0);
        const std::int32_t right = ops.Int(1);
        const std::int32_t down = ops.Int(2);
        const std::int32_t left = ops.Int(3);
        IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
        eng::GameObject* object = objects != nullptr ? objects->GetDefaultObject() : nullptr;
        const FieldActor* actor = object != nullptr ? object->GetComponent<FieldActor>() : nullptr;
        if (actor == nullptr)
            throw eng::NullReferenceException("JumpByFacing: there is no player's actor");
        const eng::Vector3 facing = actor->GetFacing();
        // Horizontal facing is tested first, so a diagonal counts as right or left: (0.5, 1) goes
        // to right. Up needs x to be 0 and y above 0. What remains, a negative y or a zero vector,
        // keeps the default, down.
        std::int32_t target = down;
        if (facing.x > 0.0f)
            target = right;
        else if (facing.x < 0.0f)
            target = left;
        else if (facing.y > 0.0f)
            target = up;
        // Unlike the other three commands this one jumps in every case, so a script must give a
        // valid target for all four directions.
        FlowScriptCommands::JumpTo(context, target);
        return 0;
    });
}

}  // namespace game
