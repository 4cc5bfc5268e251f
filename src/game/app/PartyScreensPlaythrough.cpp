// The party split at Mistwood Road's fork, played deeper (a script with the line `stages partyscr-split`):
// a new game out onto the road, the fork marker's split screen, a member's status page asked from the
// roster, the two parties filled, the roster left downwards for the slots, a member of party 2 picked on
// its slot and exchanged with one of party 1, and the split confirmed into the formations.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/menu/owned/PartySplitScreen.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/managers/CharacterPicker.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// The split screen's lines and the fork event's last message.
constexpr const char* kSplitOpened = "Party split: opens for 2 parties";
constexpr const char* kSplitConfirmed = "Party split: confirmed";
constexpr const char* kForkAfter = "Message field.fork.after";
constexpr const char* kForkEnded = "Event 'mistwood_fork' ended";
// The formations the exchanged split gives: Ada and Dorn, then Cela and Brann.
constexpr const char* kFirstFormation = "Character picker: formation 0 holds 1, 4, 0, 0";
constexpr const char* kSecondFormation = "Character picker: formation 1 holds 3, 2, 0, 0";

// The character picker's split screen while the picker is open and the screen in that state, or null.
const PartySplitScreen* SplitScreenIn(std::int32_t state) {
    if (!CharacterPicker::HasInstance())
        return nullptr;
    const CharacterPicker* picker = CharacterPicker::Instance().get();
    const auto* screen = picker != nullptr && picker->IsOpen()
                             ? dynamic_cast<const PartySplitScreen*>(picker->view())
                             : nullptr;
    return screen != nullptr && screen->CurrentState() == state ? screen : nullptr;
}

// A party's slots by the names of the roster's characters ("Ada, Brann"), empty slots left out.
std::string SplitPartyNames(const PartySplitScreen& screen, const StatusPanelController::SlotList& slots) {
    std::vector<std::string> names;
    for (const std::int32_t id : slots)
        if (const OwnedCharacter* character = screen.RosterCharacter(id))
            names.push_back(character->GetName());
    return names.empty() ? std::string("nobody") : fmt::format("{}", fmt::join(names, ", "));
}

std::string SplitParties(const PartySplitScreen& screen) {
    return fmt::format("party 1 {}; party 2 {}", SplitPartyNames(screen, screen.groupSlots1),
                       SplitPartyNames(screen, screen.groupSlots2));
}

bool SplitSlotsAre(const StatusPanelController::SlotList& slots, std::vector<std::int32_t> ids) {
    ids.resize(StatusPanelController::kSlotsPerGroup, 0);
    return slots == ids;
}

std::int32_t SplitCursorIndex(const eng::Ref<MenuCursor>& cursor) {
    const MenuCursor* shown = cursor.get();
    return shown != nullptr ? shown->Index() : -1;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::PartyScreensStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        const std::vector<RoadStage> own = {
            {{"split-open", "the split screen", "the fork marker's event to open the party split screen",
              1800},
             &Playthrough::PartyScreensSplitOpen},
            {{"status-asked", "the status page asked",
              "the roster's status key on Ada to ask for her status page and give the roster back", 600},
             &Playthrough::PartyScreensStatusAsked},
            {{"parties-filled", "the parties filled",
              "the four members placed two by two and the roster left downwards for the slots", 900},
             &Playthrough::PartyScreensFilled},
            {{"slot-picked", "a slot picked", "Dorn's slot picked to be moved", 600},
             &Playthrough::PartyScreensSlotPicked},
            {{"slots-exchanged", "the slots exchanged", "Dorn and Brann to trade their slots", 600},
             &Playthrough::PartyScreensExchanged},
            {{"split-confirmed", "the split confirmed",
              "the split confirmed into the formations and the fork's event ended", 900},
             &Playthrough::PartyScreensConfirmed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PartyScreensSplitOpen() {
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kBrowseSlots);
    if (screen == nullptr || !Seen(kSplitOpened))
        return std::nullopt;
    std::vector<std::string> roster;
    for (const auto& character : screen->candidates)
        if (character != nullptr)
            roster.push_back(character->GetName());
    return fmt::format("the split screen on its slots for {} parties, the roster {}; {}", screen->groupCount,
                       Joined(roster), SplitParties(*screen));
}

std::optional<std::string> Playthrough::PartyScreensStatusAsked() {
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kBrowseRoster);
    // Back on the roster from the hold the closed page leaves the screen in, with the character asked for.
    if (screen == nullptr || screen->chosenCharacter == nullptr ||
        screen->previousState != StatusPanelController::kHoldState)
        return std::nullopt;
    return fmt::format(
        "{}'s status page asked; the sample's split screen has no status page host, so the "
        "roster is back with its cursor on entry {}",
        screen->chosenCharacter->GetName(), SplitCursorIndex(screen->cursorA));
}

std::optional<std::string> Playthrough::PartyScreensFilled() {
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kBrowseSlots);
    if (screen == nullptr || !SplitSlotsAre(screen->groupSlots1, {1, 2}) ||
        !SplitSlotsAre(screen->groupSlots2, {3, 4}))
        return std::nullopt;
    return fmt::format("{}; the slots' cursor on cell {}", SplitParties(*screen),
                       SplitCursorIndex(screen->cursorB));
}

std::optional<std::string> Playthrough::PartyScreensSlotPicked() {
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kChooseDestination);
    const OwnedCharacter* picked = screen != nullptr ? screen->RosterCharacter(screen->picked) : nullptr;
    if (picked == nullptr || screen->pickedFromRoster)
        return std::nullopt;
    return fmt::format("{} picked on cell {} to be moved; the destination asked", picked->GetName(),
                       SplitCursorIndex(screen->cursorC));
}

std::optional<std::string> Playthrough::PartyScreensExchanged() {
    const PartySplitScreen* screen = SplitScreenIn(PartySplitScreen::kBrowseSlots);
    if (screen == nullptr || !SplitSlotsAre(screen->groupSlots1, {1, 4}) ||
        !SplitSlotsAre(screen->groupSlots2, {3, 2}))
        return std::nullopt;
    return fmt::format("the two slots traded their members: {}", SplitParties(*screen));
}

std::optional<std::string> Playthrough::PartyScreensConfirmed() {
    if (!Seen(kSplitConfirmed) || !Seen(kFirstFormation) || !Seen(kSecondFormation) || !Seen(kForkAfter) ||
        !Seen(kForkEnded))
        return std::nullopt;
    return fmt::format(
        "the split confirmed: formation 0 holds Ada and Dorn, formation 1 Cela and Brann; the "
        "parties set off and the fork's event ended; {}",
        DescribeParty(Party()));
}

}  // namespace game
