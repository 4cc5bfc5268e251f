/*
 * Looks up a character by number and sorts it into not owned, gone, in reserve or placed, for the
 * stage detectors and their report lines. HallStandingOf gathers the facts anew on each call, and
 * the predicates and texts are built on it, so nothing is cached between calls. An unowned number
 * makes all three predicates false. OpenNameEntry stands apart and reads the rename flow and the
 * text input instead.
 */
#include "game/app/HallRoll.h"

#include <cstddef>

#include <fmt/format.h>

#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/NameEntryWindow.h"
#include "game/ui/managers/RenameFlow.h"
#include "game/ui/managers/TextInputService.h"

namespace game {

HallStanding HallStandingOf(std::int32_t number) {
    HallStanding standing;
    const std::optional<std::int32_t> id = CharacterScriptHelper::FindInstanceId(number);
    standing.character = id ? CharacterLookup::Find(*id) : nullptr;
    // Past this check the id is known to hold a value, since a missing id leaves the character
    // null; the dereference below relies on it.
    if (standing.character == nullptr)
        return standing;
    standing.joined = standing.character->IsActive();
    standing.place = CharacterScriptHelper::FindPlace(*id);
    const auto& formation = UserDataManager::Instance().Formation();
    // The sign is tested before the cast, as a negative place would turn into a huge index. With a
    // formation of 4, place 3 is read and place 4 is not; the place is then kept and the row stays
    // 0.
    if (standing.place && *standing.place >= 0 &&
        static_cast<std::size_t>(*standing.place) < formation.size() &&
        formation[static_cast<std::size_t>(*standing.place)] != nullptr)
        standing.row = formation[static_cast<std::size_t>(*standing.place)]->GetPlacement();
    return standing;
}

bool HallPlaced(std::int32_t number) {
    const HallStanding standing = HallStandingOf(number);
    return standing.joined && standing.place.has_value();
}

bool HallInReserve(std::int32_t number) {
    const HallStanding standing = HallStandingOf(number);
    return standing.joined && !standing.place.has_value();
}

bool HallGone(std::int32_t number) {
    const HallStanding standing = HallStandingOf(number);
    return standing.character != nullptr && !standing.joined;
}

// Gives 0 where there is no instance, the same value the detectors read as an empty spotlight or a
// silent channel.
std::int32_t HallInstanceOf(std::int32_t number) {
    return CharacterScriptHelper::FindInstanceId(number).value_or(0);
}

std::int32_t HallLevel(const OwnedCharacter& character) {
    return character.GetParameters() == nullptr ? 0 : character.GetParameters()->GetLevel();
}

std::string HallStandingText(std::int32_t number, bool brief) {
    const HallStanding standing = HallStandingOf(number);
    if (standing.character == nullptr)
        return fmt::format("character {} not owned", number);
    const OwnedCharacter& character = *standing.character;
    const std::string who = fmt::format("{} ({})", character.GetName(), number);
    if (!standing.joined)
        return fmt::format("{} gone, level {}", who, HallLevel(character));
    const PartyMemberStatus* status = character.GetParameters();
    // Health carries its own leading comma, so leaving it empty, for a brief text or missing
    // parameters, still gives a well-formed line.
    const std::string health = brief || status == nullptr
                                   ? std::string()
                                   : fmt::format(", {}/{} HP", status->GetCurrentHp(), status->GetMaxHp());
    if (!standing.place)
        return fmt::format("{} in reserve, level {}{}", who, HallLevel(character), health);
    if (brief)
        return fmt::format("{} at place {}, level {}", who, *standing.place, HallLevel(character));
    return fmt::format("{} at place {}, row {}, level {}{}", who, *standing.place, standing.row,
                       HallLevel(character), health);
}

std::string HallStandingsText(std::initializer_list<std::int32_t> numbers, bool brief) {
    std::string text;
    for (const std::int32_t number : numbers) {
        // The separator goes in front of each text but the first, so none trails at the end.
        if (!text.empty())
            text += "; ";
        text += HallStandingText(number, brief);
    }
    return text;
}

const NameEntryWindow* OpenNameEntry() {
    // The rename flow's first state is its entry.
    constexpr std::int32_t kEntryState = 1;
    // HasInstance is asked before Instance, so the flow is fetched only if it already exists.
    const RenameFlow* flow = RenameFlow::HasInstance() ? RenameFlow::Instance().get() : nullptr;
    if (flow == nullptr || !flow->IsRunning() || flow->CurrentState() != kEntryState)
        return nullptr;
    // The cast yields null for a missing entry or a window of another type, which the return below
    // checks before calling IsShown.
    const auto* window = dynamic_cast<const NameEntryWindow*>(flow->nameEntry());
    const bool waiting = TextInputService::HasInstance() && TextInputService::Instance()->IsBusy();
    return window != nullptr && window->IsShown() && waiting ? window : nullptr;
}

}  // namespace game
