// The adventurers' hall in Emberford (a script with the line `stages hall`): the stages of a new game as far
// as its opening scene, then the hall's keeper (map object 167 at tile (21, 8)), met from (20, 8). She
// presents the hall's hirelings group by group, each line waiting for the player: who signs on and takes a
// free place or waits in reserve, who steps back, who keeps to the back row, who sets off and comes back, and
// who leaves again with the gear they wear; the minstrels are featured in the hall's spotlight and play their
// tune. Every stage reads the party's own membership: the characters owned, joined, placed in the active
// formation and their rows and levels; the minstrels' stages read the spotlight's featured character and the
// performer of the performances' first channel.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/HallRoll.h"
#include "game/app/Playthrough.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/providers/ProviderFacadeA.h"
#include "game/system/providers/ProviderFacadeB.h"

namespace game {

namespace {

constexpr const char* kHallTown = "emberford";
// The party's tile west of the keeper, facing her.
constexpr std::int32_t kHallPartyX = 20;
constexpr std::int32_t kHallPartyY = 8;
// HallGreeted looks for this line and HallDone for the one below through Seen(). If the wording of
// either event line changes, its stage stays unmet until the constant follows.
constexpr const char* kHallStarted = "Event 'emberford_hall' started";
constexpr const char* kHallEnded = "Event 'emberford_hall' ended";

// The character numbers of the hall's scene.
constexpr std::int32_t kHallAda = 1;
constexpr std::int32_t kHallWynn = 13;
constexpr std::int32_t kHallWilda = 14;
constexpr std::int32_t kHallTessa = 15;
constexpr std::int32_t kHallHobb = 16;
constexpr std::int32_t kHallKit = 17;
constexpr std::int32_t kHallKat = 18;
constexpr std::int32_t kHallMarlow = 29;
constexpr std::int32_t kHallFenn = 30;
constexpr std::int32_t kHallCorwin = 33;
constexpr std::int32_t kHallMaren = 5;
constexpr std::int32_t kHallTam = 6;
constexpr std::int32_t kHallIola = 7;
// HallDone walks this list and wants each number owned but no longer joined, so a hireling added
// to the scene belongs here too. Ada and the townsfolk are left out: Ada ends the scene in her
// place, and HallFarewell checks the townsfolk.
constexpr std::initializer_list<std::int32_t> kHallHirelings = {
    kHallWynn, kHallWilda, kHallTessa, kHallHobb, kHallKit, kHallKat, kHallMarlow, kHallFenn, kHallCorwin};
// Listed in the order the report prints them. HallTownsfolk hands the list to HallStandingsText
// and HallFarewell loops over it. At namespace scope the elements live as long as the program, so
// a copied initializer_list still points at them.
constexpr std::initializer_list<std::int32_t> kHallTownsfolk = {kHallMaren, kHallTam, kHallIola};

// The performances' first channel, on which the hall's tune plays, and the second, which the townsfolk Tam
// and Iola sing on.
constexpr std::int32_t kHallTuneChannel = 1;
constexpr std::int32_t kHallSecondChannel = 2;

}  // namespace

// The list is a function-local static: built once, on the first call, and handed out by reference
// from then on.
const std::vector<Playthrough::RoadStage>& Playthrough::HallStages() {
    // A new game as the playthrough starts it, then the keeper's roll, one stage a line.
    static const std::vector<RoadStage> stages = [] {
        // The hall's entries are appended to a local list that already holds the stages up to
        // "opening", so they come after them.
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        // Each entry pairs a description with a pointer to the detector that decides whether the
        // stage is met. The waits-for text is prose; the condition lives in the detector, so a
        // change to one has to be carried to the other by hand.
        made.push_back(
            {{"hall", "the adventurers' hall", "the party on tile (20, 8) facing the hall's keeper", 1800},
             &Playthrough::HallAtKeeper});
        made.push_back(
            {{"hall-greet", "the keeper's welcome", "the keeper talked to, her welcome shown", 1800},
             &Playthrough::HallGreeted});
        made.push_back({{"hall-signed", "the first hirelings",
                         "Ada stepped out of line, Tessa in her place, Hobb and Fenn in reserve", 600},
                        &Playthrough::HallSigned});
        made.push_back({{"hall-back-row", "the spearwoman", "Tessa in her place on the back row", 600},
                        &Playthrough::HallBackRow});
        made.push_back({{"hall-apprentices", "the apprentices",
                         "Kit and Kat signed on in reserve, raised to the hall's level", 600},
                        &Playthrough::HallApprentices});
        made.push_back({{"hall-lesson", "the apprentices start over",
                         "Kit and Kat gone and back, set up again from their records and healed", 600},
                        &Playthrough::HallLesson});
        made.push_back(
            {{"hall-paid", "the first hirelings paid off",
              "Tessa, Hobb, Fenn, Kit and Kat owned but gone with their gear, Ada still in reserve", 600},
             &Playthrough::HallPaid});
        made.push_back({{"hall-veterans", "the veterans",
                         "Marlow in the free place, Corwin in reserve, each at the hall's level", 600},
                        &Playthrough::HallVeterans});
        made.push_back(
            {{"hall-road", "the veterans on the road", "Marlow and Corwin gone with their gear", 600},
             &Playthrough::HallRoad});
        // HallVeteransBack accepts the same standings as HallVeterans, Marlow placed and Corwin in
        // reserve. The shown text tells the two stages apart, so each needs its own text key.
        made.push_back(
            {{"hall-veterans-back", "the veterans back",
              "Marlow and Corwin signed on again, their levels kept and their gear handed back", 600},
             &Playthrough::HallVeteransBack});
        made.push_back(
            {{"hall-minstrels", "the minstrels",
              "the veterans gone, Wynn in the free place and in the spotlight, Wilda in reserve", 600},
             &Playthrough::HallMinstrels});
        made.push_back(
            {{"hall-tune", "the minstrels' tune",
              "the hall's band and the minstrels playing on channel 1, Wilda in the spotlight", 600},
             &Playthrough::HallTune});
        made.push_back({{"hall-chorus", "the party's chorus",
                         "the party singing along on channel 1, Brann last, Cela in the spotlight", 600},
                        &Playthrough::HallChorus});
        made.push_back({{"hall-townsfolk", "the townsfolk on the roll",
                         "the tune over and the spotlight out, the minstrels gone, Ada back in her place, "
                         "the Elder, Tam and Iola in reserve",
                         600},
                        &Playthrough::HallTownsfolk});
        made.push_back(
            {{"hall-farewell", "the keeper's farewell",
              "the song stopped on both channels, the townsfolk gone home, the farewell shown", 600},
             &Playthrough::HallFarewell});
        made.push_back(
            {{"hall-done", "the hall's doors closed", "the farewell turned and the keeper's event over", 600},
             &Playthrough::HallDone});
        return made;
    }();
    return stages;
}

// Like every detector here, it returns nullopt while its stage is not met and otherwise the line
// that reports it. The test covers the map and the tile; the rest of the spot goes into the report
// through Describe.
std::optional<std::string> Playthrough::HallAtKeeper() {
    const std::optional<FieldSpot> spot = Spot();
    // The empty spot is ruled out first, because the later terms dereference it.
    if (!spot || spot->mapName != kHallTown || spot->x != kHallPartyX || spot->y != kHallPartyY)
        return std::nullopt;
    return fmt::format("the party faces the hall's keeper (object 167) from {}", Describe(spot));
}

// Needs both the welcome on show and the event's start line, so neither one alone meets the stage.
// An empty string from ShownText counts as the welcome not being shown.
std::optional<std::string> Playthrough::HallGreeted() {
    const std::string line = ShownText("field.hall.greet");
    if (line.empty() || !Seen(kHallStarted))
        return std::nullopt;
    return fmt::format("\"{}\"; {}", line, DescribeParty(Party()));
}

// Ada in reserve together with Tessa placed is what shows the swap. HallPlaced accepts any place,
// so the detector does not insist that Tessa stands exactly where Ada stood; the report prints her
// place.
std::optional<std::string> Playthrough::HallSigned() {
    const std::string line = ShownText("field.hall.signed");
    if (line.empty() || !HallInReserve(kHallAda) || !HallPlaced(kHallTessa) || !HallInReserve(kHallHobb) ||
        !HallInReserve(kHallFenn))
        return std::nullopt;
    return fmt::format("\"{}\"; {}", line, HallStandingsText({kHallAda, kHallTessa, kHallHobb, kHallFenn}));
}

// Takes the whole standing instead of calling HallPlaced, because the row matters too. The row
// stays 0 when the formation has no entry for her place, so such a standing keeps the stage
// waiting.
std::optional<std::string> Playthrough::HallBackRow() {
    const std::string line = ShownText("field.hall.spear");
    const HallStanding tessa = HallStandingOf(kHallTessa);
    // The place is tested for being present, not for its value: place 0 is a real place and
    // passes. Joined at place 0 in row 2 meets the stage, while the same place in row 1 does not.
    if (line.empty() || !tessa.joined || !tessa.place || tessa.row != 2)
        return std::nullopt;
    return fmt::format("\"{}\"; {}; {}", line, HallStandingText(kHallTessa), DescribeItems(Items()));
}

std::optional<std::string> Playthrough::HallApprentices() {
    const std::string line = ShownText("field.hall.apprentices");
    if (line.empty() || !HallInReserve(kHallKit) || !HallInReserve(kHallKat))
        return std::nullopt;
    return fmt::format("\"{}\"; {}", line, HallStandingsText({kHallKit, kHallKat}));
}

// The apprentices stand in reserve here just as in HallApprentices; what sets this stage apart is
// its own text and the check for full health.
std::optional<std::string> Playthrough::HallLesson() {
    const std::string line = ShownText("field.hall.lesson");
    if (line.empty() || !HallInReserve(kHallKit) || !HallInReserve(kHallKat))
        return std::nullopt;
    // Set up again from their records and raised to the hall's level once more, healed.
    for (const std::int32_t number : {kHallKit, kHallKat}) {
        // The character pointer can be followed without a null check because HallInReserve held
        // for both numbers above, and that requires an owned, joined character. Only the
        // parameters can still be null. With 40/40 HP the apprentice passes; with 39/40 the stage
        // goes on waiting.
        const PartyMemberStatus* status = HallStandingOf(number).character->GetParameters();
        if (status == nullptr || status->GetCurrentHp() != status->GetMaxHp())
            return std::nullopt;
    }
    return fmt::format("\"{}\"; {}", line, HallStandingsText({kHallKit, kHallKat}));
}

// Ada has to be in reserve still: the place Tessa leaves is not given back to her at this point,
// and HallVeterans next expects Marlow to be placed.
std::optional<std::string> Playthrough::HallPaid() {
    const std::string line = ShownText("field.hall.paid");
    if (line.empty() || !HallInReserve(kHallAda))
        return std::nullopt;
    // HallGone needs the character to be owned still, so a number with no owned character fails
    // the test instead of passing as gone.
    for (const std::int32_t number : {kHallTessa, kHallHobb, kHallFenn, kHallKit, kHallKat})
        if (!HallGone(number))
            return std::nullopt;
    return fmt::format("\"{}\"; {}; {}", line,
                       HallStandingsText({kHallTessa, kHallHobb, kHallFenn, kHallKit, kHallKat}),
                       DescribeItems(Items()));
}

std::optional<std::string> Playthrough::HallVeterans() {
    const std::string line = ShownText("field.hall.veterans");
    if (line.empty() || !HallPlaced(kHallMarlow) || !HallInReserve(kHallCorwin))
        return std::nullopt;
    return fmt::format("\"{}\"; {}; {}", line, HallStandingsText({kHallMarlow, kHallCorwin}),
                       DescribeItems(Items()));
}

// Both veterans must have left before they return. The items are printed here and in
// HallVeteransBack, so the two reports can be compared for the gear that went and came back.
std::optional<std::string> Playthrough::HallRoad() {
    const std::string line = ShownText("field.hall.road");
    if (line.empty() || !HallGone(kHallMarlow) || !HallGone(kHallCorwin))
        return std::nullopt;
    return fmt::format("\"{}\"; {}; {}", line, HallStandingsText({kHallMarlow, kHallCorwin}),
                       DescribeItems(Items()));
}

std::optional<std::string> Playthrough::HallVeteransBack() {
    const std::string line = ShownText("field.hall.back");
    if (line.empty() || !HallPlaced(kHallMarlow) || !HallInReserve(kHallCorwin))
        return std::nullopt;
    return fmt::format("\"{}\"; {}; {}", line, HallStandingsText({kHallMarlow, kHallCorwin}),
                       DescribeItems(Items()));
}

// The facades speak of character instance ids, while the constants are character numbers, so
// Wynn's 13 has to go through HallInstanceOf before it is compared with the spotlight.
std::optional<std::string> Playthrough::HallMinstrels() {
    const std::string line = ShownText("field.hall.minstrels");
    // HallPlaced(kHallWynn) comes before the spotlight term, so Wynn is known to be owned by then
    // and the comparison is not made with the 0 that HallInstanceOf gives for an unowned number.
    if (line.empty() || !HallGone(kHallMarlow) || !HallGone(kHallCorwin) || !HallPlaced(kHallWynn) ||
        !HallInReserve(kHallWilda) || ProviderFacadeA::GetValue() != HallInstanceOf(kHallWynn))
        return std::nullopt;
    return fmt::format("\"{}\"; {}; the spotlight features character instance {}, Wynn", line,
                       HallStandingsText({kHallWynn, kHallWilda}), ProviderFacadeA::GetValue());
}

// Wilda's instance id is looked up once and compared with two separate sources, the spotlight and
// the channel's performer. Both must name her, so the stage waits if either one still names Wynn.
std::optional<std::string> Playthrough::HallTune() {
    const std::string line = ShownText("field.hall.tune");
    const std::int32_t wilda = HallInstanceOf(kHallWilda);
    if (line.empty() || ProviderFacadeA::GetValue() != wilda ||
        ProviderFacadeB::QueryB(kHallTuneChannel) != wilda)
        return std::nullopt;
    return fmt::format("\"{}\"; the spotlight features character instance {}, Wilda, who plays on channel {}",
                       line, wilda, kHallTuneChannel);
}

std::optional<std::string> Playthrough::HallChorus() {
    const std::string line = ShownText("field.hall.chorus");
    // Numbers 3 and 2 are Cela and Brann, as the report names them. The spotlight and the channel
    // are expected to differ here: she is featured while he is the channel's performer.
    const std::int32_t cela = HallInstanceOf(3);
    const std::int32_t brann = HallInstanceOf(2);
    if (line.empty() || ProviderFacadeA::GetValue() != cela ||
        ProviderFacadeB::QueryB(kHallTuneChannel) != brann)
        return std::nullopt;
    return fmt::format(
        "\"{}\"; the spotlight features character instance {}, Cela; Brann (instance {}) plays "
        "last on channel {}",
        line, cela, brann, kHallTuneChannel);
}

// The Elder of the report is kHallMaren. Tam is checked by standing alone: he shares the second
// channel with Iola, the query yields one performer, and she is the last to sing there.
std::optional<std::string> Playthrough::HallTownsfolk() {
    const std::string line = ShownText("field.hall.townsfolk");
    const std::int32_t maren = HallInstanceOf(kHallMaren);
    const std::int32_t iola = HallInstanceOf(kHallIola);
    // A spotlight value of 0 means nobody is featured. Ada must be placed again, which sets this
    // stage apart from the earlier ones that kept her in reserve.
    if (line.empty() || !HallGone(kHallWynn) || !HallGone(kHallWilda) || !HallPlaced(kHallAda) ||
        !HallInReserve(kHallMaren) || !HallInReserve(kHallTam) || !HallInReserve(kHallIola) ||
        ProviderFacadeA::GetValue() != 0 || ProviderFacadeB::QueryB(kHallTuneChannel) != maren ||
        ProviderFacadeB::QueryB(kHallSecondChannel) != iola)
        return std::nullopt;
    return fmt::format(
        "\"{}\"; {}; {}; the Elder (instance {}) sings on channel {}, Iola (instance {}) last on "
        "channel {}",
        line, HallStandingText(kHallAda), HallStandingsText(kHallTownsfolk), maren, kHallTuneChannel, iola,
        kHallSecondChannel);
}

// A channel whose performer is 0 has nobody playing, and both must be silent. Testing the first
// alone would miss Iola's song on the second.
std::optional<std::string> Playthrough::HallFarewell() {
    const std::string line = ShownText("field.hall.farewell");
    if (line.empty() || !HallPlaced(kHallAda) || ProviderFacadeB::QueryB(kHallTuneChannel) != 0 ||
        ProviderFacadeB::QueryB(kHallSecondChannel) != 0)
        return std::nullopt;
    // The townsfolk are owned still but no longer joined; one of them left in reserve holds the
    // stage back.
    for (const std::int32_t number : kHallTownsfolk)
        if (!HallGone(number))
            return std::nullopt;
    return fmt::format("\"{}\"; {}", line, HallStandingText(kHallAda));
}

// The one detector besides HallAtKeeper that reads no shown text: the farewell has been turned by
// now, so the event's end line stands in for it.
std::optional<std::string> Playthrough::HallDone() {
    if (!Seen(kHallEnded))
        return std::nullopt;
    // Every hireling the keeper presented has gone again; the party is the one that came in.
    for (const std::int32_t number : kHallHirelings)
        if (!HallGone(number))
            return std::nullopt;
    return fmt::format("the hall's doors closed, every hireling gone; {}; {}; {}", Describe(Spot()),
                       DescribeParty(Party()), DescribeItems(Items()));
}

}  // namespace game
