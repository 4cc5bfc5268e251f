/*
 * Moves characters into and out of the party for event scripts, and keeps their level, equipment
 * records and remembered row in step. The commands are thin wrappers that pick a character number
 * and flags for JoinMember, LeaveMember or RemoveFromParty, and the registration at the end binds
 * them to their script names. Two identifiers run side by side: scripts use the character number,
 * while formation entries and CharacterLookup use the instance id, and ResolveIdOrThrow turns the
 * first into the second. Leaving stores the member's row as a bit in a shared script integer, and
 * a later join without a fixed place reads it back.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine//core/Errors.h"
#include "game/core/log/Log.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/LevelCurve.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/ProgressionRules.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The highest level a catch-up reaches, and the numbers whose levels make the party's average.
constexpr std::int32_t kLevelCap = 99;
constexpr std::int32_t kLastAveragedNumber = 14;
// The shared integer a script clears to have JoinMember12 return and re-equip the character's pieces.
constexpr std::int32_t kMember12EquipVariable = 8;

// One integer holds the rows of all characters in CharacterBitByNumber: a set bit means row 2, a
// clear bit row 1.
std::int32_t RememberedRows() {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, EventCommands::kRememberedRowIndex);
}

// Finds the character whether or not it is active, so one that is owned but not joined is found
// too. The first match wins. The pointer is borrowed from the user data's list and must not be
// kept across calls that may change that list.
OwnedCharacter* FirstOwned(std::int32_t number) {
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character != nullptr && character->GetCharacterId() == number)
            return character.get();
    }
    return nullptr;
}

// Joined means active, not placed: a member in reserve, with no place in the formation, counts as
// joined.
bool IsJoined(std::int32_t number) {
    const auto& characters = UserDataManager::Instance().Characters();
    return std::any_of(characters.begin(), characters.end(), [number](const auto& character) {
        return character != nullptr && character->IsActive() && character->GetCharacterId() == number;
    });
}

// One general line for a character who has just joined: who, where, in which row and at which level.
void LogJoin(std::int32_t number) {
    const OwnedCharacter* joined = FirstOwned(number);
    if (joined == nullptr)
        return;
    // The place is checked against the formation's size and for a null entry before it is used as
    // an index. If any check fails, the line reports the character as in reserve.
    const std::optional<std::int32_t> place = CharacterScriptHelper::FindPlace(joined->GetId());
    const auto& formation = UserDataManager::Instance().Formation();
    const bool placed = place && *place >= 0 && static_cast<std::size_t>(*place) < formation.size() &&
                        formation[static_cast<std::size_t>(*place)] != nullptr;
    Log::Instance().Write(
        LogLevel::General,
        placed
            ? fmt::format("Party: {} (character {}) joins at place {}, row {}, level {}", joined->GetName(),
                          number, *place, formation[static_cast<std::size_t>(*place)]->GetPlacement(),
                          EventCommands::LevelOf(joined->GetId()))
            : fmt::format("Party: {} (character {}) joins, in reserve, level {}", joined->GetName(), number,
                          EventCommands::LevelOf(joined->GetId())));
}

// The experience of the level (the level table's row whose id is the level, its int 4) written through
// the capped setter, then the growth rules bring level and parameters in line; the store takes the result.
void SetLevelThroughGrowth(const OwnedCharacter& stored, std::int32_t level, const CharacterRecord* relink) {
    // Without a table row there is no experience value to set, so the character is left untouched
    // and only a warning is written.
    const LevelRecord* row = RecordLookup::Find<LevelRecord>(level);
    if (row == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General, fmt::format("The level table has no row {}; character {} keeps its level",
                                           level, stored.GetId()));
        return;
    }
    // All changes are made on a copy. The stored character keeps its old state until
    // StoreCharacter takes the finished result.
    OwnedCharacter copy(stored);
    copy.SetBonus(row->GetInt04());
    if (relink != nullptr) {
        copy.SetCharacterRecord(relink, true);
        // Set up again from its record, the character stands at the level its experience gives, as a new
        // one does: the growth rules then only add the levels above it (no growth row is ever asked for the
        // starting level, which the table has none of).
        if (PartyMemberStatus* status = copy.GetParameters())
            status->SetPermanentBonus(ParameterKind::Level,
                                      GameRules::ResolveValue(copy.GetGrowthValueA(), copy.GetCappedValue(),
                                                              LevelCurve::kMainCurve));
    }
    // What LevelUp returns is what gets stored, so the copy must have its experience, and its
    // record where one is given, set before this call.
    OwnedCharacter& grown = ProgressionRules::LevelUp(copy, ProgressionRules::ClockSeed());
    CharacterRoster::StoreCharacter(grown);
}

// Hands the pieces back first and reapplies them second, so the reapply finds them in the item
// list again.
void ReturnAndReapply(std::int32_t number) {
    PartyScriptHelper::ReturnMemberRecords(number);
    PartyScriptHelper::ReapplyMemberRecords(number);
}

}  // namespace

// --- the shared routines ----------------------------------------------------------------------------------

std::int32_t EventCommands::ResolveIdOrThrow(std::int32_t number) {
    // Throws instead of returning an empty value, so callers can use the id directly, and a script
    // naming a character nobody owns stops at that command.
    if (const std::optional<std::int32_t> id = CharacterScriptHelper::FindInstanceId(number))
        return *id;
    throw ScriptException(fmt::format("No owned character has the number {}", number));
}

// The counterpart of ResolveIdOrThrow for the cached characters: a number can be found in one and
// be absent from the other.
std::int32_t EventCommands::ResolveSnapshotIdOrThrow(std::int32_t number) {
    if (const std::optional<std::int32_t> id = CharacterScriptHelper::FindCachedInstanceId(number))
        return *id;
    throw ScriptException(fmt::format("No character of the snapshot has the number {}", number));
}

// Sets the HP to an amount, where 0 stands for full. With a maximum of 320, an amount of 500 gives
// 320, 100 gives 100 and 0 gives 320.
void EventCommands::SetMemberHp(std::int32_t instanceId, std::int32_t amount) {
    OwnedCharacter* character = CharacterLookup::Find(instanceId);
    if (character == nullptr || character->GetParameters() == nullptr)
        throw eng::NullReferenceException(
            fmt::format("No owned character has the instance id {}", instanceId));
    PartyMemberStatus& status = *character->GetParameters();
    const std::int32_t maximum = status.GetMaxHp();
    status.SetCurrentHp(amount == 0 ? maximum : std::min(amount, maximum));
    // Has to follow the HP change, because the low HP condition is brought in line with the value
    // just written.
    BattleUtility::UpdateLowHpCondition(status);
}

// Takes a character number, while the two routines it calls want the instance id. The 0 handed to
// SetMemberHp asks for full HP.
void EventCommands::RecoverMember(std::int32_t number) {
    const std::int32_t id = ResolveIdOrThrow(number);
    SetMemberHp(id, 0);
    PartyScriptHelper::RestoreMp(id, 0, false);
}

// Returns 0 instead of throwing when the id is unknown or the character has no parameters. Callers
// that compare levels therefore see such a character as below level 1.
std::int32_t EventCommands::LevelOf(std::int32_t instanceId) {
    const OwnedCharacter* character = CharacterLookup::Find(instanceId);
    return character == nullptr || character->GetParameters() == nullptr
               ? 0
               : character->GetParameters()->GetLevel();
}

// A number outside the bit table gets row 1 without any check that it is owned; a number inside it
// must be owned or this throws. If the character's bit is 4, a stored value of 6 gives row 2 (6 &
// 4 = 4) and a stored value of 3 gives row 1.
std::int32_t EventCommands::GetRememberedRow(std::int32_t number) {
    const auto& bits = CharacterBitByNumber();
    const auto bit = bits.find(number);
    if (bit == bits.end())
        return 1;
    ResolveIdOrThrow(number);
    return (RememberedRows() & bit->second) != 0 ? 2 : 1;
}

// Row 1 clears the character's bit and row 2 sets it. Any other row, such as the -1
// RememberMemberRow passes when it found no place, writes the old value back.
void EventCommands::SetRememberedRow(std::int32_t number, std::int32_t row) {
    const auto& bits = CharacterBitByNumber();
    const auto bit = bits.find(number);
    if (bit == bits.end())
        return;
    std::int32_t rows = RememberedRows();
    if (row == 1) {
        // Keeps only the other characters' bits: anything outside the table goes too.
        std::int32_t others = 0;
        // Builds the mask of all other characters. With bits 1, 2 and 4 in the table and the
        // second one to clear, others becomes 5, and a stored 7 turns into 5.
        for (const auto& [key, value] : bits) {
            if (key != number)
                others |= value;
        }
        rows &= others;
    } else if (row == 2) {
        rows |= bit->second;
    }
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, kRememberedRowIndex, rows);
}

// Looks the member up in formation 0 and then in formation 1, and remembers the row of the first
// place found. It must run while the member still stands at its place, since the row is read from
// the formation entry.
void EventCommands::RememberMemberRow(std::int32_t number) {
    if (!CharacterBitByNumber().contains(number))
        return;
    const std::int32_t id = ResolveIdOrThrow(number);
    const std::int32_t places = ConfigManager::GetPartyLimit();
    auto& formations = UserDataManager::Instance().FormationsById();
    std::int32_t row = -1;
    for (const std::int32_t formationId : {0, 1}) {
        const auto formation = formations.find(formationId);
        if (formation == formations.end())
            continue;
        const auto& entries = formation->second;
        // The party limit is raised to at least 0 before the cast, because a negative value would
        // become a huge unsigned count. The smaller of limit and size then keeps the index inside
        // the entries.
        const std::size_t count = std::min(entries.size(), static_cast<std::size_t>(std::max(places, 0)));
        for (std::size_t place = 0; place < count && row == -1; ++place) {
            if (entries[place] != nullptr && entries[place]->GetCharacterId() == id)
                row = entries[place]->GetPlacement();
        }
        if (row != -1)
            break;
    }
    SetRememberedRow(number, row);
}

// Lifts a character to the average level of the other active members and never lowers it. With
// others at 10, 12 and 15 the sum is 37 and the target 12. A bonus of -2 makes it 10, and a bonus
// of 90 would make 102, which is cut to 99.
void EventCommands::RaiseToPartyAverageLevel(std::int32_t number, bool addBonus) {
    std::int64_t sum = 0;
    std::int32_t count = 0;
    for (const auto& character : UserDataManager::Instance().Characters()) {
        // The character itself is left out, so its own low level does not pull the average down.
        // Reserve members count, as only the active flag is tested; numbers above 14 do not.
        if (character == nullptr || !character->IsActive() || character->GetCharacterId() == number ||
            character->GetCharacterId() > kLastAveragedNumber)
            continue;
        sum += LevelOf(character->GetId());
        ++count;
    }
    // With nobody to average, the target starts at level 1, which also avoids a division by zero.
    // The division drops the fraction.
    std::int64_t target = count == 0 ? 1 : sum / count;
    // A number past the bonus table (a guest numbered above 32) joins without a bonus.
    const auto& bonuses = Data().LevelBonusTable;
    if (addBonus && number >= 1 && number <= static_cast<std::int32_t>(bonuses.size()))
        target = std::max<std::int64_t>(target + bonuses[static_cast<std::size_t>(number - 1)], 1);
    target = std::min<std::int64_t>(target, kLevelCap);
    const OwnedCharacter* character = FirstOwned(number);
    // Leaves a character alone that is already at or above the target, or that is not owned at
    // all.
    if (character == nullptr || LevelOf(character->GetId()) >= target)
        return;
    // Passing no record keeps the character's present one: this is a plain level raise, not a
    // reset.
    SetLevelThroughGrowth(*character, static_cast<std::int32_t>(target), nullptr);
}

// Without a script provider there is no field to refresh, and the change to the party data simply
// stands.
void EventCommands::NotifyPartyChanged() {
    if (IEventScriptProvider* field = EventCommandSeams::Current().ScriptProvider())
        field->RefreshParty(true);
}

// The common join path. The order matters: take note of the old state, make the character owned,
// place it, settle equipment and level, heal, log, and tell the field last, so that each step sees
// the results of the ones before it.
void EventCommands::JoinMember(std::int32_t number, std::int32_t slot, std::int32_t row, bool notify,
                               bool recover, bool reequipVeteran) {
    // Ownership, level and joined state are read before EnsureCharacter and JoinParty, which may
    // change them. Afterwards there would be no telling a newcomer from a returning member. The
    // pointer is not used again after these lines.
    const OwnedCharacter* owned = FirstOwned(number);
    const bool wasOwned = owned != nullptr;
    // Fresh covers a character not owned until now and one owned but still at level 1. Otherwise
    // it is a veteran, who gets no level bonus.
    const bool fresh = !wasOwned || LevelOf(owned->GetId()) == 1;
    const bool wasJoined = IsJoined(number);
    CharacterScriptHelper::EnsureCharacter(number);
    // A slot of -1 asks for automatic placement, and the row argument is then replaced. With a
    // fixed slot, the caller's row is used and the remembered one is not consulted.
    if (slot == -1) {
        // The first free place of the active formation, with the row the character had when it left.
        row = 1;
        const auto& formation = UserDataManager::Instance().Formation();
        for (std::size_t place = 0; place < formation.size(); ++place) {
            // A free place is an existing entry with character id 0; a null entry is passed over.
            // If no place is free, slot stays -1 and row 1, and JoinParty is still called with
            // them.
            if (formation[place] != nullptr && formation[place]->GetCharacterId() == 0) {
                slot = static_cast<std::int32_t>(place);
                row = GetRememberedRow(number);
                break;
            }
        }
    }
    CharacterScriptHelper::JoinParty(number, slot, row);
    // The hand-back returns what was withdrawn from the item list when the character was made owned or left
    // with its equipment; a member joined all along has its equipment in the list already, and handing it
    // back again would make a second copy of each piece it wears.
    if (wasOwned && fresh && !wasJoined)
        ReturnAndReapply(number);
    // Only a character that was not joined before catches up in level, so repeating a join does
    // not raise the member again. The veteran's hand-back needs !fresh and the one above needs
    // fresh, so at most one of them runs.
    if (!wasJoined) {
        RaiseToPartyAverageLevel(number, fresh);
        if (reequipVeteran && !fresh)
            ReturnAndReapply(number);
    }
    // Healing comes after the level change, so that full HP means the maximum of the new level.
    if (recover) {
        RecoverMember(number);
        PartyScriptHelper::RemoveCondition(ResolveIdOrThrow(number), 0, nullptr);
    }
    // Logged after the catch-up, so the line shows the level the character ends up with.
    if (!wasJoined)
        LogJoin(number);
    if (notify)
        NotifyPartyChanged();
}

// The common leave path. Leaving without equipment refreshes the member's records before the
// leave; leaving with it takes the records away after the leave.
void EventCommands::LeaveMember(std::int32_t number, bool withEquipment) {
    if (!withEquipment)
        PartyScriptHelper::RefreshMemberRecords(number);
    // Must come before LeaveParty, as the row is looked up in the formation. For a number in the
    // bit table it also throws when the character is not owned, before the leave has changed the
    // party.
    RememberMemberRow(number);
    CharacterScriptHelper::LeaveParty(number);
    if (withEquipment)
        PartyScriptHelper::TakeMemberRecords(number);
    // The character must be owned; the save value a leave clears has no field of its own yet.
    ResolveIdOrThrow(number);
    NotifyPartyChanged();
}

// Takes the member out of its place only. It calls neither LeaveParty nor any equipment routine,
// so this is a move to reserve and not a leave. A member who has no place still has its row passed
// through RememberMemberRow, which then leaves the stored bits as they are.
std::int32_t EventCommands::RemoveFromParty(std::int32_t number) {
    const std::int32_t id = ResolveIdOrThrow(number);
    RememberMemberRow(number);
    if (const std::optional<std::int32_t> place = CharacterScriptHelper::FindPlace(id))
        PartyFacade::Instance().ClearActiveEntry(*place);
    NotifyPartyChanged();
    return 0;
}

// Makes a character owned without joining it. One already owned is left entirely alone, so calling
// this twice does not take the equipment records a second time.
void EventCommands::EnsureCharacterOwned(std::int32_t number) {
    if (CharacterScriptHelper::FindInstanceId(number))
        return;
    CharacterScriptHelper::EnsureCharacter(number);
    CharacterScriptHelper::SetPartyFlag(ResolveIdOrThrow(number), false);
    // The records withdrawn here are what JoinMember hands back later: the character is then
    // owned, not joined and, while still at level 1, fresh.
    PartyScriptHelper::TakeMemberRecords(number);
}

// --- the commands -----------------------------------------------------------------------------------------

template <std::int32_t N>
std::int32_t EventCommands::JoinMemberCommand(ScriptContext& /*context*/) {
    // Automatic placement, with the field told about the change, but no healing and no hand-back
    // for veterans.
    JoinMember(N, -1, 1, true, false, false);
    return 0;
}

template <std::int32_t N>
std::int32_t EventCommands::JoinVeteranCommand(ScriptContext& /*context*/) {
    // Differs from the plain join only in the last flag: a character returning above level 1 also
    // has its equipment returned and reapplied.
    JoinMember(N, -1, 1, true, false, true);
    return 0;
}

// Throws when character 12 is not owned yet, whereas the numbered joins leave it to JoinMember to
// create the character.
std::int32_t EventCommands::JoinMember12(ScriptContext& /*context*/) {
    constexpr std::int32_t kNumber = 12;
    // Joined before the join routine runs, so the routine makes no level catch-up.
    CharacterScriptHelper::SetPartyFlag(ResolveIdOrThrow(kNumber), true);
    // The hand-back has to be done here. The party flag is already set, so JoinMember sees a
    // joined member and skips both of its own hand-backs. A non-zero variable leaves the equipment
    // as it is.
    if (ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kMember12EquipVariable) == 0)
        ReturnAndReapply(kNumber);
    JoinMember(kNumber, -1, 1, true, true, false);
    return 0;
}

template <std::int32_t N>
std::int32_t EventCommands::JoinResetMemberCommand(ScriptContext& /*context*/) {
    // The character starts over: level 1 and set up again from its record, then joins healed.
    if (const OwnedCharacter* character = FirstOwned(N)) {
        // The character number doubles as the id of the character's record. A missing record
        // throws before anything is changed.
        const CharacterRecord* record = RecordLookup::Find<CharacterRecord>(N);
        if (record == nullptr)
            throw ScriptException(fmt::format("No character record has the id {}", N));
        // Level 1 need not be the final level: if the character was not joined, the join below
        // treats it as fresh, hands back its equipment and raises it to the party's average with
        // the bonus. A character not owned at all skips the reset and is created by the join.
        SetLevelThroughGrowth(*character, 1, record);
    }
    JoinMember(N, -1, 1, true, true, false);
    return 0;
}

template <std::int32_t N>
std::int32_t EventCommands::LeaveMemberCommand(ScriptContext& /*context*/) {
    LeaveMember(N, false);
    return 0;
}

std::int32_t EventCommands::LeaveMember12(ScriptContext& /*context*/) {
    constexpr std::int32_t kNumber = 12;
    // If character 12 is not active, its equipment is returned and reapplied first, so the leave
    // routine's refresh runs on the reapplied records.
    if (!IsJoined(kNumber))
        ReturnAndReapply(kNumber);
    LeaveMember(kNumber, false);
    return 0;
}

template <std::int32_t N>
std::int32_t EventCommands::LeaveWithEquipmentCommand(ScriptContext& /*context*/) {
    LeaveMember(N, true);
    return 0;
}

template <std::int32_t N>
std::int32_t EventCommands::MoveToReserveCommand(ScriptContext& /*context*/) {
    return RemoveFromParty(N);
}

// Writes the member's own id back into the place it already holds, with row 2. A member without a
// place is left alone, and the remembered row bit does not change.
std::int32_t EventCommands::SetMember15BackRow(ScriptContext& /*context*/) {
    constexpr std::int32_t kNumber = 15;
    const std::int32_t id = ResolveIdOrThrow(kNumber);
    if (const std::optional<std::int32_t> place = CharacterScriptHelper::FindPlace(id))
        PartyFacade::Instance().SetActiveEntry(*place, id, 2);
    return 0;
}

// --- registration
// -------------------------------------------------------------------------------------------

namespace {

// Registers `Handler<N>` under the prefix and each number in two digits ("JoinMember07").
template <template <std::int32_t> class Handler, std::int32_t... N>
void AddNumbered(EventCommands::CommandTable& table, std::string_view prefix,
                 std::integer_sequence<std::int32_t, N...>) {
    (EventCommands::Register(table, fmt::format("{}{:02}", prefix, N), &Handler<N>::Run), ...);
}

// AddNumbered takes a class template as its parameter, and C++ does not allow a function template
// there. Each command template is therefore wrapped in a small struct whose Run forwards to it.
template <std::int32_t N>
struct Join {
    static std::int32_t Run(ScriptContext& c) { return EventCommands::JoinMemberCommand<N>(c); }
};
template <std::int32_t N>
struct JoinVeteran {
    static std::int32_t Run(ScriptContext& c) { return EventCommands::JoinVeteranCommand<N>(c); }
};
template <std::int32_t N>
struct JoinReset {
    static std::int32_t Run(ScriptContext& c) { return EventCommands::JoinResetMemberCommand<N>(c); }
};
template <std::int32_t N>
struct Leave {
    static std::int32_t Run(ScriptContext& c) { return EventCommands::LeaveMemberCommand<N>(c); }
};
template <std::int32_t N>
struct LeaveWithEquipment {
    static std::int32_t Run(ScriptContext& c) { return EventCommands::LeaveWithEquipmentCommand<N>(c); }
};
template <std::int32_t N>
struct Reserve {
    static std::int32_t Run(ScriptContext& c) { return EventCommands::MoveToReserveCommand<N>(c); }
};

// Lets a registration line write out the exact numbers, gaps included, where
// std::make_integer_sequence would only give an unbroken run from 0.
template <std::int32_t... N>
using Numbers = std::integer_sequence<std::int32_t, N...>;

}  // namespace

// Several handlers share the prefixes "JoinMember" and "LeaveMember", and the number decides which
// one runs: JoinMember07 is a plain join, JoinMember11 a veteran's and JoinMember17 a reset. The
// lists under one prefix share no number, and a new number must keep it so, or two handlers would
// claim one name.
void EventCommands::RegisterPartyMembershipCommands(CommandTable& table) {
    AddNumbered<Join>(table, "JoinMember", Numbers<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 30>{});
    AddNumbered<JoinVeteran>(table, "JoinMember", Numbers<11, 29, 33>{});
    Register(table, "JoinMember12", &JoinMember12);
    AddNumbered<JoinReset>(table, "JoinMember", Numbers<17, 18>{});
    AddNumbered<Leave>(table, "LeaveMember", Numbers<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14>{});
    Register(table, "LeaveMember12", &LeaveMember12);
    AddNumbered<LeaveWithEquipment>(table, "LeaveMember", Numbers<15, 16, 17, 18, 29, 30, 31, 32, 33, 34>{});
    AddNumbered<Reserve>(table, "MoveToReserve",
                         Numbers<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15>{});
    Register(table, "SetMember15BackRow", &SetMember15BackRow);
}

}  // namespace game
