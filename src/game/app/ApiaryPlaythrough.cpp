// The apiary in Emberford (a script with the line `stages apiary-effects`): the stages of a new game as far
// as the town, the walk to Beekeeper Hedda's hives, then the Hive Queen's swarm. Hedda hands over two pots of
// the hive's honey; the queen's Swarm Call is followed up by three strikes of her swarm, her Waggle Dance by
// a dive on the whole party, and her Wild Buzz and Hive Hum each perform a command drawn from the hive's
// weighted rows. On the party's side Dorn casts Ember, Ada tastes the Echo Honey and casts it again as Dorn
// did, and Brann tastes the Royal Jelly and does again what Ada has just done. The swarm beaten, it settles
// back into its hives.
#include <algorithm>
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
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// The swarm's formation (the Hive Queen alone), her name key, the event that starts it and its return's line.
constexpr std::int32_t kApiaryFormation = 1560;
constexpr const char* kApiaryQueenKey = "enemy.apiary.queen";
constexpr const char* kApiaryEventStarted = "Event 'emberford_apiary' started";
constexpr const char* kApiaryCalmKey = "field.apiary.calm";
constexpr const char* kApiaryTownName = "emberford";
// The queen's workings and her swarm's strikes: Swarm Call (effect kind 6: Drone Dive, Sting, Sting as
// follow-ups), the Waggle Dance (kind 7: a Drone Dive), the Wild Buzz (kind 19: a command drawn from
// follow-up group 1560) and the Hive Hum (kind 38: one drawn from group 1561, its targets chosen afresh).
constexpr std::int32_t kApiarySwarmCall = 1560;
constexpr std::int32_t kApiarySting = 1561;
constexpr std::int32_t kApiaryDroneDive = 1562;
constexpr std::int32_t kApiaryWaggleDance = 1563;
constexpr std::int32_t kApiaryWildBuzz = 1564;
constexpr std::int32_t kApiaryHiveHum = 1565;
constexpr std::int32_t kApiaryBuzzGroup = 1560;
constexpr std::int32_t kApiaryHumGroup = 1561;
constexpr int kApiaryGroupColumn = 1;
constexpr int kApiaryCommandColumn = 2;
// The honey pots (items): the Echo Honey (effect kind 21) and the Royal Jelly (kind 22), each of which has
// its taster perform again the newest action a party member finished, and the captions their use shows.
constexpr std::int32_t kApiaryEchoHoney = 1560;
constexpr std::int32_t kApiaryRoyalJelly = 1561;
constexpr const char* kApiaryHoneyCaption = "Battle: the caption \"Echo Honey\" shows";
constexpr const char* kApiaryJellyCaption = "Battle: the caption \"Royal Jelly\" shows";
// An item's use, as the battle logs the action (an item action carries no command of its own).
constexpr std::int32_t kApiaryItemCommand = 0;
constexpr const char* kApiaryItemTask = "ItemCommandTask";
constexpr const char* kApiaryFoe = "a foe";
// Emberford, and the tile below the hives (at (14, 9)), facing up.
constexpr std::int32_t kApiaryTownMap = 1;
constexpr std::int32_t kApiaryStandX = 14;
constexpr std::int32_t kApiaryStandY = 10;
constexpr std::int32_t kApiaryFacingUp = 1;

// One action the battle played, as its log line names it, with the popups shown over units until the next
// action's line: "Name (figure)".
struct ApiaryPlay {
    std::string actor;
    std::int32_t command = 0;
    std::string task;
    std::vector<std::string> struck;
};

std::vector<ApiaryPlay> ApiaryPlaysIn(const std::vector<std::string>& lines) {
    static const std::regex played(R"(Battle: (.+) plays command (\d+) through (\S+))");
    static const std::regex popup(R"(Battle: the number popup shows (.+?) over (.+?) at \()");
    std::vector<ApiaryPlay> plays;
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, played))
            plays.push_back({match[1].str(), std::stoi(match[2].str()), match[3].str(), {}});
        else if (!plays.empty() && std::regex_search(line, match, popup))
            plays.back().struck.push_back(fmt::format("{} ({})", match[2].str(), match[1].str()));
    }
    return plays;
}

// The index of the first play of `command` by `actor` at or after `from`, or the plays' size.
std::size_t ApiaryFind(const std::vector<ApiaryPlay>& plays, const std::string& actor, std::int32_t command,
                       std::size_t from = 0) {
    for (std::size_t index = from; index < plays.size(); ++index)
        if (plays[index].actor == actor && plays[index].command == command)
            return index;
    return plays.size();
}

const BattleUnit* ApiaryQueen() {
    return Playthrough::SideFoe(kApiaryFormation, kApiaryQueenKey);
}

std::string DescribeApiaryQueen(const BattleUnit& queen) {
    const BattleUnitStatus& status = *queen.GetParameters();
    return fmt::format("{} at {}/{} HP", Playthrough::SideUnitName(queen), status.GetCurrentHp(),
                       status.GetMaxHp());
}

// The members of the swarm's battle still standing.
std::size_t ApiaryStandingMembers() {
    const std::vector<BattleUnit*> party = BattleManager::Instance().GetPartyUnits();
    return static_cast<std::size_t>(std::count_if(party.begin(), party.end(), Playthrough::IsStandingUnit));
}

// The commands of the follow-up group's rows, in the table's order.
std::vector<std::int32_t> ApiaryGroupCommands(std::int32_t group) {
    std::vector<std::int32_t> commands;
    for (const FollowUpRecord* row : RecordLookup::Records<FollowUpRecord>())
        if (row->GetInt(kApiaryGroupColumn) == group)
            commands.push_back(row->GetInt(kApiaryCommandColumn));
    return commands;
}

std::string ApiaryStruck(const ApiaryPlay& play) {
    return play.struck.empty() ? std::string("nobody") : fmt::format("{}", fmt::join(play.struck, ", "));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::ApiaryStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the hives and the swarm.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"apiary", "the apiary", "the walk to Hedda's hives, facing them at (14, 9)", 1800},
                        &Playthrough::ApiaryReached});
        made.push_back({{"apiary-met", "the swarm",
                         "the hives' event giving the two honey pots and starting the Hive Queen's battle "
                         "(formation 1560)",
                         1800},
                        &Playthrough::ApiaryMet});
        made.push_back(
            {{"apiary-swarm", "the swarm call",
              "Swarm Call (command 1560, effect kind 6) followed up by a Drone Dive and two Stings", 3600},
             &Playthrough::ApiarySwarmCalled});
        made.push_back({{"apiary-turn1", "Brann's first turn", "the battle menu open for Brann", 1800},
                        &Playthrough::ApiaryBrannTurn});
        made.push_back({{"apiary-turn2", "Cela's first turn", "the battle menu open for Cela", 1800},
                        &Playthrough::ApiaryCelaTurn});
        made.push_back({{"apiary-turn3", "Dorn's first turn", "the battle menu open for Dorn", 1800},
                        &Playthrough::ApiaryDornTurn});
        made.push_back({{"apiary-turn4", "Ada's first turn", "the battle menu open for Ada", 1800},
                        &Playthrough::ApiaryAdaTurn});
        made.push_back({{"apiary-turn5", "Brann's second turn", "the battle menu open for Brann", 1800},
                        &Playthrough::ApiaryBrannTurn});
        made.push_back(
            {{"apiary-waggle", "the waggle dance",
              "the Waggle Dance (command 1563, effect kind 7) followed up by a Drone Dive on the party",
              3600},
             &Playthrough::ApiaryWaggled});
        made.push_back(
            {{"apiary-honey", "the echo honey",
              "Ada's Echo Honey (effect kind 21) having her play again the newest action a friend finished",
              3600},
             &Playthrough::ApiaryHoneyTasted});
        made.push_back({{"apiary-jelly", "the royal jelly",
                         "Brann's Royal Jelly (effect kind 22) having him play again the newest action a "
                         "friend finished",
                         3600},
                        &Playthrough::ApiaryJellyTasted});
        made.push_back(
            {{"apiary-buzz", "the wild buzz",
              "the Wild Buzz (command 1564, effect kind 19) performing a command drawn from group 1560",
              3600},
             &Playthrough::ApiaryBuzzed});
        made.push_back(
            {{"apiary-hum", "the hive hum",
              "the Hive Hum (command 1565, effect kind 38) performing a command drawn from group 1561 on the "
              "targets chosen afresh",
              3600},
             &Playthrough::ApiaryHummed});
        made.push_back(
            {{"apiary-won", "the hives settled", kSideFightWonWaitsFor, 3600}, &Playthrough::ApiaryWon});
        return made;
    }();
    return stages;
}

std::vector<std::string> Playthrough::ApiaryLines(bool wholeRun) const {
    std::vector<std::string> since;
    for (const auto& [frame, line] : lines_)
        if (wholeRun || frame >= stageFrame_)
            since.push_back(line);
    return since;
}

std::optional<std::string> Playthrough::ApiaryReached() {
    return SpotReached(kApiaryTownMap, kApiaryStandX, kApiaryStandY, kApiaryFacingUp);
}

std::optional<std::string> Playthrough::ApiaryMet() {
    const BattleUnit* queen = ApiaryQueen();
    if (queen == nullptr || !Seen(kApiaryEventStarted))
        return std::nullopt;
    // Both pots in the party's hands as the swarm comes down.
    const auto counts = ItemCounts();
    for (const std::int32_t pot : {kApiaryEchoHoney, kApiaryRoyalJelly}) {
        const auto found = counts.find(pot);
        if (found == counts.end() || found->second != 1)
            return std::nullopt;
    }
    return fmt::format("in the battle with formation {} from the hives' event: {}; {}; {}", kApiaryFormation,
                       DescribeApiaryQueen(*queen), DescribeItems(Items()), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ApiarySwarmCalled() {
    const BattleUnit* queen = ApiaryQueen();
    if (queen == nullptr)
        return std::nullopt;
    // The three follow-ups are the very next actions played, each by the queen and each striking.
    const std::vector<ApiaryPlay> plays = ApiaryPlaysIn(ApiaryLines(false));
    const std::size_t call = ApiaryFind(plays, kApiaryFoe, kApiarySwarmCall);
    if (plays.size() < call + 4)
        return std::nullopt;
    const std::int32_t expected[] = {kApiaryDroneDive, kApiarySting, kApiarySting};
    std::vector<std::string> followUps;
    for (std::size_t step = 0; step < 3; ++step) {
        const ApiaryPlay& play = plays[call + 1 + step];
        if (play.actor != kApiaryFoe || play.command != expected[step] || play.struck.empty())
            return std::nullopt;
        followUps.push_back(fmt::format("command {} on {}", play.command, ApiaryStruck(play)));
    }
    return fmt::format("Swarm Call (command {}) followed up by {}; {}", kApiarySwarmCall, Joined(followUps),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ApiaryTurnOf(const std::string& member) {
    if (ApiaryQueen() == nullptr || !MenuWindowHost::HasInstance())
        return std::nullopt;
    const MenuWindowHost& host = *MenuWindowHost::Instance();
    const BattleUnit* shown = host.GetCurrentView();
    if (!host.IsReady() || shown == nullptr || SideUnitName(*shown) != member)
        return std::nullopt;
    const BattleUnitStatus& status = *shown->GetParameters();
    return fmt::format("the command menu open for {} at {}/{} HP, {}/{} MP", member, status.GetCurrentHp(),
                       status.GetMaxHp(), status.GetCurrentMp(), status.GetMaxMp());
}

std::optional<std::string> Playthrough::ApiaryBrannTurn() {
    return ApiaryTurnOf("Brann");
}

std::optional<std::string> Playthrough::ApiaryCelaTurn() {
    return ApiaryTurnOf("Cela");
}

std::optional<std::string> Playthrough::ApiaryDornTurn() {
    return ApiaryTurnOf("Dorn");
}

std::optional<std::string> Playthrough::ApiaryAdaTurn() {
    return ApiaryTurnOf("Ada");
}

std::optional<std::string> Playthrough::ApiaryTasted(const std::string& member, std::int32_t item,
                                                     const char* caption) {
    const BattleUnit* queen = ApiaryQueen();
    if (queen == nullptr)
        return std::nullopt;
    // The taste since the stage before; what the pot replays, the newest action a party member played
    // before it, may lie further back in the battle.
    const std::vector<ApiaryPlay> plays = ApiaryPlaysIn(ApiaryLines(true));
    const std::size_t recent = ApiaryPlaysIn(ApiaryLines(false)).size();
    const std::size_t tasted = ApiaryFind(plays, member, kApiaryItemCommand, plays.size() - recent);
    if (tasted + 1 >= plays.size() || plays[tasted].task != kApiaryItemTask)
        return std::nullopt;
    std::optional<ApiaryPlay> newest;
    for (std::size_t index = 0; index < tasted; ++index)
        if (plays[index].actor != kApiaryFoe)
            newest = plays[index];
    const ApiaryPlay& again = plays[tasted + 1];
    if (!newest || again.actor != member || again.command != newest->command || again.struck.empty())
        return std::nullopt;
    if (!Seen(caption))
        return std::nullopt;
    return fmt::format("{} tasted item {} and played {}'s command {} again through {}: {} struck; {}", member,
                       item, newest->actor, again.command, again.task, ApiaryStruck(again),
                       DescribeApiaryQueen(*queen));
}

std::optional<std::string> Playthrough::ApiaryHoneyTasted() {
    return ApiaryTasted("Ada", kApiaryEchoHoney, kApiaryHoneyCaption);
}

std::optional<std::string> Playthrough::ApiaryJellyTasted() {
    return ApiaryTasted("Brann", kApiaryRoyalJelly, kApiaryJellyCaption);
}

std::optional<std::string> Playthrough::ApiaryWaggled() {
    if (ApiaryQueen() == nullptr)
        return std::nullopt;
    const std::vector<ApiaryPlay> plays = ApiaryPlaysIn(ApiaryLines(false));
    const std::size_t dance = ApiaryFind(plays, kApiaryFoe, kApiaryWaggleDance);
    if (dance + 1 >= plays.size())
        return std::nullopt;
    // The dive follows at once and reaches every member still standing.
    const ApiaryPlay& dive = plays[dance + 1];
    if (dive.actor != kApiaryFoe || dive.command != kApiaryDroneDive ||
        dive.struck.size() != ApiaryStandingMembers())
        return std::nullopt;
    return fmt::format("the Waggle Dance (command {}) followed up by command {} on {}; {}",
                       kApiaryWaggleDance, dive.command, ApiaryStruck(dive), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ApiaryDrawn(std::int32_t command, std::int32_t group) {
    if (ApiaryQueen() == nullptr)
        return std::nullopt;
    const std::vector<ApiaryPlay> plays = ApiaryPlaysIn(ApiaryLines(false));
    const std::size_t working = ApiaryFind(plays, kApiaryFoe, command);
    if (working + 1 >= plays.size())
        return std::nullopt;
    // The drawn command follows at once, one of the group's rows.
    const ApiaryPlay& drawn = plays[working + 1];
    const std::vector<std::int32_t> rows = ApiaryGroupCommands(group);
    if (drawn.actor != kApiaryFoe || std::find(rows.begin(), rows.end(), drawn.command) == rows.end() ||
        drawn.struck.empty())
        return std::nullopt;
    std::vector<std::string> named;
    for (const std::int32_t row : rows)
        named.push_back(std::to_string(row));
    return fmt::format(
        "command {} drew command {} from follow-up group {} (commands {}), which struck {}; {}", command,
        drawn.command, group, Joined(named), ApiaryStruck(drawn), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ApiaryBuzzed() {
    return ApiaryDrawn(kApiaryWildBuzz, kApiaryBuzzGroup);
}

std::optional<std::string> Playthrough::ApiaryHummed() {
    // The hum was aimed at one member; its drawn dive, its targets chosen afresh, reaches every member still
    // standing.
    const std::optional<std::string> drawn = ApiaryDrawn(kApiaryHiveHum, kApiaryHumGroup);
    if (!drawn)
        return std::nullopt;
    const std::vector<ApiaryPlay> plays = ApiaryPlaysIn(ApiaryLines(false));
    const std::size_t hum = ApiaryFind(plays, kApiaryFoe, kApiaryHiveHum);
    if (plays[hum + 1].struck.size() != ApiaryStandingMembers())
        return std::nullopt;
    return drawn;
}

std::optional<std::string> Playthrough::ApiaryWon() {
    return SideFightWon(kApiaryTownName, kApiaryCalmKey);
}

}  // namespace game
