/*
 * Carries out script commands that act on party members, fill and select formations, charge prices
 * and draw random values. A command takes its operands inside GuardScriptCommand, works out its
 * targets or its record, and hands the change to PartyScriptHelper, CharacterStatus, PartyRules or
 * the user data singletons. The member commands share ForEachTargetCharacter, which turns a
 * selector into instance ids and calls an action for each. The two price commands share
 * FindPricedEntry, so the price shown and the price charged come from the same record. Results go
 * to script or message variables, since the return value is 0 throughout.
 */
#include "game/event/commands/PartyFormationCommands.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "game/core/log/Log.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/RecordFilters.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// The priced entries: rows of the linked-effect table that no ability or item names (it is read by id
// elsewhere), int 2 the price key, int 3 the price.
using PricedEntryRecord = Table38Record;
constexpr std::int32_t kScriptFormationCount = 3;

// With no script provider there is no field to refresh: the call does nothing, and the change
// already made to the user data stands.
void ShowPartyOnField() {
    if (IEventScriptProvider* scripts = EventCommandSeams::Current().ScriptProvider())
        scripts->RefreshParty(true);
}

// The instance id of the active formation's entry n, skipping empty entries; none past the last.
std::optional<std::int32_t> PresentMemberAt(std::size_t n) {
    // Counts occupied places only. With places A, empty, B, n = 0 gives A, n = 1 gives B and n = 2
    // gives none. A formation entry's GetCharacterId holds the instance id, while the same call on
    // an OwnedCharacter gives the character's number; the two must not be mixed.
    std::size_t seen = 0;
    for (const auto& entry : UserDataManager::Instance().Formation()) {
        if (entry == nullptr || entry->GetCharacterId() == 0)
            continue;
        if (seen++ == n)
            return entry->GetCharacterId();
    }
    return std::nullopt;
}

// The formation of a script's number (1 to 3) in the user data's numbering.
std::int32_t ScriptFormationIndex(const char* command, std::int32_t number) {
    // Scripts count from 1 and the user data from 0: 1 becomes 0, 3 becomes 2, and 0 or 4 throws.
    // Error texts give the script's number, not the index.
    if (number <= 0 || number > kScriptFormationCount)
        throw ScriptException(
            fmt::format("{}: formation {} is not one of 1 to {}", command, number, kScriptFormationCount));
    return number - 1;
}

// The first priced entry with the key; ScriptException naming the key when none has it.
const PricedEntryRecord& FindPricedEntry(const char* command, std::int32_t key) {
    const auto* entries = RecordLookup::All<PricedEntryRecord>();
    // An absent table is treated like an absent key, so callers have one failure to expect. When
    // several rows share the key, the first one decides.
    const PricedEntryRecord* found =
        entries != nullptr ? entries->FindFirst(RecordFilters::IsRecordColumn2Equal(key)) : nullptr;
    if (found == nullptr)
        throw ScriptException(fmt::format("{}: no priced entry has the key {}", command, key));
    return *found;
}

// Runs a command of the large table with this context when the table holds it; false when it does not.
bool RunSharedIfPresent(ScriptContext& context, const char* name) {
    const EventScriptCommands::CommandTable* shared = EventScriptCommands::SharedTable();
    if (shared == nullptr)
        return false;
    const auto handler = shared->find(name);
    if (handler == shared->end())
        return false;
    // The handler works on the caller's own context and its return value is dropped. Whatever it
    // hands back has to come through the context's registers, as SetFormationMembers expects of
    // the member value command.
    handler->second(context);
    return true;
}

}  // namespace

void PartyFormationCommands::ForEachTargetCharacter(std::int32_t selector, const Action& action) {
    if (selector == 0) {
        // Read again at every step: an action may change the formation.
        for (std::size_t n = 0;; ++n) {
            // n counts the members present at this step, not formation places. The loop ends at
            // the first n with no member, so an empty formation runs no action and raises no
            // error.
            const std::optional<std::int32_t> member = PresentMemberAt(n);
            if (!member)
                return;
            action(*member);
        }
    }
    if (selector == -1) {
        // The ids are copied out before the first action runs, so an action that adds or removes
        // owned characters cannot disturb the loop over the user data's container.
        std::vector<std::int32_t> ids;
        for (const auto& character : UserDataManager::Instance().Characters())
            if (character != nullptr)
                ids.push_back(character->GetId());
        for (const std::int32_t id : ids)
            action(id);
        return;
    }
    // Any other selector is a character's number, which has to be turned into the instance id that
    // actions expect. Unlike an empty formation, a number without an owner is an error.
    const std::optional<std::int32_t> id = CharacterScriptHelper::FindInstanceId(selector);
    if (!id)
        throw ScriptException(fmt::format("No owned character has the number {}", selector));
    action(*id);
}

std::int32_t PartyFormationCommands::AddConditionToTargets(ScriptContext& context) {
    GuardScriptCommand(context, "AddConditionToTargets", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t condition = operands.Int(0);
        // Checked before any target is visited, so a refused condition leaves all of them
        // unchanged.
        if (condition == 0)
            throw ScriptException("AddConditionToTargets: condition 0 cannot be added");
        ForEachTargetCharacter(operands.Int(1), [condition](std::int32_t id) {
            PartyScriptHelper::AddCondition(id, condition);
        });
    });
    return 0;
}

std::int32_t PartyFormationCommands::RecoverHpOfTargets(ScriptContext& context) {
    GuardScriptCommand(context, "RecoverHpOfTargets", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t amount = operands.Int(0);
        // Int 1 has three outcomes: 0 leaves the down condition counting against the heal, 1
        // ignores it and lifts it afterwards, and another non-zero value ignores it without
        // lifting it. That is why liftDown compares with 1 instead of reusing this flag.
        const bool ignoreDown = operands.Int(1) != 0;
        const bool ignoreKind11 = operands.Int(2) != 0;
        const bool liftDown = operands.Int(1) == 1;
        ForEachTargetCharacter(operands.Int(4), [=](std::int32_t id) {
            // The check is passed as a callback for HealHp to consult. It captures the id and both
            // flags by value, so it depends on nothing in the enclosing loop.
            PartyScriptHelper::HealHp(id, amount, [id, ignoreDown, ignoreKind11] {
                return PartyScriptHelper::IsFreeOfConditions(id, ignoreDown, ignoreKind11);
            });
            if (liftDown) {
                PartyScriptHelper::RemoveCondition(id, kDownCondition, nullptr);
                // The heal let a downed character through: brought back up, it is down no more.
                PartyScriptHelper::LiftDownConditions(id);
            }
        });
    });
    ShowPartyOnField();
    return 0;
}

std::int32_t PartyFormationCommands::RecoverMpOfTargets(ScriptContext& context) {
    GuardScriptCommand(context, "RecoverMpOfTargets", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t amount = operands.Int(0);
        const bool ignoreDown = operands.Int(1) != 0;
        const bool ignoreKind11 = operands.Int(2) != 0;
        // Zero is what turns on the per-ability mode, the reverse of the two flags above, where
        // non-zero means yes.
        const bool perAbility = operands.Int(3) == 0;
        ForEachTargetCharacter(operands.Int(4), [=](std::int32_t id) {
            PartyScriptHelper::RestoreMp(id, amount, perAbility, [id, ignoreDown, ignoreKind11] {
                return PartyScriptHelper::IsFreeOfConditions(id, ignoreDown, ignoreKind11);
            });
        });
    });
    ShowPartyOnField();
    return 0;
}

std::int32_t PartyFormationCommands::RemoveConditionFromTargets(ScriptContext& context) {
    GuardScriptCommand(context, "RemoveConditionFromTargets", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t condition = operands.Int(0);
        ForEachTargetCharacter(operands.Int(1), [&context, condition](std::int32_t id) {
            PartyScriptHelper::RemoveCondition(id, condition, &context);
        });
    });
    return 0;
}

std::int32_t PartyFormationCommands::DamagePartyHp(ScriptContext& context) {
    GuardScriptCommand(context, "DamagePartyHp", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const double amount = operands.Float(0);
        const std::int32_t mode = operands.Int(1);
        // Declared outside the action, but the mode is the same for all members. A mode other than
        // 0, 1 or 2 therefore leaves it at 0.0, and DamageHp is called with 0 for everyone.
        double value = 0.0;
        ForEachTargetCharacter(0, [&](std::int32_t id) {
            // The formation gives only an instance id, so the owned character is looked up again
            // for its parameters. A missing character or missing parameters ends the command;
            // members visited earlier have already taken their damage.
            OwnedCharacter* character = nullptr;
            for (const auto& owned : UserDataManager::Instance().Characters())
                if (owned != nullptr && owned->GetId() == id) {
                    character = owned.get();
                    break;
                }
            if (character == nullptr)
                throw eng::NullReferenceException(fmt::format("no owned character has the id {}", id));
            const PartyMemberStatus* status = character->GetParameters();
            if (status == nullptr)
                throw eng::NullReferenceException(fmt::format("character {} has no parameters", id));
            // Modes 1 and 2 treat the amount as a percentage, worked out afresh for each member.
            // An amount of 25 in mode 1 with 130 maximum HP gives 32.5, and the cast below cuts
            // that to 32.
            if (mode == 0)
                value = amount;
            else if (mode == 1)
                value = amount * 0.01 * status->GetEffectiveValue(ParameterKind::MaxHp);
            else if (mode == 2)
                value = status->GetCurrentHp() * (amount * 0.01);
            CharacterStatus::DamageHp(id, static_cast<std::int32_t>(value), false);
        });
    });
    ShowPartyOnField();
    return 0;
}

std::int32_t PartyFormationCommands::PayPrice(ScriptContext& context) {
    // Only the operand is read under the guard. The key is then looked up before the money or the
    // variable is touched, so an unknown key changes neither.
    const std::int32_t key = GuardScriptCommand(
        context, "PayPrice", [&context] { return context.GetInstructionOperands().Int(0); });
    const std::int32_t price = FindPricedEntry("PayPrice", key).GetInt(3);
    ScriptVariables& variables = ScriptVariables::Instance();
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    // Having exactly the price is enough: with a price of 300, money 300 pays and money 299 does
    // not. A script learns the outcome from the variable, as both paths return 0.
    if (money < price) {
        variables.SetByName(kPaidVariableKind, kPaidVariableIndex, 0);
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Price: {} not paid (key {}): money {} is too little", price, key, money));
        return 0;
    }
    variables.SetByName(kPaidVariableKind, kPaidVariableIndex, 1);
    PartyRules::SpendMoney(price);
    // money still holds the amount from before the payment, so the line shows the old value beside
    // the one read again after SpendMoney.
    Log::Instance().Write(LogLevel::General, fmt::format("Price: {} paid (key {}), money {} -> {}", price,
                                                         key, money, UserDataManager::Instance().GetMoney()));
    return 0;
}

std::int32_t PartyFormationCommands::SetPriceMessageVariable(ScriptContext& context) {
    const std::int32_t key = GuardScriptCommand(
        context, "SetPriceMessageVariable", [&context] { return context.GetInstructionOperands().Int(0); });
    const std::int32_t price = FindPricedEntry("SetPriceMessageVariable", key).GetInt(3);
    MessageTable::Instance()->SetVariable(kPriceVariable, std::to_string(price));
    return 0;
}

std::int32_t PartyFormationCommands::SetRandomVariable(ScriptContext& context) {
    GuardScriptCommand(context, "SetRandomVariable", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        // Text and integer operands are numbered separately, so text 0 and int 0 are two different
        // operands.
        const std::string& name = operands.Text(0);
        const std::int32_t index = operands.Int(0);
        const std::int32_t maximum = operands.Int(1);
        const std::optional<ScriptVariableKind> kind = ScriptVariables::FindKind(name);
        if (!kind)
            throw ScriptException(fmt::format("SetRandomVariable: '{}' is not a script variable kind", name));
        // Range leaves out its upper bound, hence the + 1: a maximum of 6 asks for Range(1, 7) and
        // yields 1 to 6.
        ScriptVariables::Instance().Set(*kind, index, eng::Random::Range(1, maximum + 1));
    });
    return 0;
}

std::int32_t PartyFormationCommands::SelectFormation(ScriptContext& context) {
    // Both operands are read and the formation number checked before anything is switched, so a
    // bad instruction leaves the active formation as it was.
    const auto [formation, refresh] = GuardScriptCommand(context, "SelectFormation", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        return std::pair(ScriptFormationIndex("SelectFormation", operands.Int(0)), operands.Int(1) != 0);
    });
    // The id has to be set along with the load: the user data then names the same formation that
    // PartyFacade has loaded, and selector 0 depends on the active one.
    UserDataManager::Instance().SetActiveFormationId(formation);
    PartyFacade::Instance().LoadFormation(formation);
    if (refresh)
        ShowPartyOnField();
    return 0;
}

std::int32_t PartyFormationCommands::SetFormationMembers(ScriptContext& context) {
    GuardScriptCommand(context, "SetFormationMembers", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t formation = ScriptFormationIndex("SetFormationMembers", operands.Int(0));
        // All four numbers are read up front. A missing operand thus fails before any slot
        // changes, and the shared commands below, which run on this same context, cannot influence
        // them.
        std::array<std::int32_t, 4> keys{};
        for (std::size_t slot = 0; slot < keys.size(); ++slot)
            keys[slot] = operands.Int(slot + 1);
        // A number from 1 to 3 is valid for a script, yet the party may not have that formation;
        // this is tested before the shared command or any slot write.
        const auto& formations = UserDataManager::Instance().FormationsById();
        if (formations.find(formation) == formations.end())
            throw ScriptException(
                fmt::format("SetFormationMembers: the party has no formation {}", formation + 1));
        const EventScriptCommands::CommandTable* shared = EventScriptCommands::SharedTable();
        // Int register 0 is overwritten only when the command exists to read it; otherwise the
        // script keeps its value.
        if (shared != nullptr && shared->contains(kBeforeFormationCommand)) {
            context.SetInt(0, formation);
            RunSharedIfPresent(context, kBeforeFormationCommand);
        }
        for (std::size_t slot = 0; slot < keys.size(); ++slot) {
            const std::int32_t key = keys[slot];
            const auto index = static_cast<std::int32_t>(slot);
            if (key <= 0) {
                PartyFacade::Instance().ClearFormationEntry(formation, index);
                continue;
            }
            // Characters are matched by number, but the slot stores the instance id from GetId. A
            // number nobody has stops the command at this slot, with the earlier slots already
            // written.
            const OwnedCharacter* member = nullptr;
            for (const auto& character : UserDataManager::Instance().Characters())
                if (character != nullptr && character->GetCharacterId() == key) {
                    member = character.get();
                    break;
                }
            if (member == nullptr)
                throw ScriptException(
                    fmt::format("SetFormationMembers: no owned character has the number {}", key));
            // Without the member value command the slot gets 1, the value the grouping commands
            // treat as the front row.
            std::int32_t value = 1;
            if (shared != nullptr && shared->contains(kMemberValueCommand)) {
                context.SetInt(0, member->GetCharacterId());
                RunSharedIfPresent(context, kMemberValueCommand);
                // The same register carries the record id in and the slot value out, so the
                // command must overwrite it; otherwise the record id itself would be used as the
                // slot value.
                value = context.GetInt(0);
            }
            PartyFacade::Instance().SetFormationEntry(formation, index, member->GetId(), value);
        }
    });
    // Runs whichever formation was filled, whether or not it is the active one.
    ShowPartyOnField();
    return 0;
}

}  // namespace game
