// The pageant on the Lantern Shrine's first floor (a script with the line `stages pageant-story`): the walk
// into the shrine, then the Lantern Pageant, a fight staged like a play by the shrine's players. Its battle
// event starts the players' slot scripts (the lead gives his cue), has the prompter look whether the players
// are still at their lines (the slot scripts still running), passes the lead's cue on to the jester and, once
// the understudy has fallen, hands the lead the understudy's part (the tumbler caps the cue with his three
// tumbling follow-ups first). The second act, at the next talk, is the pageant master's: while he stands, the
// Lantern Dancer who falls rises again for an encore. The players' cues and parts are their script values:
// the lead's 8 (his cue) and 9 (the understudy's part taken up), the jester's 9 (the cue taken), the dancer's
// 9 (the encore given).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// The first act's formation (the understudy, the lead, the jester and the tumbler on slots 1 to 4), the
// second act's (the dancer, the master and the shadow player on slots 1 to 3), the players' name keys, the
// event that starts the acts, their map and the lines of the interval, the second act's start and the bow.
constexpr std::int32_t kPageantFormation = 1568;
constexpr std::int32_t kPageantFinaleFormation = 1569;
constexpr const char* kPageantIntervalKey = "field.pageant.interval";
constexpr const char* kPageantFinaleKey = "field.pageant.finale";
constexpr const char* kPageantLeadKey = "enemy.pageant.lead";
constexpr const char* kPageantUnderstudyKey = "enemy.pageant.understudy";
constexpr const char* kPageantJesterKey = "enemy.pageant.jester";
constexpr const char* kPageantMasterKey = "enemy.pageant.master";
constexpr const char* kPageantDancerKey = "enemy.pageant.dancer";
constexpr const char* kPageantTumblerKey = "enemy.pageant.tumbler";
constexpr const char* kPageantFlourishKey = "battle.pageant.flourish";
// The tumbler's mark of his flourish (his script value 9) and his three follow-ups.
constexpr std::int32_t kPageantFlourishValue = 9;
constexpr std::int32_t kPageantFollowUps[] = {1056, 733, 1155};
constexpr const char* kPageantEventStarted = "Event 'shrine_pageant' started";
constexpr const char* kPageantShrineMap = "lantern_shrine_1f";
constexpr const char* kPageantBowsKey = "field.pageant.bows";
constexpr const char* kPageantMarksKey = "battle.pageant.marks";
constexpr const char* kPageantCueKey = "battle.pageant.cue";
// The battle event's local the prompter's look writes (1: no slot script runs on, 0: one still does).
constexpr std::int32_t kPageantIdleLocal = 0;
// The lead's cue (his script value 8), the understudy's part he takes up (his 9) and the jester's cue
// taken (the jester's 9).
constexpr std::int32_t kPageantCueValue = 8;
constexpr std::int32_t kPageantPartValue = 9;
constexpr std::int32_t kPageantTakenValue = 9;
// The encore's local (2 once the dancer has risen again) and the dancer's mark of it (its script value 9).
constexpr std::int32_t kPageantEncoreLocal = 1;
constexpr std::int32_t kPageantEncoreValue = 9;

const BattleUnit* PageantPlayer(const char* key) {
    return Playthrough::SideFoe(kPageantFormation, key);
}

const BattleUnit* PageantFinalePlayer(const char* key) {
    return Playthrough::SideFoe(kPageantFinaleFormation, key);
}

std::string PageantHp(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} at {}/{} HP", Playthrough::SideUnitName(unit), status.GetCurrentHp(),
                       status.GetMaxHp());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::PageantStages() {
    // The walk into the shrine as the shrine's side plays take it, then the pageant's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"pageant", "the Lantern Pageant",
                         "the pageant's event to start the players' battle (formation 1568)", 1800},
                        &Playthrough::PageantMet});
        made.push_back({{"pageant-marks", "the prompter's look",
                         "the prompter's look (StoreSlotScriptsIdle: local 0 at 0 while the players' slot "
                         "scripts run on) and the lead's cue given (his script value 8 at 1), with its line",
                         1800},
                        &Playthrough::PageantMarked});
        made.push_back({{"pageant-cue", "the jester's cue",
                         "the lead's cue passed to the jester (LinkTriadFlags: the jester's script value 9 "
                         "at 1), with its line",
                         1800},
                        &Playthrough::PageantCued});
        made.push_back({{"pageant-flourish", "the tumbler's flourish",
                         "the tumbler's follow-ups (RunFollowUpTrigger: Cartwheel 1056, Handspring 733 and "
                         "Flourish 1155) played on himself and his script value 9 cleared, with the line",
                         1800},
                        &Playthrough::PageantFlourished});
        made.push_back({{"pageant-part", "the understudy's part",
                         "the understudy fallen and its part handed to the lead (LinkTriadFlags: the lead's "
                         "script value 9 at 1)",
                         5400},
                        &Playthrough::PageantParted});
        made.push_back({{"pageant-interval", "the interval", kSideFightWonWaitsFor, 5400},
                        &Playthrough::PageantInterval});
        made.push_back(
            {{"pageant-finale", "the second act",
              "the pageant's event, its map flag set, to start the second act (formation 1569)", 1800},
             &Playthrough::PageantFinaleMet});
        made.push_back({{"pageant-encore", "the dancer's encore",
                         "the Lantern Dancer fallen and risen again at full HP while the pageant master "
                         "stands (RunRevivalPairA: local 1 at 2, the dancer's script value 9 at 1)",
                         5400},
                        &Playthrough::PageantEncored});
        made.push_back(
            {{"pageant-won", "the players' bow", kSideFightWonWaitsFor, 5400}, &Playthrough::PageantWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PageantMet() {
    const BattleUnit* understudy = PageantPlayer(kPageantUnderstudyKey);
    const BattleUnit* lead = PageantPlayer(kPageantLeadKey);
    const BattleUnit* jester = PageantPlayer(kPageantJesterKey);
    if (understudy == nullptr || lead == nullptr || jester == nullptr || !Seen(kPageantEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the pageant's event: {}, {}, {}; {}",
                       kPageantFormation, PageantHp(*understudy), PageantHp(*lead), PageantHp(*jester),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::PageantMarked() {
    const BattleUnit* lead = PageantPlayer(kPageantLeadKey);
    if (lead == nullptr || ShownText(kPageantMarksKey).empty() ||
        Playthrough::SideFoeValue(*lead, kPageantCueValue) != 1 ||
        ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, kPageantIdleLocal) != 0)
        return std::nullopt;
    return fmt::format(
        "the prompter sees the players still at their lines (local {} at 0: a slot script runs on) and the "
        "lead's cue given (his script value {} at 1): \"{}\"",
        kPageantIdleLocal, kPageantCueValue, ShownText(kPageantMarksKey));
}

std::optional<std::string> Playthrough::PageantCued() {
    const BattleUnit* jester = PageantPlayer(kPageantJesterKey);
    if (jester == nullptr || ShownText(kPageantCueKey).empty() ||
        Playthrough::SideFoeValue(*jester, kPageantTakenValue) != 1)
        return std::nullopt;
    return fmt::format("the jester takes the lead's cue (his script value {} at 1): \"{}\"",
                       kPageantTakenValue, ShownText(kPageantCueKey));
}

std::optional<std::string> Playthrough::PageantFlourished() {
    const BattleUnit* tumbler = PageantPlayer(kPageantTumblerKey);
    if (tumbler == nullptr || ShownText(kPageantFlourishKey).empty() ||
        Playthrough::SideFoeValue(*tumbler, kPageantFlourishValue) != 0)
        return std::nullopt;
    for (const std::int32_t command : kPageantFollowUps)
        if (!Seen(fmt::format("a foe plays command {} ", command)))
            return std::nullopt;
    return fmt::format(
        "the tumbler caps the cue with his flourish (commands {}, {} and {} played, his script value {} at "
        "0): "
        "\"{}\"",
        kPageantFollowUps[0], kPageantFollowUps[1], kPageantFollowUps[2], kPageantFlourishValue,
        ShownText(kPageantFlourishKey));
}

std::optional<std::string> Playthrough::PageantParted() {
    const BattleUnit* understudy = PageantPlayer(kPageantUnderstudyKey);
    const BattleUnit* lead = PageantPlayer(kPageantLeadKey);
    if (understudy == nullptr || lead == nullptr || !SideFoeFallen(*understudy) ||
        Playthrough::SideFoeValue(*lead, kPageantPartValue) != 1)
        return std::nullopt;
    return fmt::format(
        "the understudy has fallen ({}) and the lead takes up its part (his script value {} at 1)",
        PageantHp(*understudy), kPageantPartValue);
}

std::optional<std::string> Playthrough::PageantInterval() {
    return SideFightWon(kPageantShrineMap, kPageantIntervalKey);
}

std::optional<std::string> Playthrough::PageantFinaleMet() {
    const BattleUnit* master = PageantFinalePlayer(kPageantMasterKey);
    const BattleUnit* dancer = PageantFinalePlayer(kPageantDancerKey);
    if (master == nullptr || dancer == nullptr || ShownText(kPageantFinaleKey).empty())
        return std::nullopt;
    return fmt::format("in the second act's battle with formation {}: {}, {}: \"{}\"",
                       kPageantFinaleFormation, PageantHp(*dancer), PageantHp(*master),
                       ShownText(kPageantFinaleKey));
}

std::optional<std::string> Playthrough::PageantEncored() {
    const BattleUnit* master = PageantFinalePlayer(kPageantMasterKey);
    const BattleUnit* dancer = PageantFinalePlayer(kPageantDancerKey);
    if (master == nullptr || dancer == nullptr || master->GetParameters()->GetCurrentHp() <= 0 ||
        SideFoeFallen(*dancer) || Playthrough::SideFoeValue(*dancer, kPageantEncoreValue) != 1 ||
        ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, kPageantEncoreLocal) != 2)
        return std::nullopt;
    const BattleUnitStatus& status = *dancer->GetParameters();
    if (status.GetCurrentHp() != status.GetMaxHp())
        return std::nullopt;
    return fmt::format("the dancer rises again for an encore ({}, its script value {} at 1) while {} stands",
                       PageantHp(*dancer), kPageantEncoreValue, PageantHp(*master));
}

std::optional<std::string> Playthrough::PageantWon() {
    return SideFightWon(kPageantShrineMap, kPageantBowsKey);
}

}  // namespace game
