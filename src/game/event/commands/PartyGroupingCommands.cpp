/*
 * Spreads characters over formations 0 to 2 and brings them back, either along a fixed grid or
 * through the character picker. FormGridParties and DisbandGridParties walk the same
 * BuildSlotGrid, so one undoes the places the other filled. The picker commands go through
 * OpenPartySelect, which is called again frame after frame and answers 1 until the picker has
 * closed. Rows survive the picker as a bit mask in a script variable: they must be remembered
 * before it starts and are restored after it closes.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/master/FormationEntry.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/facades/CharacterPickerFacade.h"

namespace game {

namespace {

using GroupingPlaces = EventCommands::FormationPlaces;

// The number of the owned character (in the party or not) with the instance id; none for a free place.
std::optional<std::int32_t> GroupingNumberOf(std::int32_t instanceId) {
    // Instance id 0 marks a free place. It gives the same empty result as an id no owned character
    // has, so callers need one check for both.
    if (instanceId == 0)
        return std::nullopt;
    const OwnedCharacter* character = CharacterLookup::Find(instanceId);
    if (character == nullptr)
        return std::nullopt;
    return character->GetCharacterId();
}

std::int32_t GroupingRows() {
    // One bit for each character number in CharacterBitByNumber; a set bit means the back row,
    // placement 2.
    return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, EventCommands::kRememberedRowIndex);
}

// The place of a formation, checked: a place the list lacks is an index error naming it.
const FormationEntry& GroupingPlace(const GroupingPlaces& places, std::size_t index, std::int32_t formation) {
    // A null entry counts as a missing place, just like an index past the end, so callers can use
    // the returned reference without a check of their own.
    if (index >= places.size() || places[index] == nullptr)
        throw eng::IndexOutOfRangeException(
            fmt::format("Formation {} has no place {} (it holds {})", formation, index, places.size()));
    return *places[index];
}

// The two characters ChoosePartyWithMembers07And02 keeps in group 0, and the guest who leads formation 1.
constexpr std::int32_t kFixedFirst = 7;
constexpr std::int32_t kFixedSecond = 2;
constexpr std::int32_t kGridGuest = 11;

}  // namespace

// --- the shared routines ----------------------------------------------------------------------------------

EventCommands::FormationPlaces EventCommands::PlacesOfFormation(std::int32_t formation) {
    // Keys are the user data's 0 to 2. Testing here gives an error that names the formation.
    const auto& formations = UserDataManager::Instance().FormationsById();
    if (!formations.contains(formation))
        throw eng::KeyNotFoundException(fmt::format("The party has no formation {}", formation));
    return UserDataManager::Instance().GetPartyEntriesOf(formation);
}

void EventCommands::BuildSlotGrid(const GridCallback& callback) {
    // With a party limit of 4, indexes 0 to 2 get (0, 1) to (0, 3), indexes 3 to 6 get (1, 0) to
    // (1, 3), and indexes 7 to 10 get (2, 0) to (2, 3). Index 11 would get (2, 4).
    std::int32_t group = 0;
    std::int32_t place = 1;  // place 0 of formation 0 is never given out
    const std::int32_t places = ConfigManager::GetPartyLimit();
    for (std::size_t index = 0; index < GridMemberNumbers.size(); ++index) {
        callback(group, place, index);
        ++place;
        // The last group keeps counting: entries past its places get numbers past its end.
        if (place == places && group != 2) {
            ++group;
            place = 0;
        }
    }
}

// Updates the mask from one formation: members in front lose their bit, members behind gain it,
// and characters who are not in this formation keep theirs. Calls for several formations can
// therefore follow one another without undoing each other's result.
void EventCommands::RememberRowsOfFormation(const FormationPlaces& places, std::int32_t formation) {
    const auto& table = CharacterBitByNumber();
    std::vector<std::int32_t> front;
    std::vector<std::int32_t> back;
    const std::int32_t count = ConfigManager::GetPartyLimit();
    for (std::int32_t c = 0; c < count; ++c) {
        const FormationEntry& entry = GroupingPlace(places, static_cast<std::size_t>(c), formation);
        const std::optional<std::int32_t> number = GroupingNumberOf(entry.GetCharacterId());
        // Free places and characters without a bit of their own are left out, as the mask has
        // nowhere to record them.
        if (!number || !table.contains(*number))
            continue;
        (entry.GetPlacement() == 1 ? front : back).push_back(*number);
    }
    const std::int32_t bits = GroupingRows();
    // sum collects the bits of everyone not in front, and add is the old mask plus those behind.
    // Take bits 1, 2 and 4 for A, B and C, an old mask of 1, A now in front and B behind: sum is
    // 6, add is 3, and 6 & 3 leaves 2, so only B is marked. The addition works as a mask only
    // while no two characters share a bit.
    std::int32_t sum = 0;
    std::int32_t add = bits;
    for (const auto& [number, bit] : table) {
        if (std::find(front.begin(), front.end(), number) == front.end())
            sum += bit;
        if (std::find(back.begin(), back.end(), number) != back.end())
            add |= bit;
    }
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, kRememberedRowIndex, sum & add);
}

void EventCommands::RestoreRowsOfFormation(const FormationPlaces& places, std::int32_t formationNumber) {
    const auto& table = CharacterBitByNumber();
    const std::int32_t bits = GroupingRows();
    for (std::size_t c = 0; c < places.size(); ++c) {
        // Null places are passed over here, whereas RememberRowsOfFormation throws on them.
        if (places[c] == nullptr)
            continue;
        const std::int32_t id = places[c]->GetCharacterId();
        const std::optional<std::int32_t> number = GroupingNumberOf(id);
        if (!number)
            continue;
        const auto bit = table.find(*number);
        // Only set bits cause a write. A character whose bit is clear keeps the row the formation
        // already gives it.
        if (bit == table.end() || (bits & bit->second) == 0)
            continue;
        const auto place = static_cast<std::int32_t>(c);
        // formationNumber is one higher than the user data's index, which frees 0 to stand for the
        // active party.
        if (formationNumber != 0)
            PartyFacade::Instance().SetFormationEntry(formationNumber - 1, place, id, 2);
        else
            PartyFacade::Instance().SetActiveEntry(place, id, 2);
    }
}

// Answers 1 while the command has to be called again and 0 once the picker is closed and the rows
// are restored. The first call always answers 1, so callers can place their closing work after a
// 0.
std::int32_t EventCommands::OpenPartySelect(std::int32_t count, bool firstFrame,
                                            std::optional<FixedMembers> fixed, bool flag) {
    CharacterPickerFacade& picker = CharacterPickerFacade::Instance();
    if (firstFrame) {
        // The rows have to be saved before Start, because the picker may rearrange the very
        // entries they are read from.
        std::vector<std::int32_t> members;
        CharacterScriptHelper::CollectPartyIds(members, 0);
        for (const std::int32_t id : members) {
            if (const std::optional<std::int32_t> number = GroupingNumberOf(id))
                RememberMemberRow(*number);
        }
        picker.Start(count, std::move(fixed), flag);
        return 1;
    }
    if (picker.IsOpen())
        return 1;
    NotifyPartyChanged();
    // Reads each formation afresh, now holding the player's choice. Only the first count
    // formations are visited: a split in two restores formations 0 and 1 and leaves 2 alone.
    for (std::int32_t i = 0; i < count; ++i)
        RestoreRowsOfFormation(PlacesOfFormation(i), i + 1);
    return 0;
}

// Moves one member per call, the first found, and keeps its row. Other members of the formation
// stay where they are, and an empty formation changes nothing.
void EventCommands::ReturnFirstMemberFromFormation(std::int32_t formation) {
    const FormationPlaces active = UserDataManager::Instance().GetPartyEntries();
    const FormationPlaces source = PlacesOfFormation(formation);
    std::optional<std::size_t> from;
    for (std::size_t i = 0; i < source.size() && !from; ++i) {
        if (source[i] != nullptr && source[i]->GetCharacterId() != 0)
            from = i;
    }
    if (!from)
        return;
    const std::int32_t id = source[*from]->GetCharacterId();
    const std::int32_t row = source[*from]->GetPlacement();
    // A place the active party lacks, or a null one, is not free, so nobody is written outside the
    // list.
    const auto isFree = [&active](std::size_t i) {
        return i < active.size() && active[i] != nullptr && active[i]->GetCharacterId() == 0;
    };
    // The same place number is preferred, then the lowest free one. A member from place 2 returns
    // to place 2 if it is free; with 0 and 2 taken and 1 free, it goes to place 1.
    if (isFree(*from)) {
        PartyFacade::Instance().SetActiveEntry(static_cast<std::int32_t>(*from), id, row);
    } else {
        for (std::size_t j = 0; j < active.size(); ++j) {
            if (isFree(j)) {
                PartyFacade::Instance().SetActiveEntry(static_cast<std::int32_t>(j), id, row);
                break;
            }
        }
    }
    // Also when no place was free: the member then stays joined, in no formation.
    PartyFacade::Instance().ClearFormationEntry(formation, static_cast<std::int32_t>(*from));
}

// --- the commands -----------------------------------------------------------------------------------------

std::int32_t EventCommands::FormGridParties(ScriptContext& /*context*/) {
    BuildSlotGrid([](std::int32_t group, std::int32_t place, std::size_t index) {
        // The guest is passed over here, yet its index still uses up a grid place, so those after
        // it do not move up.
        const std::int32_t number = GridMemberNumbers[index];
        if (number == kGridGuest)
            return;
        // The character must exist and have joined before its id is resolved for the formation
        // entry, so these steps cannot be reordered.
        CharacterScriptHelper::EnsureCharacter(number);
        CharacterScriptHelper::JoinParty(number, -1, 1);
        PartyFacade::Instance().SetFormationEntry(group, place, ResolveIdOrThrow(number), 1);
        RaiseToPartyAverageLevel(number, true);
        RecoverMember(number);
    });
    // The guest leads formation 1.
    CharacterScriptHelper::EnsureCharacter(kGridGuest);
    CharacterScriptHelper::JoinParty(kGridGuest, -1, 1);
    // Written after the whole grid, so at place 0 of formation 1 the guest's entry is the one that
    // remains.
    PartyFacade::Instance().SetFormationEntry(1, 0, ResolveIdOrThrow(kGridGuest), 1);
    RaiseToPartyAverageLevel(kGridGuest, true);
    RecoverMember(kGridGuest);
    return 0;
}

std::int32_t EventCommands::DisbandGridParties(ScriptContext& /*context*/) {
    // Covers the guest's index as well, so the guest leaves with the rest. Place 0 of formation 0
    // is outside the grid and keeps its member. The places match those filled earlier only while
    // the party limit and GridMemberNumbers are unchanged.
    BuildSlotGrid([](std::int32_t group, std::int32_t place, std::size_t index) {
        PartyFacade::Instance().ClearFormationEntry(group, place);
        LeaveMember(GridMemberNumbers[index], true);
    });
    // Formation 0 is loaded again once the grid is empty, so the active party reflects the cleared
    // places before the change is announced.
    PartyFacade::Instance().LoadFormation(0);
    NotifyPartyChanged();
    return 0;
}

std::int32_t EventCommands::ChoosePartyMembers(ScriptContext& context) {
    return OpenPartySelect(1, context.IsFirstFrame(), std::nullopt, false);
}

std::int32_t EventCommands::SplitIntoTwoParties(ScriptContext& context) {
    return OpenPartySelect(2, context.IsFirstFrame(), std::nullopt, false);
}

std::int32_t EventCommands::SplitIntoThreeParties(ScriptContext& context) {
    return OpenPartySelect(3, context.IsFirstFrame(), std::nullopt, false);
}

std::int32_t EventCommands::ChoosePartyWithMembers07And02(ScriptContext& context) {
    // Built on every frame, although the picker takes it only on the first. Both characters must
    // therefore stay resolvable until the command has finished.
    FixedMembers fixed{{0, {ResolveIdOrThrow(kFixedFirst), ResolveIdOrThrow(kFixedSecond)}}};
    return OpenPartySelect(1, context.IsFirstFrame(), std::move(fixed), false);
}

std::int32_t EventCommands::SplitIntoThreePartiesAndList(ScriptContext& context) {
    // Only on the first frame: later the picker may already have changed the formations, and their
    // rows would replace the ones to be restored.
    if (context.IsFirstFrame()) {
        for (const std::int32_t formation : {0, 1, 2})
            RememberRowsOfFormation(PlacesOfFormation(formation), formation);
    }
    // The list below is built once, on the frame where the picker is found closed and the
    // formations are final.
    if (OpenPartySelect(3, context.IsFirstFrame(), std::nullopt, true) != 0)
        return 1;
    // Formations 1 and 2 in turn, two places at a time: (1, 0), (1, 1), (2, 0), (2, 1), (1, 2) ... (2, 3).
    std::vector<std::int32_t>& list = State().RememberedIdList;
    // Emptied first, so ids from an earlier split do not remain.
    list.clear();
    const FormationPlaces first = PlacesOfFormation(1);
    const FormationPlaces second = PlacesOfFormation(2);
    for (std::int32_t i = 0; i < 8; ++i) {
        const bool inFirst = i == 0 || i == 1 || i == 4 || i == 5;
        // For formation 1, i = 0, 1, 4, 5 gives places 0, 1, 2, 3; for formation 2, i = 2, 3, 6, 7
        // gives the same four. For example, i = 5 gives 5 - 2 = 3 and i = 6 gives 6 - 2 - 2 = 2.
        // Both formations need at least four places, or GroupingPlace throws.
        const std::int32_t place = inFirst ? i - i / 2 : i - (i - 2) / 2 - 2;
        const FormationEntry& entry =
            GroupingPlace(inFirst ? first : second, static_cast<std::size_t>(place), inFirst ? 1 : 2);
        // Free places are left out, so the list can be shorter than eight and a position in it
        // does not tell the place.
        if (entry.GetCharacterId() != 0)
            list.push_back(entry.GetCharacterId());
    }
    return 0;
}

std::int32_t EventCommands::MoveFirstTwoToFormations1And2(ScriptContext& /*context*/) {
    const FormationPlaces places = UserDataManager::Instance().GetPartyEntries();
    PartyFacade& party = PartyFacade::Instance();
    std::int32_t moved = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto place = static_cast<std::int32_t>(i);
        // Each place is cleared in both target formations before a member may be put there. Later
        // steps touch only higher places, so a member already moved is not wiped.
        party.ClearFormationEntry(1, place);
        party.ClearFormationEntry(2, place);
        // Tested after the clearing and with continue instead of break, so the remaining places of
        // formations 1 and 2 are emptied even when two members have already moved.
        if (places[i] == nullptr || places[i]->GetCharacterId() == 0 || moved >= 2)
            continue;
        ++moved;
        // moved doubles as the target formation: with members at places 0 and 2, the first goes to
        // formation 1 place 0 and the second to formation 2 place 2. The entry is read before the
        // active place is cleared, while it still holds the id and row.
        party.SetFormationEntry(moved, place, places[i]->GetCharacterId(), places[i]->GetPlacement());
        party.ClearActiveEntry(place);
    }
    NotifyPartyChanged();
    return 0;
}

std::int32_t EventCommands::ReturnMemberFromFormation1(ScriptContext& /*context*/) {
    ReturnFirstMemberFromFormation(1);
    return 0;
}

std::int32_t EventCommands::ReturnMemberFromFormation2(ScriptContext& /*context*/) {
    ReturnFirstMemberFromFormation(2);
    return 0;
}

void EventCommands::RegisterPartyGroupingCommands(CommandTable& table) {
    // These strings are the names the command table is searched by, so renaming a function must
    // not change them. The shared routines above take other parameters and are not registered.
    Register(table, "FormGridParties", &FormGridParties);
    Register(table, "DisbandGridParties", &DisbandGridParties);
    Register(table, "ChoosePartyMembers", &ChoosePartyMembers);
    Register(table, "SplitIntoTwoParties", &SplitIntoTwoParties);
    Register(table, "SplitIntoThreeParties", &SplitIntoThreeParties);
    Register(table, "ChoosePartyWithMembers07And02", &ChoosePartyWithMembers07And02);
    Register(table, "SplitIntoThreePartiesAndList", &SplitIntoThreePartiesAndList);
    Register(table, "MoveFirstTwoToFormations1And2", &MoveFirstTwoToFormations1And2);
    Register(table, "ReturnMemberFromFormation1", &ReturnMemberFromFormation1);
    Register(table, "ReturnMemberFromFormation2", &ReturnMemberFromFormation2);
}

}  // namespace game
