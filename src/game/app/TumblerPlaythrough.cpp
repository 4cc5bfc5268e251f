// The Shrine Tumbler's side fight on the Lantern Shrine's first floor (a script with the line
// `stages shrine-tumbler`): the stages of a new game out to the shrine's first floor, then the tumbler's
// show. After a pin toss and a cartwheel kick he lands a leeching flip on a member, whose blow's damage he
// takes back as his own HP (the drain of HP, held to what the member had).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The tumbler's formation (the Shrine Tumbler alone), his name key, the event that starts it and its
// return's line.
constexpr std::int32_t kTumblerFormation = 1780;
constexpr const char* kTumblerKey = "enemy.tumbler.acrobat";
constexpr const char* kTumblerEventStarted = "Event 'shrine_tumbler' started";
constexpr const char* kTumblerBowsKey = "field.tumbler.bows";
constexpr const char* kTumblerShrineMap = "lantern_shrine_1f";
// His Leeching Flip (command kind 7, whose row in the command types gives it the class its effect set's
// drain asks for).
constexpr std::int32_t kLeechingFlip = 1781;

const BattleUnit* TumblerFoe() {
    return Playthrough::SideFoe(kTumblerFormation, kTumblerKey);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TumblerStages() {
    // A new game out to the shrine as shrine_vigil.txt walks it, then the tumbler's show.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"tumbler", "the Shrine Tumbler",
                         "the tumbler's event to start the Shrine Tumbler's battle (formation 1780)", 1800},
                        &Playthrough::TumblerMet});
        made.push_back({{"tumbler-drain", "the leeching flip",
                         "the Leeching Flip (command 1781) draining a member's HP into the tumbler's", 3600},
                        &Playthrough::TumblerDrained});
        made.push_back(
            {{"tumbler-won", "the tumbler's bow", kSideFightWonWaitsFor, 5400}, &Playthrough::TumblerWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TumblerMet() {
    const BattleUnit* tumbler = TumblerFoe();
    if (tumbler == nullptr || !Seen(kTumblerEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *tumbler->GetParameters();
    return fmt::format(
        "in the battle with formation {} from the tumbler's event ({} foe): {} at {}/{} HP; {}",
        kTumblerFormation, BattleManager::Instance().GetEnemyUnits().size(), SideUnitName(*tumbler),
        status.GetCurrentHp(), status.GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TumblerDrained() {
    const BattleUnit* tumbler = TumblerFoe();
    if (tumbler == nullptr)
        return std::nullopt;
    // His HP and the party as the flip began (the party's blows have lowered his by then); after it, his HP
    // above what it was, and the popups of the drain over the member and over him.
    const BattleUnitStatus& status = *tumbler->GetParameters();
    const std::string played = FoePlayed(kLeechingFlip, "EffectSequenceTask");
    if (!Seen(played)) {
        tumblerHp_ = status.GetCurrentHp();
        tumblerPartyBefore_ = Party();
        return std::nullopt;
    }
    if (tumblerHp_ >= status.GetMaxHp()) {
        Stop(fmt::format("failed: the tumbler flipped at full HP ({}), so no drain can show", tumblerHp_));
        return std::nullopt;
    }
    if (status.GetCurrentHp() <= tumblerHp_)
        return std::nullopt;
    // What he gained came out of the member the flip struck (his gain stops at his maximum).
    const std::int32_t gained = status.GetCurrentHp() - tumblerHp_;
    bool drained = false;
    std::vector<std::string> members;
    for (const Member& member : Party())
        for (const Member& was : tumblerPartyBefore_)
            if (was.name == member.name) {
                drained = drained || was.hp - member.hp >= gained;
                members.push_back(
                    fmt::format("{} {} -> {}/{} HP", member.name, was.hp, member.hp, member.maxHp));
            }
    if (!drained) {
        Stop(fmt::format("failed: the tumbler gained {} HP that no member lost", gained));
        return std::nullopt;
    }
    return fmt::format("the Leeching Flip (command {}) drained HP for {}: {} -> {}/{} HP; {}", kLeechingFlip,
                       SideUnitName(*tumbler), tumblerHp_, status.GetCurrentHp(), status.GetMaxHp(),
                       fmt::join(members, ", "));
}

std::optional<std::string> Playthrough::TumblerWon() {
    return SideFightWon(kTumblerShrineMap, kTumblerBowsKey);
}

}  // namespace game
