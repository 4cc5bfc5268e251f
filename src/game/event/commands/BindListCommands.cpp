/*
 * Works out lists of ids from the formations, the party entries or the field's groups and leaves
 * them to be bound later. A command stores its list in State().PendingIdList and sets
 * ApplyBindList as the pending action; the scripts are placed only when that action runs. A
 * command that installs a list before then replaces the earlier one, and ClearBindList drops both
 * list and action. In actor lists 0 marks an empty place, a member is the negated character
 * number, and a group's proxy counts down from -1030.
 */
#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/EventHookHolder.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The shared integer holding the group the field last showed, and the proxy actor id of group 0 (group p's
// is one lower per group).
constexpr std::int32_t kShownGroupIndex = 4;
constexpr std::int32_t kFirstProxyId = -1030;
// The shared integer holding the number of groups of a split.
constexpr std::int32_t kGroupCountIndex = 5;
// The characters BindOtherMemberSlots leaves out, and the entries it pads to.
constexpr std::int32_t kLeftOutA = 2;
constexpr std::int32_t kLeftOutB = 7;
constexpr std::size_t kOtherSlotsAtLeast = 2;

// The character number of the joined character with the instance id; a key error naming it when none is.
std::int32_t JoinedNumberOf(std::int32_t instanceId) {
    // Two numberings meet here. On an owned character GetId is the instance id and GetCharacterId
    // the character number, while GetCharacterId on a formation or party entry yields the instance
    // id. Convert through this function before using an entry's id as a character number.
    for (const auto& character : UserDataManager::Instance().GetCharacters(false)) {
        if (character->GetId() == instanceId)
            return character->GetCharacterId();
    }
    throw eng::KeyNotFoundException(fmt::format("No joined character has the instance id {}", instanceId));
}

// The table's entry for the character number; a key error naming the number and the table.
std::int32_t SlotFor(const std::map<std::int32_t, std::int32_t>& table, std::int32_t number,
                     const char* name) {
    // A lookup with find keeps a missing number an error; it must not pass for slot 0, which the
    // lists use as an empty entry.
    const auto found = table.find(number);
    if (found == table.end())
        throw eng::KeyNotFoundException(fmt::format("{} has no entry for character {}", name, number));
    return found->second;
}

// The list becomes the ids, and the deferred action applies it.
void Install(std::vector<std::int32_t> ids) {
    EventCommands::State().PendingIdList = std::move(ids);
    EventHookHolder::Current().PendingAction = &EventCommands::ApplyBindList;
}

// The character number the field has selected; 0 without a field.
std::int32_t SelectedCharacterNumber() {
    IEventObjectProvider* field = EventCommandSeams::Current().ObjectProvider();
    return field != nullptr ? field->GetSelectedCharacterNumber() : 0;
}

}  // namespace

// --- the shared routines ----------------------------------------------------------------------------------

void EventCommands::ApplyBindList() {
    // The list is read when the action runs, not when it was set, so it has to stay in the shared
    // state untouched until then.
    EventCommandSeams::Current().PlaceObjectScripts(State().PendingIdList);
}

// Gives one id per place, in place order, and keeps empty or excluded places as 0 so that
// positions do not shift. For members 3, none, 5 the list is -3, 0, -5; with -3 excluded it is 0,
// 0, -5. An excluded value of 0 leaves out nobody.
std::int32_t EventCommands::BuildFormationBindList(std::int32_t formation, std::int32_t excluded) {
    std::vector<std::int32_t> ids;
    for (const auto& entry : PlacesOfFormation(formation)) {
        const std::int32_t instanceId = entry == nullptr ? 0 : entry->GetCharacterId();
        // An empty place must not reach JoinedNumberOf, which throws for an id that no joined
        // character has.
        const std::int32_t id = instanceId == 0 ? 0 : -JoinedNumberOf(instanceId);
        ids.push_back(id == excluded ? 0 : id);
    }
    Install(std::move(ids));
    return 0;
}

// Answers the actor id of the first filled place, or 0 for an empty formation. A filled place
// whose id belongs to no joined character raises the key error; the search does not move on to the
// next place.
std::int32_t EventCommands::GetFormationFirstActorId(std::int32_t formation) {
    for (const auto& entry : PlacesOfFormation(formation)) {
        if (entry != nullptr && entry->GetCharacterId() != 0)
            return -JoinedNumberOf(entry->GetCharacterId());
    }
    return 0;
}

// --- the commands -----------------------------------------------------------------------------------------

std::int32_t EventCommands::BindFormation1Members(ScriptContext& /*context*/) {
    return BuildFormationBindList(1, 0);
}

std::int32_t EventCommands::BindFormation2Members(ScriptContext& /*context*/) {
    return BuildFormationBindList(2, 0);
}

std::int32_t EventCommands::BindFormation1Others(ScriptContext& /*context*/) {
    // For an empty formation the first actor id is 0, which excludes nothing, and the list is all
    // zeros.
    return BuildFormationBindList(1, GetFormationFirstActorId(1));
}

std::int32_t EventCommands::BindFormation2Others(ScriptContext& /*context*/) {
    return BuildFormationBindList(2, GetFormationFirstActorId(2));
}

std::int32_t EventCommands::BindFormation1First(ScriptContext& /*context*/) {
    Install({GetFormationFirstActorId(1)});
    return 0;
}

std::int32_t EventCommands::BindFormation2First(ScriptContext& /*context*/) {
    Install({GetFormationFirstActorId(2)});
    return 0;
}

std::int32_t EventCommands::BindBothFormationFirsts(ScriptContext& /*context*/) {
    // Formation 1 comes first and an empty formation still contributes a 0, so the list keeps two
    // entries and each position keeps its meaning.
    Install({GetFormationFirstActorId(1), GetFormationFirstActorId(2)});
    return 0;
}

std::int32_t EventCommands::BindFormation1FirstSlot(ScriptContext& /*context*/) {
    // The actor id is the negated character number, so it is negated back for the table: -3 looks
    // up 3. An empty formation looks up 0, which is a key error unless the table has an entry for
    // it.
    const std::int32_t first = GetFormationFirstActorId(1);
    Install({SlotFor(SlotByNumberA(), -first, "SlotByNumberA")});
    return 0;
}

std::int32_t EventCommands::BindFormation2FirstSlot(ScriptContext& /*context*/) {
    const std::int32_t first = GetFormationFirstActorId(2);
    Install({SlotFor(SlotByNumberA(), -first, "SlotByNumberA")});
    return 0;
}

std::int32_t EventCommands::BindOtherMemberSlots(ScriptContext& /*context*/) {
    // The party entries carry instance ids, so the two left-out characters are resolved to ids
    // before comparing. Doing it ahead of the loop means a failure leaves the pending list as it
    // was.
    const std::int32_t a = ResolveIdOrThrow(kLeftOutA);
    const std::int32_t c = ResolveIdOrThrow(kLeftOutB);
    std::vector<std::int32_t> ids;
    for (const auto& entry : UserDataManager::Instance().GetPartyEntries()) {
        const std::int32_t id = entry->GetCharacterId();
        // Skipped entries leave no 0 behind, so unlike in the formation lists a position here says
        // nothing about the place in the party.
        if (id == 0 || id == a || id == c)
            continue;
        ids.push_back(SlotFor(SlotByNumberB(), JoinedNumberOf(id), "SlotByNumberB"));
    }
    // One slot found becomes that slot and a 0, none becomes two zeros; two or more are left as
    // they are.
    while (ids.size() < kOtherSlotsAtLeast)
        ids.push_back(0);
    Install(std::move(ids));
    return 0;
}

std::int32_t EventCommands::BindActiveFormationProxy(ScriptContext& /*context*/) {
    const std::int32_t active = UserDataManager::Instance().GetActiveFormationId();
    // Active formation 1 gives the proxy -1031. If the field already shows that group, nothing is
    // installed, and a list pending from an earlier command stays in force.
    if (ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kShownGroupIndex) != active)
        Install({kFirstProxyId - active});
    return 0;
}

std::int32_t EventCommands::BindSelectedCharacterParty(ScriptContext& /*context*/) {
    const std::int32_t count = ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kGroupCountIndex);
    const std::int32_t number = SelectedCharacterNumber();
    // Local 0 is set before the search, so the script can read the selected number even when no
    // group matches.
    ScriptVariables::Instance().Set(ScriptVariableKind::VLocal, 0, number);
    const auto& leaders = FieldLocationState::Instance().location.setLeaderSlots;
    // Groups count from 0 and double as formation ids here. A count of zero or less skips the loop
    // and leaves the pending list alone.
    for (std::int32_t group = 0; group < count; ++group) {
        if (group >= static_cast<std::int32_t>(leaders.size()))
            throw eng::IndexOutOfRangeException(
                fmt::format("The field location keeps no leader slot for party group {}", group));
        // The location keeps a place index per group, not a character, so the leader has to be
        // looked up in the group's formation.
        const std::int32_t slot = leaders[static_cast<std::size_t>(group)];
        const FormationPlaces places = PlacesOfFormation(group);
        if (slot < 0 || slot >= static_cast<std::int32_t>(places.size()))
            throw eng::IndexOutOfRangeException(
                fmt::format("Formation {} has no place {} for its leader", group, slot));
        const auto& entry = places[static_cast<std::size_t>(slot)];
        // An empty leader place passes the group over, whereas a place index outside the formation
        // is an error.
        if (entry == nullptr || entry->GetCharacterId() == 0)
            continue;
        const OwnedCharacter* leader = CharacterLookup::Find(entry->GetCharacterId());
        // A match does not end the loop: the remaining groups are still checked, and a later match
        // would replace this one. A leader that is not found is passed over without the key error
        // JoinedNumberOf would raise.
        if (leader != nullptr && leader->GetCharacterId() == number) {
            State().PendingIdList = {kFirstProxyId - group};
            EventHookHolder::Current().PendingAction = &EventCommands::ApplyBindList;
        }
    }
    return 0;
}

std::int32_t EventCommands::ClearBindList(ScriptContext& /*context*/) {
    // Both have to go: with the action left in place, ApplyBindList would still run and place an
    // empty list.
    EventHookHolder::Current().PendingAction = nullptr;
    State().PendingIdList.clear();
    return 0;
}

// The strings are the keys the commands are registered under, so changing one changes the name a
// command is found by, while the function behind it can be renamed freely.
void EventCommands::RegisterBindListCommands(CommandTable& table) {
    Register(table, "BindFormation1Members", &BindFormation1Members);
    Register(table, "BindFormation2Members", &BindFormation2Members);
    Register(table, "BindFormation1Others", &BindFormation1Others);
    Register(table, "BindFormation2Others", &BindFormation2Others);
    Register(table, "BindFormation1First", &BindFormation1First);
    Register(table, "BindFormation2First", &BindFormation2First);
    Register(table, "BindBothFormationFirsts", &BindBothFormationFirsts);
    Register(table, "BindFormation1FirstSlot", &BindFormation1FirstSlot);
    Register(table, "BindFormation2FirstSlot", &BindFormation2FirstSlot);
    Register(table, "BindOtherMemberSlots", &BindOtherMemberSlots);
    Register(table, "BindActiveFormationProxy", &BindActiveFormationProxy);
    Register(table, "BindSelectedCharacterParty", &BindSelectedCharacterParty);
    Register(table, "ClearBindList", &ClearBindList);
}

}  // namespace game
