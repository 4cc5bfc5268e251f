// The harvest tourney's practice bout in Emberford (a script with the line `stages harvest-tourney`): the
// stages of a new game as far as the town, then the Sheaf Champion's battle, each of its stages with its
// detector: the special moves it shows one a turn.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"

namespace game {

namespace {

// The ring's formation (the Sheaf Champion alone), the event that starts it and its return's line.
constexpr std::int32_t kTourneyFormation = 500;
// The text must agree with the event log's wording letter for letter, since TourneyMet finds the
// event only by looking for this line through Seen.
constexpr const char* kTourneyEventStarted = "Event 'emberford_tourney' started";
constexpr const char* kTourneyWonKey = "field.tourney.won";
// The champion's moves, in the order its slot script shows them, and the tasks that play them.
constexpr std::int32_t kBow = 500;
constexpr std::int32_t kFlurry = 501;
constexpr std::int32_t kSweep = 502;
constexpr std::int32_t kChaff = 503;
constexpr std::int32_t kLots = 141;
// The flurry's strikes.
constexpr std::size_t kFlurryStrikes = 4;
// Emberford.
constexpr const char* kTourneyTownMap = "emberford";

}  // namespace

// The table pairs each stage's description with the member function that detects it. A detector
// returns nothing while its evidence is incomplete and a sentence for the report once it is there.
// The moves stand in the order the champion shows them, which TourneyFlurry relies on when it
// waits for the sweep. The table is a function static, built on the first call, so the returned
// reference stays valid afterwards.
const std::vector<Playthrough::RoadStage>& Playthrough::TourneyStages() {
    // A new game in Emberford as the playthrough starts it, then the tourney's ring.
    static const std::vector<RoadStage> stages = {
        {PlaythroughStage::Named("boot"), &Playthrough::Booted},
        {PlaythroughStage::Named("title"), &Playthrough::TitleShown},
        {PlaythroughStage::Named("new-game"), &Playthrough::NewGameEntered},
        {PlaythroughStage::Named("opening"), &Playthrough::OpeningPartyFormed},
        {{"tourney", "the practice bout",
          "the tourney ring's event to start the Sheaf Champion's battle (formation 500)", 1800},
         &Playthrough::TourneyMet},
        {{"bow", "the bow", "the champion's Harvest Bow played as a pose (Command34Task)", 1800},
         &Playthrough::TourneyBowed},
        {{"flurry", "the flurry", "the Threshing Flurry's four strikes, each on a member drawn at random",
          3600},
         &Playthrough::TourneyFlurry},
        {{"sweep", "the sweep", "the Scythe Sweep played as a two-hand strike on a member", 3600},
         &Playthrough::TourneySwept},
        {{"chaff", "the chaff storm", "the party faded from sight while the Chaff Storm strikes, then shown",
          3600},
         &Playthrough::TourneyChaff},
        {{"lots", "the lots", "the Tourney Lots' cursor run over every fighter and landed on the one struck",
          3600},
         &Playthrough::TourneyLots},
        {{"tourney-won", "the ribbon",
          "the bout won, its result window closed and the return event's line shown on the field", 5400},
         &Playthrough::TourneyWon},
    };
    return stages;
}

// Party units are asked for first, so a formation id counts only while a battle has its party in
// place. Every detector of the bout except TourneyWon begins with this check.
bool Playthrough::InTourney() const {
    const BattleManager& battle = BattleManager::Instance();
    return !battle.GetPartyUnits().empty() && battle.GetFormationId() == kTourneyFormation;
}

// Builds the log line that marks a foe's move, for example "Battle: a foe plays command 501
// through RepeatedStrikeTask". It serves both as a line to look for with Seen and as the starting
// point for MembersStruckAfter, so its wording must stay in step with the log.
std::string Playthrough::FoePlayed(std::int32_t command, const char* task) {
    return fmt::format("Battle: a foe plays command {} through {}", command, task);
}

// Collects the number popups over party members that follow the played line, up to the first line
// containing the closing text. There is one entry for each popup, in log order, so a member struck
// twice appears twice.
std::vector<std::string> Playthrough::MembersStruckAfter(const std::string& played,
                                                         const std::string& until) {
    // From "Battle: the number popup shows 12 over Tam at" the groups are "12" and "Tam". The name
    // has to be a single run without spaces.
    static const std::regex popup(R"(Battle: the number popup shows (.+?) over (\S+) at)");
    std::vector<std::string> struck;
    for (const std::string& line : LinesAfter(played)) {
        // The emptiness test matters: find reports an empty text at position 0 of any line, which
        // would end the scan at once.
        if (!until.empty() && line.find(until) != std::string::npos)
            break;
        std::smatch match;
        if (!std::regex_search(line, match, popup))
            continue;
        // Popups over foes match the pattern too; comparing names with the party drops them.
        for (const Member& member : Party())
            if (member.name == match[2].str())
                struck.push_back(fmt::format("{} ({})", member.name, match[1].str()));
    }
    return struck;
}

std::optional<std::string> Playthrough::TourneyMet() {
    if (!InTourney() || !Seen(kTourneyEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the ring's event ({} foe); {}",
                       kTourneyFormation, BattleManager::Instance().GetEnemyUnits().size(),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TourneyBowed() {
    // The pose's stage ends with the champion's next move chosen; the bow itself struck nobody's HP away
    // beyond its closing tap (no figure is fixed).
    if (!InTourney() || !Seen(FoePlayed(kBow, "Command34Task")))
        return std::nullopt;
    return fmt::format("the Harvest Bow (command {}) played through Command34Task; {}", kBow,
                       DescribeParty(Party()));
}

// Counts popups rather than distinct members, because the random draw may pick the same member
// again: strikes on A, B, A and A make four.
std::optional<std::string> Playthrough::TourneyFlurry() {
    if (!InTourney())
        return std::nullopt;
    // The closing text is also part of the flurry's own line, so this depends on LinesAfter
    // starting beyond that line. Stopping at the next foe command keeps the sweep's popup out of
    // the count.
    const std::vector<std::string> struck =
        MembersStruckAfter(FoePlayed(kFlurry, "RepeatedStrikeTask"), "Battle: a foe plays command");
    // Waiting for the sweep's line means the flurry's stretch of the log is closed before it is
    // reported.
    if (struck.size() < kFlurryStrikes || !Seen(FoePlayed(kSweep, "Command608Task")))
        return std::nullopt;
    return fmt::format(
        "the Threshing Flurry (command {}) played through RepeatedStrikeTask: {} popups over "
        "members: {}",
        kFlurry, struck.size(), fmt::join(struck, ", "));
}

std::optional<std::string> Playthrough::TourneySwept() {
    if (!InTourney())
        return std::nullopt;
    // This scan has no later move to close it, so only the first entry is used as the sweep's
    // popup.
    const std::vector<std::string> struck = MembersStruckAfter(FoePlayed(kSweep, "Command608Task"), "");
    if (struck.empty())
        return std::nullopt;
    return fmt::format("the Scythe Sweep (command {}) played through Command608Task: its popup over {}",
                       kSweep, struck.front());
}

std::optional<std::string> Playthrough::TourneyChaff() {
    if (!InTourney())
        return std::nullopt;
    const std::string faded = fmt::format("fades from sight for command {}", kChaff);
    const std::string shown = fmt::format("Battle: the party shows again after command {}", kChaff);
    if (!Seen(FoePlayed(kChaff, "PartyFadeTask")) || !Seen(faded) || !Seen(shown))
        return std::nullopt;
    // The line showing the party again closes the stretch, so a popup counts only if it was logged
    // while the party was hidden.
    const std::vector<std::string> struck = MembersStruckAfter(FoePlayed(kChaff, "PartyFadeTask"), shown);
    if (struck.empty())
        return std::nullopt;
    return fmt::format(
        "the Chaff Storm (command {}) played through PartyFadeTask: the party faded from sight, "
        "{} struck, the party shown again",
        kChaff, struck.front());
}

std::optional<std::string> Playthrough::TourneyLots() {
    if (!InTourney() || !Seen(FoePlayed(kLots, "RouletteTargetTask")))
        return std::nullopt;
    // The name group takes spaces, unlike the popup pattern. A line ending "after 9 of 4 units" is
    // reported as 9 steps over 4 fighters.
    static const std::regex lands(R"(Battle: the roulette lands on (.+) after (\d+) of (\d+) units)");
    for (const auto& [frame, line] : lines_) {
        std::smatch match;
        // Lines from frames before stageFrame_ are passed over, and the first landing from then on
        // is the one reported.
        if (frame >= stageFrame_ && std::regex_search(line, match, lands))
            return fmt::format(
                "the Tourney Lots (command {}) played through RouletteTargetTask: the cursor ran "
                "{} steps over {} fighters and landed on {}",
                kLots, match[2].str(), match[3].str(), match[1].str());
    }
    return std::nullopt;
}

// InTourney is not asked here, since the return line is awaited on the town map, after the battle.
std::optional<std::string> Playthrough::TourneyWon() {
    return SideFightWon(kTourneyTownMap, kTourneyWonKey);
}

}  // namespace game
