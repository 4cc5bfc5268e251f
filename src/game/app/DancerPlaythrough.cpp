// The blade dancer in Emberford's square (a script with the line `stages blade-dancer`): the stages of a new
// game as far as the town, the walk to her tile, then her dance. One figure a turn: she counts herself in
// and quickens her step (her beat counter set, then raised), whirls her fans through the whole party (each
// member struck for their level's share of the whirl), improvises a figure borrowed from her own repertoire
// and ends the dance with a bow that spends her.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The dance's formation (the Blade Dancer alone), her name key, the event that starts it and its return's
// line.
constexpr std::int32_t kDancerFormation = 1740;
constexpr const char* kDancerKey = "enemy.dancer.blade";
constexpr const char* kDancerEventStarted = "Event 'emberford_dancer' started";
constexpr const char* kDancerBowedKey = "field.dancer.bowed";
constexpr const char* kDancerTownName = "emberford";
// Her figures: Count In sets her beat counter (script value 5) to 1, Quickstep adds 2 to it, Fan Whirl
// strikes every member for level x 80 shared among the targets, Improvise borrows a figure from her own
// repertoire (combination group 1740: a Flourish at a member), the Final Bow deals her a thousand.
constexpr std::int32_t kCountIn = 1740;
constexpr std::int32_t kQuickstep = 1741;
constexpr std::int32_t kFanWhirl = 1742;
constexpr std::int32_t kFinalBow = 1743;
constexpr std::int32_t kImprovise = 1744;
constexpr std::int32_t kFlourish = 1745;
constexpr std::int32_t kBeatCounter = 5;
constexpr std::int32_t kCountedIn = 1;
constexpr std::int32_t kQuickened = 3;
constexpr std::int32_t kWhirlFactor = 80;
// Emberford, and the tile left of the dancer (at (10, 12)), facing right.
constexpr std::int32_t kDancerTownMap = 1;
constexpr std::int32_t kDancerStandX = 9;
constexpr std::int32_t kDancerStandY = 12;
constexpr std::int32_t kDancerFacingRight = 2;

const BattleUnit* DancerFoe() {
    return Playthrough::SideFoe(kDancerFormation, kDancerKey);
}

std::string DancerPlayed(std::int32_t command) {
    return fmt::format("plays command {} through", command);
}

std::string DescribeDancer(const BattleUnit& dancer) {
    const BattleUnitStatus& status = *dancer.GetParameters();
    return fmt::format("{} at {}/{} HP, beat counter {}", Playthrough::SideUnitName(dancer),
                       status.GetCurrentHp(), status.GetMaxHp(), status.GetScriptValue(kBeatCounter));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::DancerStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the dancer and her dance.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"dancer", "the blade dancer", "the walk to the dancer, facing her at (10, 12)", 1800},
             &Playthrough::DancerReached});
        made.push_back({{"dancer-met", "the dance",
                         "the dancer's event to start the Blade Dancer's battle (formation 1740)", 1800},
                        &Playthrough::DancerMet});
        made.push_back({{"dancer-counted", "the count-in",
                         "Count In (command 1740) setting the dancer's beat counter to 1", 3600},
                        &Playthrough::DancerCounted});
        made.push_back({{"dancer-quickstep", "the quickstep",
                         "Quickstep (command 1741) raising the dancer's beat counter by 2, to 3", 3600},
                        &Playthrough::DancerQuickened});
        made.push_back({{"dancer-whirl", "the fan whirl",
                         "Fan Whirl (command 1742) striking every member for level x 80 / 4", 3600},
                        &Playthrough::DancerWhirled});
        made.push_back(
            {{"dancer-improvise", "the improvisation",
              "Improvise (command 1744) borrowing a Flourish (command 1745) that strikes a member", 3600},
             &Playthrough::DancerImprovised});
        made.push_back(
            {{"dancer-bow", "the final bow",
              "the Final Bow (command 1743) dealing the dancer a thousand points: she falls", 3600},
             &Playthrough::DancerBowed});
        made.push_back(
            {{"dancer-won", "the dancer's thanks", kSideFightWonWaitsFor, 3600}, &Playthrough::DancerWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::DancerReached() {
    return SpotReached(kDancerTownMap, kDancerStandX, kDancerStandY, kDancerFacingRight);
}

std::optional<std::string> Playthrough::DancerMet() {
    const BattleUnit* dancer = DancerFoe();
    if (dancer == nullptr || !Seen(kDancerEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the dancer's event: {}; {}", kDancerFormation,
                       DescribeDancer(*dancer), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::DancerCounted() {
    const BattleUnit* dancer = DancerFoe();
    if (dancer == nullptr || !Seen(DancerPlayed(kCountIn)))
        return std::nullopt;
    if (dancer->GetParameters()->GetScriptValue(kBeatCounter) != kCountedIn)
        return std::nullopt;
    return fmt::format("Count In (command {}) set the beat counter (script value {}) to {}: {}", kCountIn,
                       kBeatCounter, kCountedIn, DescribeDancer(*dancer));
}

std::optional<std::string> Playthrough::DancerQuickened() {
    const BattleUnit* dancer = DancerFoe();
    if (dancer == nullptr || !Seen(DancerPlayed(kQuickstep)))
        return std::nullopt;
    if (dancer->GetParameters()->GetScriptValue(kBeatCounter) != kQuickened)
        return std::nullopt;
    return fmt::format("Quickstep (command {}) raised the beat counter {} -> {}: {}", kQuickstep, kCountedIn,
                       kQuickened, DescribeDancer(*dancer));
}

std::optional<std::string> Playthrough::DancerWhirled() {
    const BattleUnit* dancer = DancerFoe();
    if (dancer == nullptr)
        return std::nullopt;
    // The party as the whirl began; after it, every member standing then down by exactly its level's share.
    if (!Seen(DancerPlayed(kFanWhirl))) {
        dancerPartyBefore_ = Party();
        return std::nullopt;
    }
    const std::vector<Member> party = Party();
    if (party.size() != dancerPartyBefore_.size() || party.empty())
        return std::nullopt;
    const auto targets = static_cast<std::int32_t>(party.size());
    std::vector<std::string> struck;
    for (std::size_t index = 0; index < party.size(); ++index) {
        const Member& was = dancerPartyBefore_[index];
        const Member& member = party[index];
        if (was.hp == 0)
            continue;
        const std::int32_t share = was.level * kWhirlFactor / targets;
        if (member.hp != std::max(0, was.hp - share))
            return std::nullopt;
        struck.push_back(fmt::format("{} (level {}) {} -> {}/{} HP", member.name, was.level, was.hp,
                                     member.hp, member.maxHp));
    }
    if (struck.empty())
        return std::nullopt;
    return fmt::format("Fan Whirl (command {}) struck each member for level x {} / {}: {}", kFanWhirl,
                       kWhirlFactor, targets, fmt::join(struck, ", "));
}

std::optional<std::string> Playthrough::DancerImprovised() {
    const BattleUnit* dancer = DancerFoe();
    if (dancer == nullptr || !Seen(DancerPlayed(kImprovise)))
        return std::nullopt;
    // The borrowed figure is queued as her follow-up: its line after Improvise's, then its popup over a
    // member.
    const std::string flourish = DancerPlayed(kFlourish);
    bool followed = false;
    for (const std::string& line : LinesAfter(DancerPlayed(kImprovise)))
        followed = followed || line.find(flourish) != std::string::npos;
    if (!followed)
        return std::nullopt;
    const std::vector<std::string> struck = MembersStruckAfter(flourish, " plays command ");
    if (struck.empty())
        return std::nullopt;
    return fmt::format(
        "Improvise (command {}) borrowed a Flourish (command {}) from her repertoire: {} struck; {}",
        kImprovise, kFlourish, fmt::join(struck, ", "), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::DancerBowed() {
    const BattleUnit* dancer = DancerFoe();
    if (dancer == nullptr || !Seen(DancerPlayed(kFinalBow)))
        return std::nullopt;
    if (dancer->GetParameters()->GetCurrentHp() != 0)
        return std::nullopt;
    return fmt::format("the Final Bow (command {}) spent the dancer: {}; {}", kFinalBow,
                       DescribeDancer(*dancer), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::DancerWon() {
    return SideFightWon(kDancerTownName, kDancerBowedKey);
}

}  // namespace game
