// The knife thrower in Emberford's west yard (a script with the line `stages knife-throw`): the stages of a
// new game as far as the town, the walk to Nell's mark, then her bout at the sparring post, in which Brisk
// the scout fights for the party alone, with the hunting knife she lends: the player picks his Throw Knife,
// the knife from the list it opens and the post, and the thrown-object task carries the knife to the post.
// The bout won, the four friends come back and Brisk goes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

// The bout's formation (the sparring master's post), its foe, the event that starts it and the return
// event's line.
constexpr std::int32_t kKnifeFormation = 1602;
constexpr const char* kKnifePostKey = "enemy.spar.post";
constexpr const char* kKnifeEventStarted = "Event 'emberford_knife' started";
constexpr const char* kKnifeDoneKey = "field.knife.done";
constexpr const char* kKnifeReturnEnded = "Event 'emberford_knife_won' ended";
// Brisk the scout (character 8) and the Knife Throw his Throw Knife command orders.
constexpr std::int32_t kKnifeGuest = 8;
constexpr std::int32_t kKnifeThrow = 1605;
constexpr const char* kKnifeTask = "ItemThrowTask";

// Emberford, and the tile right of Nell's mark (at (1, 7)), facing left.
constexpr std::int32_t kKnifeTownMap = 1;
constexpr const char* kKnifeTownName = "emberford";
constexpr std::int32_t kKnifeStandX = 2;
constexpr std::int32_t kKnifeStandY = 7;
constexpr std::int32_t kKnifeFacingLeft = 8;

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::KnifeStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the mark and the bout.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"knife", "the knife thrower", "the walk to Nell's mark, facing it at (1, 7)", 1800},
                        &Playthrough::KnifeReached});
        made.push_back({{"knife-met", "the throwing bout",
                         "her event to start the bout (formation 1602) with Brisk alone in the party", 1800},
                        &Playthrough::KnifeMet});
        made.push_back({{"knife-turn", "Brisk's first turn", "the battle menu open for Brisk", 1800},
                        &Playthrough::KnifeTurn});
        made.push_back({{"knife-thrown", "the thrown knife",
                         "Brisk's Throw Knife with the lent hunting knife (kind 609) played by the "
                         "thrown-object task, the post struck",
                         1800},
                        &Playthrough::KnifeThrown});
        made.push_back(
            {{"knife-won", "the thrower's praise", kSideFightWonWaitsFor, 3600}, &Playthrough::KnifeWon});
        made.push_back({{"knife-done", "the friends back",
                         "the return event over: Brisk gone, the four friends in the party again", 600},
                        &Playthrough::KnifeDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::KnifeReached() {
    return SpotReached(kKnifeTownMap, kKnifeStandX, kKnifeStandY, kKnifeFacingLeft);
}

std::optional<std::string> Playthrough::KnifeMet() {
    const BattleUnit* post = SideFoe(kKnifeFormation, kKnifePostKey);
    const BattleUnit* guest = PartyUnitOf(kKnifeGuest);
    if (post == nullptr || guest == nullptr || !Seen(kKnifeEventStarted))
        return std::nullopt;
    return fmt::format("in the bout with formation {} from her event: {}; {}", kKnifeFormation,
                       UnitAtHp(*post), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::KnifeTurn() {
    return GuestTurnCome(kKnifeGuest);
}

std::optional<std::string> Playthrough::KnifeThrown() {
    const BattleUnit* guest = PartyUnitOf(kKnifeGuest);
    const BattleUnit* post = SideFoe(kKnifeFormation, kKnifePostKey);
    if (guest == nullptr || post == nullptr)
        return std::nullopt;
    const std::string played =
        fmt::format("Battle: {} plays command {} through {}", SideUnitName(*guest), kKnifeThrow, kKnifeTask);
    if (!Seen(played))
        return std::nullopt;
    const std::vector<std::string> blows = BlowsOnAfter(*post, played);
    if (blows.empty())
        return std::nullopt;
    return fmt::format("command {} through {}, the post struck ({}); {}", kKnifeThrow, kKnifeTask,
                       Joined(blows), UnitAtHp(*post));
}

std::optional<std::string> Playthrough::KnifeWon() {
    return SideFightWon(kKnifeTownName, kKnifeDoneKey);
}

std::optional<std::string> Playthrough::KnifeDone() {
    // The bag as the bout left it: whether the throw spent the lent knife shows in it.
    const std::optional<std::string> back = FriendsBackAfter(kKnifeReturnEnded, "Brisk");
    if (!back)
        return std::nullopt;
    return fmt::format("{}; {}", *back, DescribeItems(Items()));
}

}  // namespace game
