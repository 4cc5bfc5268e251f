// The wickerwright's straw figures on Mistwood Road (a script with the line `stages wicker-figures`): a new
// game out onto the road, then Osric's figures come alive, a fixed battle staged by its battle event. The
// loose twin hands its weave over to its bound brother (the brother's link, condition 673, falls away and
// he takes the loose twin's pattern, script value 3), the giant's first shape is marked (condition 669, his
// script value 7 at 1), the figures' strain sets them all on guard (script value 5 at 1) and the snagged
// sentry reels, stunned (condition 625, its snags, script value 2, counted off); the event also keeps a
// tally of the fight's actions (local 2 the action history's length). The figures beaten, the next talk
// starts his harvest show: while the Harvest Queen stands, a fallen Barley Maiden rises again after 40 s of
// battle time (her script value 9 at 1), and with that Osric calls time, the show ending without results.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// The figures' formation (the sentry, the bound and the loose twin on slots 1 to 3, the giant on slot 4),
// their name keys, the event that starts the fight, its map and the lines of its beats.
constexpr std::int32_t kWickerFormation = 1642;
constexpr const char* kWickerSentryKey = "enemy.wicker.sentry";
constexpr const char* kWickerBoundKey = "enemy.wicker.left_twin";
constexpr const char* kWickerLooseKey = "enemy.wicker.right_twin";
constexpr const char* kWickerGiantKey = "enemy.wicker.giant";
constexpr const char* kWickerEventStarted = "Event 'mistwood_wicker' started";
constexpr const char* kWickerMap = "mistwood_road";
constexpr const char* kWickerWeaveKey = "battle.wicker.weave";
constexpr const char* kWickerGiantLineKey = "battle.wicker.giant";
constexpr const char* kWickerStunKey = "battle.wicker.stun";
constexpr const char* kWickerBurntKey = "field.wicker.burnt";
// The harvest show's formation (the Barley and the Wheat Maiden on slots 1 and 2, the Harvest Queen on slot
// 3), their name keys and the lines of its start, its call of time and its return.
constexpr std::int32_t kHarvestFormation = 1643;
constexpr const char* kHarvestBarleyKey = "enemy.wicker.barley";
constexpr const char* kHarvestWheatKey = "enemy.wicker.wheat";
constexpr const char* kHarvestQueenKey = "enemy.wicker.queen";
constexpr const char* kHarvestQueenLineKey = "field.wicker.queen";
constexpr const char* kHarvestEncoreKey = "battle.wicker.encore";
constexpr const char* kHarvestTimeKey = "field.wicker.time";
// The Barley Maiden's revival local (1 while her timer runs, 2 once she has risen) and her mark of it (her
// script value 9).
constexpr std::int32_t kHarvestBarleyLocal = 1;
constexpr std::int32_t kHarvestRisenValue = 9;
// The twins' link, the weave handed over (the loose twin's script value 9) and its pattern (script value 3,
// 7 in the loose twin's slot script), with the command the hand-over plays.
constexpr std::int32_t kWickerLink = 673;
constexpr std::int32_t kWickerWeaveValue = 9;
constexpr std::int32_t kWickerPatternValue = 3;
constexpr std::int32_t kWickerPattern = 7;
constexpr std::int32_t kWickerWeaveCommand = 1108;
// The giant's mark and his stage (script value 7).
constexpr std::int32_t kWickerGiantMark = 669;
constexpr std::int32_t kWickerStageValue = 7;
// The figures' guard mode (script value 5), the sentry's snags (value 2) and its stun (condition 625).
constexpr std::int32_t kWickerModeValue = 5;
constexpr std::int32_t kWickerSnagValue = 2;
constexpr std::int32_t kWickerStun = 625;
// The event's locals of the tally: 1 once a flagged item was used, 2 the action history's length read.
constexpr std::int32_t kWickerFlaggedLocal = 1;
constexpr std::int32_t kWickerTallyLocal = 2;

const BattleUnit* WickerFigure(const char* key) {
    return Playthrough::SideFoe(kWickerFormation, key);
}

bool WickerHolds(const BattleUnit& unit, std::int32_t conditionId) {
    const BattleUnitStatus* status = unit.GetParameters();
    return status != nullptr && BattleUtility::HasCondition(status->Conditions(), conditionId);
}

std::int32_t WickerLocal(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, index);
}

const BattleUnit* HarvestFigure(const char* key) {
    return Playthrough::SideFoe(kHarvestFormation, key);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::WickerStages() {
    // A new game out onto Mistwood Road as the side plays west of the gate walk it, then the figures' fight.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back({{"wicker", "the wickerwright's figures",
                         "the wickerwright's event to start his figures' fight (formation 1642)", 1800},
                        &Playthrough::WickerMet});
        made.push_back({{"wicker-weave", "the twins' weave",
                         "the loose twin's weave handed over (RunTwinBodyStep: Weave Over 1108 played, the "
                         "bound twin's link 673 gone and its script value 3 at the loose twin's 7, the loose "
                         "twin's script value 9 back at 0), with its line",
                         1800},
                        &Playthrough::WickerWoven});
        made.push_back({{"wicker-giant", "the giant's first shape",
                         "the giant's first shape marked (RunTwoStageBossSequence: condition 669 on him, his "
                         "script value 7 at 1), with its line",
                         1800},
                        &Playthrough::WickerGiantMarked});
        made.push_back(
            {{"wicker-tally", "the tally of the fight",
              "the tally (ScanActionHistoryForItemFlag: local 2 the action history's length, above 0, "
              "local 1 at 0: no flagged item used)",
              1800},
             &Playthrough::WickerTallied});
        made.push_back({{"wicker-stun", "the sentry stunned",
                         "the figures on guard (RunGuardAndStunSequence: every figure's script value 5 at 1) "
                         "and the snagged sentry stunned (condition 625, its script value 2 back at 0, held "
                         "busy), with the line of alias BattleStunStart",
                         1800},
                        &Playthrough::WickerStunned});
        made.push_back(
            {{"wicker-won", "the straw gathered", kSideFightWonWaitsFor, 5400}, &Playthrough::WickerWon});
        made.push_back({{"harvest", "the harvest show",
                         "the wickerwright's event, his map flag set, to start his harvest show (formation "
                         "1643)",
                         1800},
                        &Playthrough::HarvestMet});
        made.push_back({{"harvest-fallen", "the Barley Maiden fallen",
                         "the Barley Maiden knocked out while the Harvest Queen stands, her revival's timer "
                         "running (RunRevivalPairB: local 1 at 1)",
                         3600},
                        &Playthrough::HarvestFallen});
        made.push_back({{"harvest-risen", "the Barley Maiden risen",
                         "the Barley Maiden up again at full HP 40 s of battle time later (local 1 at 2, her "
                         "script value 9 at 1) while the Queen stands, and Osric's call of time",
                         3600},
                        &Playthrough::HarvestRisen});
        made.push_back(
            {{"harvest-time", "time called",
              "the show ended without results (ForceOutcome4) and the return event's line shown on "
              "the field",
              1800},
             &Playthrough::HarvestTimeCalled});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::WickerMet() {
    const BattleUnit* sentry = WickerFigure(kWickerSentryKey);
    const BattleUnit* bound = WickerFigure(kWickerBoundKey);
    const BattleUnit* loose = WickerFigure(kWickerLooseKey);
    const BattleUnit* giant = WickerFigure(kWickerGiantKey);
    if (sentry == nullptr || bound == nullptr || loose == nullptr || giant == nullptr ||
        !Seen(kWickerEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the wickerwright's event: {}, {}, {}, {}; {}",
                       kWickerFormation, UnitAtHp(*sentry), UnitAtHp(*bound), UnitAtHp(*loose),
                       UnitAtHp(*giant), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::WickerWoven() {
    const BattleUnit* bound = WickerFigure(kWickerBoundKey);
    const BattleUnit* loose = WickerFigure(kWickerLooseKey);
    if (bound == nullptr || loose == nullptr || ShownText(kWickerWeaveKey).empty() ||
        WickerHolds(*bound, kWickerLink) || Playthrough::SideFoeValue(*loose, kWickerWeaveValue) != 0 ||
        Playthrough::SideFoeValue(*bound, kWickerPatternValue) != kWickerPattern ||
        Playthrough::SideFoeValue(*loose, kWickerPatternValue) != kWickerPattern ||
        !Seen(fmt::format("a foe plays command {} ", kWickerWeaveCommand)))
        return std::nullopt;
    return fmt::format(
        "the loose twin hands its weave over (command {} played, its script value {} at 0): the bound twin "
        "is free of the link {} and takes the pattern {} (script value {}): \"{}\"",
        kWickerWeaveCommand, kWickerWeaveValue, kWickerLink, kWickerPattern, kWickerPatternValue,
        ShownText(kWickerWeaveKey));
}

std::optional<std::string> Playthrough::WickerGiantMarked() {
    const BattleUnit* giant = WickerFigure(kWickerGiantKey);
    if (giant == nullptr || ShownText(kWickerGiantLineKey).empty() ||
        !WickerHolds(*giant, kWickerGiantMark) || Playthrough::SideFoeValue(*giant, kWickerStageValue) != 1)
        return std::nullopt;
    return fmt::format(
        "the giant's first shape stands ({}, condition {} on him, his script value {} at 1): \"{}\"",
        UnitAtHp(*giant), kWickerGiantMark, kWickerStageValue, ShownText(kWickerGiantLineKey));
}

std::optional<std::string> Playthrough::WickerStunned() {
    const BattleUnit* sentry = WickerFigure(kWickerSentryKey);
    if (sentry == nullptr || ShownText(kWickerStunKey).empty() || !WickerHolds(*sentry, kWickerStun) ||
        Playthrough::SideFoeValue(*sentry, kWickerSnagValue) != 0 || !sentry->IsBusy())
        return std::nullopt;
    for (const char* key : {kWickerSentryKey, kWickerBoundKey, kWickerLooseKey, kWickerGiantKey}) {
        const BattleUnit* figure = WickerFigure(key);
        if (figure == nullptr || Playthrough::SideFoeValue(*figure, kWickerModeValue) != 1)
            return std::nullopt;
    }
    return fmt::format(
        "every figure on guard (script value {} at 1); the sentry reels, stunned ({}, condition {}, its "
        "snags, script value {}, at 0, held busy): \"{}\"",
        kWickerModeValue, UnitAtHp(*sentry), kWickerStun, kWickerSnagValue, ShownText(kWickerStunKey));
}

std::optional<std::string> Playthrough::WickerTallied() {
    if (WickerFigure(kWickerSentryKey) == nullptr)
        return std::nullopt;
    const auto history = ActionHistory::Entries();
    const std::int32_t actions = history == nullptr ? 0 : static_cast<std::int32_t>(history->size());
    const std::int32_t tally = WickerLocal(kWickerTallyLocal);
    if (tally <= 0 || tally > actions || WickerLocal(kWickerFlaggedLocal) != 0)
        return std::nullopt;
    return fmt::format(
        "the tally has read the fight's actions so far, {} (local {}), no flagged item among them "
        "(local {} at 0)",
        tally, kWickerTallyLocal, kWickerFlaggedLocal);
}

std::optional<std::string> Playthrough::WickerWon() {
    return SideFightWon(kWickerMap, kWickerBurntKey);
}

std::optional<std::string> Playthrough::HarvestMet() {
    const BattleUnit* barley = HarvestFigure(kHarvestBarleyKey);
    const BattleUnit* wheat = HarvestFigure(kHarvestWheatKey);
    const BattleUnit* queen = HarvestFigure(kHarvestQueenKey);
    if (barley == nullptr || wheat == nullptr || queen == nullptr || ShownText(kHarvestQueenLineKey).empty())
        return std::nullopt;
    return fmt::format("in the harvest show's battle with formation {}: {}, {}, {}: \"{}\"",
                       kHarvestFormation, UnitAtHp(*barley), UnitAtHp(*wheat), UnitAtHp(*queen),
                       ShownText(kHarvestQueenLineKey));
}

std::optional<std::string> Playthrough::HarvestFallen() {
    const BattleUnit* barley = HarvestFigure(kHarvestBarleyKey);
    const BattleUnit* queen = HarvestFigure(kHarvestQueenKey);
    if (barley == nullptr || queen == nullptr || !SideFoeFallen(*barley) || SideFoeFallen(*queen) ||
        WickerLocal(kHarvestBarleyLocal) != 1)
        return std::nullopt;
    return fmt::format(
        "the Barley Maiden is down ({}) while {} stands: her revival's timer runs (local {} at 1)",
        UnitAtHp(*barley), UnitAtHp(*queen), kHarvestBarleyLocal);
}

std::optional<std::string> Playthrough::HarvestRisen() {
    const BattleUnit* barley = HarvestFigure(kHarvestBarleyKey);
    const BattleUnit* queen = HarvestFigure(kHarvestQueenKey);
    if (barley == nullptr || queen == nullptr || SideFoeFallen(*barley) || SideFoeFallen(*queen) ||
        Playthrough::SideFoeValue(*barley, kHarvestRisenValue) != 1 ||
        WickerLocal(kHarvestBarleyLocal) != 2 || ShownText(kHarvestEncoreKey).empty())
        return std::nullopt;
    const BattleUnitStatus& status = *barley->GetParameters();
    if (status.GetCurrentHp() != status.GetMaxHp())
        return std::nullopt;
    return fmt::format(
        "the Barley Maiden rises again ({}, her script value {} at 1, local {} at 2) while {} "
        "stands: \"{}\"",
        UnitAtHp(*barley), kHarvestRisenValue, kHarvestBarleyLocal, UnitAtHp(*queen),
        ShownText(kHarvestEncoreKey));
}

std::optional<std::string> Playthrough::HarvestTimeCalled() {
    const std::optional<FieldSpot> spot = Spot();
    const std::string line = ShownText(kHarvestTimeKey);
    if (!BattleManager::Instance().GetPartyUnits().empty() || !spot || spot->mapName != kWickerMap ||
        line.empty())
        return std::nullopt;
    return fmt::format("the return event's line {} \"{}\"; {}; {}", kHarvestTimeKey, line, Describe(spot),
                       DescribeParty(Party()));
}

}  // namespace game
