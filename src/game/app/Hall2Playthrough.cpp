// The adventurers' hall's evening roll in Emberford (a script with the line `stages hall-evening`): the
// stages of a new game as far as its opening scene, then the keeper's roll book (map object 173 at tile (21,
// 7), beside the keeper), met from (20, 7). The keeper reads the evening's roll, one line waiting for the
// player each: a newcomer never on the roll is written into the book under the name the player confirms in
// the name entry; he takes Ada's place while the scout Brisk, the herbalist Mossa and the veteran Halvard
// wait in reserve; he steps back and Brisk takes the front; Brisk steps back and Ada takes her place again;
// the four leave for the night. Every stage reads the party's own membership: the characters owned, joined
// and placed in the active formation, and their levels; the name entry's stages read the rename flow and its
// window.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/app/HallRoll.h"
#include "game/app/Playthrough.h"
#include "game/ui/managers/NameEntryWindow.h"
#include "game/ui/managers/RenameFlow.h"

namespace game {

namespace {

constexpr const char* kHallEveningTown = "emberford";
// The party's tile west of the roll book, facing it.
constexpr std::int32_t kHallEveningPartyX = 20;
constexpr std::int32_t kHallEveningPartyY = 7;
constexpr const char* kHallEveningStarted = "Event 'emberford_hall_evening' started";
constexpr const char* kHallEveningEnded = "Event 'emberford_hall_evening' ended";

// The character numbers of the evening's roll.
constexpr std::int32_t kHallEveningAda = 1;
constexpr std::int32_t kHallEveningBrisk = 8;
constexpr std::int32_t kHallEveningMossa = 9;
constexpr std::int32_t kHallEveningHalvard = 11;
constexpr std::int32_t kHallEveningRook = 12;
constexpr std::initializer_list<std::int32_t> kHallEveningHands = {kHallEveningBrisk, kHallEveningMossa,
                                                                   kHallEveningHalvard, kHallEveningRook};
// The newcomer's name as the entry opens on it (his record's name), kept as it is.
constexpr const char* kHallEveningRookName = "Rook";
// The rename flow's state with the name shown for confirmation.
constexpr std::int32_t kHallEveningConfirmState = 2;

const RenameFlow* HallEveningRename() {
    return RenameFlow::HasInstance() ? RenameFlow::Instance().get() : nullptr;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::HallEveningStages() {
    // A new game as the playthrough starts it, then the evening's roll, one stage a line.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"hall-evening", "the hall's roll book",
                         "the party on tile (20, 7) facing the keeper's roll book", 1800},
                        &Playthrough::HallEveningAtBook});
        made.push_back({{"hall-evening-opened", "the evening roll opened",
                         "the roll book talked to, the keeper's first line shown", 1800},
                        &Playthrough::HallEveningOpened});
        made.push_back({{"hall-evening-newcomer", "the newcomer at the door",
                         "the keeper's question for the newcomer's name shown, character 12 not owned", 600},
                        &Playthrough::HallEveningNewcomer});
        made.push_back({{"hall-evening-entry", "the newcomer's name entry",
                         "the name entry open on the newcomer's own name, the text input waiting", 600},
                        &Playthrough::HallEveningEntry});
        made.push_back({{"hall-evening-confirm", "the newcomer's name confirmed",
                         "the newcomer's name shown for confirmation", 600},
                        &Playthrough::HallEveningConfirm});
        made.push_back(
            {{"hall-evening-signed", "the evening's hands",
              "Ada stepped out of line, Rook in her place, Brisk, Mossa and Halvard in reserve", 600},
             &Playthrough::HallEveningSigned});
        made.push_back({{"hall-evening-front", "Brisk at the front",
                         "Rook stepped back to the reserve, Brisk in the free place", 600},
                        &Playthrough::HallEveningFront});
        made.push_back({{"hall-evening-rest", "Ada back in her place",
                         "Brisk stepped back to the reserve, Ada placed again", 600},
                        &Playthrough::HallEveningRest});
        made.push_back({{"hall-evening-farewell", "the roll book closed",
                         "Brisk, Mossa, Halvard and Rook owned but gone, the last line shown", 600},
                        &Playthrough::HallEveningFarewell});
        made.push_back({{"hall-evening-done", "the evening over",
                         "the last line turned and the roll book's event over", 600},
                        &Playthrough::HallEveningDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::HallEveningAtBook() {
    const std::optional<FieldSpot> spot = Spot();
    if (!spot || spot->mapName != kHallEveningTown || spot->x != kHallEveningPartyX ||
        spot->y != kHallEveningPartyY)
        return std::nullopt;
    return fmt::format("the party faces the keeper's roll book (object 173) from {}", Describe(spot));
}

std::optional<std::string> Playthrough::HallEveningOpened() {
    const std::string line = ShownText("field.hall.evening");
    if (line.empty() || !Seen(kHallEveningStarted))
        return std::nullopt;
    return fmt::format("\"{}\"; {}", line, DescribeParty(Party()));
}

std::optional<std::string> Playthrough::HallEveningNewcomer() {
    const std::string line = ShownText("field.hall.evening_name");
    if (line.empty())
        return std::nullopt;
    return fmt::format("\"{}\"; {}", line, HallStandingText(kHallEveningRook, true));
}

std::optional<std::string> Playthrough::HallEveningEntry() {
    const NameEntryWindow* window = OpenNameEntry();
    if (window == nullptr)
        return std::nullopt;
    // Made owned by the entry, not joined.
    const HallStanding rook = HallStandingOf(kHallEveningRook);
    if (rook.character == nullptr || rook.joined)
        return std::nullopt;
    return fmt::format("the name entry \"{}\" is open on \"{}\"; {}", window->GetTitle(), window->GetName(),
                       HallStandingText(kHallEveningRook, true));
}

std::optional<std::string> Playthrough::HallEveningConfirm() {
    const RenameFlow* flow = HallEveningRename();
    if (flow == nullptr || !flow->IsRunning() || flow->CurrentState() != kHallEveningConfirmState ||
        flow->GetName() != kHallEveningRookName)
        return std::nullopt;
    return fmt::format("\"{}\" is shown for confirmation", flow->GetName());
}

std::optional<std::string> Playthrough::HallEveningSigned() {
    const std::string line = ShownText("field.hall.evening_signed");
    if (line.empty() || !HallInReserve(kHallEveningAda) || !HallPlaced(kHallEveningRook) ||
        !HallInReserve(kHallEveningBrisk) || !HallInReserve(kHallEveningMossa) ||
        !HallInReserve(kHallEveningHalvard))
        return std::nullopt;
    return fmt::format("\"{}\"; {}; {}", line,
                       HallStandingsText({kHallEveningAda, kHallEveningRook, kHallEveningBrisk,
                                          kHallEveningMossa, kHallEveningHalvard},
                                         true),
                       DescribeItems(Items()));
}

std::optional<std::string> Playthrough::HallEveningFront() {
    const std::string line = ShownText("field.hall.evening_front");
    if (line.empty() || !HallPlaced(kHallEveningBrisk) || !HallInReserve(kHallEveningRook))
        return std::nullopt;
    return fmt::format("\"{}\"; {}", line, HallStandingsText({kHallEveningBrisk, kHallEveningRook}, true));
}

std::optional<std::string> Playthrough::HallEveningRest() {
    const std::string line = ShownText("field.hall.evening_rest");
    if (line.empty() || !HallPlaced(kHallEveningAda) || !HallInReserve(kHallEveningBrisk))
        return std::nullopt;
    return fmt::format("\"{}\"; {}", line, HallStandingsText({kHallEveningAda, kHallEveningBrisk}, true));
}

std::optional<std::string> Playthrough::HallEveningFarewell() {
    const std::string line = ShownText("field.hall.evening_farewell");
    if (line.empty() || !HallPlaced(kHallEveningAda))
        return std::nullopt;
    for (const std::int32_t number : kHallEveningHands)
        if (!HallGone(number))
            return std::nullopt;
    return fmt::format("\"{}\"; {}", line, HallStandingsText(kHallEveningHands, true));
}

std::optional<std::string> Playthrough::HallEveningDone() {
    if (!Seen(kHallEveningEnded))
        return std::nullopt;
    for (const std::int32_t number : kHallEveningHands)
        if (!HallGone(number))
            return std::nullopt;
    return fmt::format("the roll book closed, every hand gone; {}; {}; {}", Describe(Spot()),
                       DescribeParty(Party()), DescribeItems(Items()));
}

}  // namespace game
