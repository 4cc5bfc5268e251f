// The Siege of the Road on Mistwood Road (a script with the line `stages siege-road`): a new game out onto
// the road, then the siege camp's story fight. Its battle event, beside the fight, has the Siege Captain
// count the highest foe slot still able to act, his ram brace itself and sweep every member able to act,
// his clock start and his drums, once armed, play the order the pattern clock picks (never the one before
// it), and his hold-the-road timer start; each stage reads the battle event's locals, the units and the
// log lines the commands leave. Once the siege is lifted, the camp's herald calls up the captain's reserves:
// a formation change brings two sappers in his place, and the battle event keeps their places.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/event/commands/EventCommands.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// The siege's formation, its two foes, the event that starts it and its return's line.
constexpr std::int32_t kSiegeFormation = 1440;
constexpr const char* kSiegeCaptainKey = "enemy.siege.captain";
constexpr const char* kSiegeRamKey = "enemy.siege.ram";
constexpr const char* kSiegeEventStarted = "Event 'mistwood_siege' started";
constexpr const char* kSiegeLiftedKey = "field.siege.lifted";
constexpr const char* kSiegeMap = "mistwood_road";
// The battle event's lines, one after each beat.
constexpr const char* kSiegeSandKey = "battle.siege.sand";
constexpr const char* kSiegeCountKey = "battle.siege.count";
constexpr const char* kSiegeSweepKey = "battle.siege.sweep";
constexpr const char* kSiegeDrumsKey = "battle.siege.drums";
constexpr const char* kSiegeHoldKey = "battle.siege.hold";
constexpr const char* kSiegeDustKey = "battle.siege.dust";
constexpr const char* kSiegeWindKey = "battle.siege.wind";
// The battle event's locals: the drums armed, the captain's clock, his order and the slot he counted (the
// pattern clock keeps the order it picks there too).
constexpr std::int32_t kSiegeArmedLocal = 0;
constexpr std::int32_t kSiegeClockLocal = 1;
constexpr std::int32_t kSiegeDustedLocal = 2;
constexpr std::int32_t kSiegeOrderLocal = 3;
constexpr std::int32_t kSiegeSlotLocal = 5;
// The guard release's step (local 3 is 1 once its timer is turned), its timer and the seconds that release
// the guards.
constexpr std::int32_t kSiegeReleaseStepLocal = 3;
constexpr std::size_t kSiegeReleaseTimer = 0;
constexpr float kSiegeReleaseSeconds = 20.0f;
// The ram's brace on itself and its sweep on each member.
constexpr std::int32_t kSiegeBraceCommand = 1163;
constexpr std::int32_t kSiegeSweepCommand = 140;
// The spore dust's condition (the party check reads its behaviour), and the captain's script value that
// says his timer has run out.
constexpr std::int32_t kSiegeDustCondition = 665;
constexpr std::int32_t kSiegeTimeUpValue = 9;
// The second act: the herald's formation, the reserves' formation that takes its place, their keys, the
// herald's lines and the reserves' return line, and the locals that keep the two sappers' places.
constexpr std::int32_t kSiegeHeraldFormation = 1441;
constexpr std::int32_t kSiegeReserveFormation = 513;
constexpr const char* kSiegeHeraldKey = "enemy.siege.herald";
constexpr const char* kSiegeSapperKey = "enemy.siege.sapper";
constexpr const char* kSiegeHeraldFieldKey = "field.siege.herald";
constexpr const char* kSiegeReserveKey = "battle.siege.reserve";
constexpr const char* kSiegeDigKey = "battle.siege.dig";
constexpr const char* kSiegeRoutedKey = "field.siege.routed";
constexpr std::int32_t kSiegeFirstPlaceLocal = 4;
constexpr std::int32_t kSiegeSecondPlaceLocal = 6;

// The orders the drums play: the pattern and its commands.
const std::map<std::int32_t, std::vector<std::int32_t>>& SiegeOrders() {
    static const std::map<std::int32_t, std::vector<std::int32_t>> orders = {
        {1, {1118}}, {2, {1116, 1117}}, {4, {1121}}, {7, {1116, 1117}}, {8, {1115}}};
    return orders;
}

std::int32_t SiegeLocal(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, index);
}

std::string SiegePlayed(std::int32_t command) {
    return fmt::format("a foe plays command {} through", command);
}

// The members holding the spore dust's behaviour.
std::size_t SiegeDusted() {
    const std::vector<BattleUnit*> party = BattleManager::Instance().GetPartyUnits();
    return static_cast<std::size_t>(std::count_if(party.begin(), party.end(), [](const BattleUnit* unit) {
        return unit != nullptr && Playthrough::ConditionBehaviourOf(*unit, kSiegeDustCondition) != nullptr;
    }));
}

// The members still holding the spore dust's condition.
std::size_t SiegeStillDusted() {
    const std::vector<BattleUnit*> party = BattleManager::Instance().GetPartyUnits();
    return static_cast<std::size_t>(std::count_if(party.begin(), party.end(), [](const BattleUnit* unit) {
        return unit != nullptr && unit->GetParameters() != nullptr &&
               BattleUtility::HasCondition(unit->GetParameters()->Conditions(), kSiegeDustCondition);
    }));
}

std::string DescribeSiegeFoe(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} (slot {}) at {}/{} HP", Playthrough::SideUnitName(unit), unit.GetSlotIndex(),
                       status.GetCurrentHp(), status.GetMaxHp());
}

// The foes of the reserves' battle with the key, in slot order, while the party is in a battle.
std::vector<const BattleUnit*> SiegeReserveFoes(const char* key) {
    std::vector<const BattleUnit*> found;
    const BattleManager& battle = BattleManager::Instance();
    if (battle.GetPartyUnits().empty())
        return found;
    for (const BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr && UnitDisplay::GetDisplayName(unit) == key)
            found.push_back(unit);
    std::sort(found.begin(), found.end(),
              [](const BattleUnit* a, const BattleUnit* b) { return a->GetSlotIndex() < b->GetSlotIndex(); });
    return found;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::SiegeStages() {
    // A new game out onto Mistwood Road as dusk_moths.txt walks it, then the siege.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back({{"siege", "the Siege of the Road",
                         "the siege camp's event to start the Siege Captain's battle (formation 1440)", 1800},
                        &Playthrough::SiegeMet});
        made.push_back({{"sandglass", "the captain's sandglass",
                         "the battle event to turn the guard release's timer and run it for a frame", 1800},
                        &Playthrough::SiegeSandglass});
        made.push_back({{"siege-count", "the captain's count",
                         "the battle event to count the highest foe slot still able to act", 1800},
                        &Playthrough::SiegeCounted});
        made.push_back({{"spore-dust", "the spore dust",
                         "the battle event to dust every member and see that the dust has taken", 1800},
                        &Playthrough::SiegeDustedParty});
        made.push_back({{"dust-blown", "the dust blown away",
                         "the battle event to blow the dust off every member again", 1800},
                        &Playthrough::SiegeDustBlown});
        made.push_back({{"ram-sweep", "the ram's sweep",
                         "the battle event to have the ram brace itself and sweep every member", 1800},
                        &Playthrough::SiegeSwept});
        made.push_back(
            {{"siege-drums", "the captain's drums",
              "the battle event to arm the drums, pick the captain's next order and play it", 1800},
             &Playthrough::SiegeDrummed});
        made.push_back({{"hold-the-road", "the order to hold",
                         "the battle event to start the captain's hold-the-road timer", 1800},
                        &Playthrough::SiegeHeld});
        made.push_back({{"company-breaks", "the company breaking",
                         "a foe fallen and the battle event's watch telling the captain of it", 3600},
                        &Playthrough::SiegeBroken});
        made.push_back(
            {{"siege-won", "the siege lifted", kSideFightWonWaitsFor, 5400}, &Playthrough::SiegeWon});
        made.push_back(
            {{"herald", "the siege's herald",
              "the camp's event, its map flag set, to start the herald's battle (formation 1441)", 1800},
             &Playthrough::SiegeHeraldMet});
        made.push_back(
            {{"reserves", "the captain's reserves",
              "the battle event to change the foes' formation to the reserves' (formation 513)", 1800},
             &Playthrough::SiegeReservesCame});
        made.push_back({{"sappers-dig", "the sappers digging in",
                         "the battle event to keep the two sappers' places in its locals", 1800},
                        &Playthrough::SiegeSappersDug});
        made.push_back({{"reserves-routed", "the reserves routed", kSideFightWonWaitsFor, 5400},
                        &Playthrough::SiegeRouted});
        return made;
    }();
    return stages;
}

bool Playthrough::SiegeShown(const std::string& key) const {
    // The battle event's lines run ahead of the actions it queues, which the battle plays as its queue takes
    // them: a beat's line may come before the stage ahead of it was reached.
    const std::string shown = fmt::format("Message {}: ", key);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&shown](const auto& entry) { return entry.second.find(shown) != std::string::npos; });
}

std::optional<std::string> Playthrough::SiegeMet() {
    const BattleUnit* captain = SideFoe(kSiegeFormation, kSiegeCaptainKey);
    const BattleUnit* ram = SideFoe(kSiegeFormation, kSiegeRamKey);
    if (captain == nullptr || ram == nullptr || !Seen(kSiegeEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the siege camp's event: {}, {}; {}",
                       kSiegeFormation, DescribeSiegeFoe(*captain), DescribeSiegeFoe(*ram),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::SiegeSandglass() {
    if (SideFoe(kSiegeFormation, kSiegeCaptainKey) == nullptr || ShownText(kSiegeSandKey).empty())
        return std::nullopt;
    const float sand = EventCommands::State().TimerSlots[kSiegeReleaseTimer];
    if (SiegeLocal(kSiegeReleaseStepLocal) != 1 || sand <= 0.0f || sand >= kSiegeReleaseSeconds)
        return std::nullopt;
    return fmt::format(
        "the guard release's timer turned (local {} = 1) and run for {:.3f} s of battle time on "
        "script timer {}, short of the {:.0f} s that release the guards",
        kSiegeReleaseStepLocal, sand, kSiegeReleaseTimer, kSiegeReleaseSeconds);
}

std::optional<std::string> Playthrough::SiegeCounted() {
    if (SideFoe(kSiegeFormation, kSiegeCaptainKey) == nullptr || ShownText(kSiegeCountKey).empty())
        return std::nullopt;
    // The highest slot of a foe standing, as the battle's roster holds them now.
    const BattleUnit* highest = nullptr;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr &&
            unit->GetParameters()->GetCurrentHp() > 0 &&
            (highest == nullptr || unit->GetSlotIndex() > highest->GetSlotIndex()))
            highest = unit;
    const std::int32_t counted = SiegeLocal(kSiegeSlotLocal);
    if (highest == nullptr || counted != highest->GetSlotIndex() || SiegeLocal(kSiegeArmedLocal) != 0)
        return std::nullopt;
    return fmt::format("the captain counted foe slot {} (local {}), the highest able to act: {}", counted,
                       kSiegeSlotLocal, DescribeSiegeFoe(*highest));
}

std::optional<std::string> Playthrough::SiegeSwept() {
    const BattleUnit* ram = SideFoe(kSiegeFormation, kSiegeRamKey);
    if (ram == nullptr || ShownText(kSiegeSweepKey).empty() || !Seen(SiegePlayed(kSiegeBraceCommand)))
        return std::nullopt;
    // One sweep a member: every member of the party struck after the first.
    const std::string played = SiegePlayed(kSiegeSweepCommand);
    std::size_t sweeps = 0;
    for (const auto& [frame, line] : lines_)
        if (frame >= stageFrame_ && line.find(played) != std::string::npos)
            ++sweeps;
    const std::vector<Member> party = Party();
    const std::vector<std::string> struck = MembersStruckAfter(played, kSiegeDrumsKey);
    for (const Member& member : party)
        if (std::none_of(struck.begin(), struck.end(),
                         [&member](const std::string& hit) { return hit.rfind(member.name + " (", 0) == 0; }))
            return std::nullopt;
    if (sweeps != party.size())
        return std::nullopt;
    return fmt::format(
        "{} braced itself (command {}) and swept the line {} times (command {}): struck {}; {}",
        SideUnitName(*ram), kSiegeBraceCommand, sweeps, kSiegeSweepCommand, fmt::join(struck, ", "),
        DescribeParty(party));
}

std::optional<std::string> Playthrough::SiegeDrummed() {
    if (SideFoe(kSiegeFormation, kSiegeCaptainKey) == nullptr || !SiegeShown(kSiegeDrumsKey))
        return std::nullopt;
    const std::int32_t order = SiegeLocal(kSiegeOrderLocal);
    const auto found = SiegeOrders().find(order);
    // The order picked is kept as the one before the next pick.
    if (SiegeLocal(kSiegeArmedLocal) != 1 || found == SiegeOrders().end() ||
        SiegeLocal(kSiegeSlotLocal) != order)
        return std::nullopt;
    for (std::int32_t command : found->second)
        if (!Seen(SiegePlayed(command)))
            return std::nullopt;
    return fmt::format(
        "the drums armed (local {} = 1), the pattern clock picked order {} (locals {} and {}) and "
        "the drums played command(s) {}",
        kSiegeArmedLocal, order, kSiegeOrderLocal, kSiegeSlotLocal, fmt::join(found->second, ", "));
}

std::optional<std::string> Playthrough::SiegeHeld() {
    const BattleUnit* captain = SideFoe(kSiegeFormation, kSiegeCaptainKey);
    if (captain == nullptr || !SiegeShown(kSiegeHoldKey))
        return std::nullopt;
    const std::int32_t started = SiegeLocal(kSiegeClockLocal);
    if (started <= 0 || captain->GetParameters()->GetScriptValue(kSiegeTimeUpValue) != 0)
        return std::nullopt;
    return fmt::format(
        "the hold-the-road timer started at second {} (local {}), not yet run out (script value "
        "{} of {} is 0)",
        started, kSiegeClockLocal, kSiegeTimeUpValue, SideUnitName(*captain));
}

std::optional<std::string> Playthrough::SiegeDustedParty() {
    if (SideFoe(kSiegeFormation, kSiegeCaptainKey) == nullptr || !SiegeShown(kSiegeDustKey))
        return std::nullopt;
    const std::size_t dusted = SiegeDusted();
    if (dusted == 0 || dusted != BattleManager::Instance().GetPartyUnits().size() ||
        SiegeLocal(kSiegeDustedLocal) != 1)
        return std::nullopt;
    return fmt::format(
        "the spore dust (condition {}) on all {} members, and the captain's check saw it on the "
        "last (local {} = 1)",
        kSiegeDustCondition, dusted, kSiegeDustedLocal);
}

std::optional<std::string> Playthrough::SiegeDustBlown() {
    if (SideFoe(kSiegeFormation, kSiegeCaptainKey) == nullptr || !SiegeShown(kSiegeWindKey) ||
        SiegeStillDusted() != 0)
        return std::nullopt;
    return fmt::format("no member holds the spore dust (condition {}) any more; {}", kSiegeDustCondition,
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::SiegeBroken() {
    if (SideFoe(kSiegeFormation, kSiegeCaptainKey) == nullptr || SiegeLocal(kSiegeClockLocal) != 1)
        return std::nullopt;
    std::vector<std::string> fallen;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr && unit->GetParameters()->GetCurrentHp() <= 0)
            fallen.push_back(DescribeSiegeFoe(*unit));
    if (fallen.empty())
        return std::nullopt;
    return fmt::format("fallen: {}; the watch told the captain (local {} = 1)", fmt::join(fallen, ", "),
                       kSiegeClockLocal);
}

std::optional<std::string> Playthrough::SiegeWon() {
    return SideFightWon(kSiegeMap, kSiegeLiftedKey);
}

std::optional<std::string> Playthrough::SiegeHeraldMet() {
    const BattleUnit* herald = SideFoe(kSiegeHeraldFormation, kSiegeHeraldKey);
    if (herald == nullptr || ShownText(kSiegeHeraldFieldKey).empty())
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the siege camp's event, the siege lifted: {}; {}",
        kSiegeHeraldFormation, DescribeSiegeFoe(*herald), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::SiegeReservesCame() {
    const std::vector<const BattleUnit*> sappers = SiegeReserveFoes(kSiegeSapperKey);
    const std::int32_t formation = BattleManager::Instance().GetFormationId();
    if (sappers.size() != 2 || !SiegeReserveFoes(kSiegeHeraldKey).empty() || !SiegeShown(kSiegeReserveKey) ||
        (formation != kSiegeHeraldFormation && formation != kSiegeReserveFormation))
        return std::nullopt;
    return fmt::format("the herald gone and the reserves' formation {} in his place: {}, {}",
                       kSiegeReserveFormation, DescribeSiegeFoe(*sappers[0]), DescribeSiegeFoe(*sappers[1]));
}

std::optional<std::string> Playthrough::SiegeSappersDug() {
    const std::vector<const BattleUnit*> sappers = SiegeReserveFoes(kSiegeSapperKey);
    if (sappers.size() != 2 || !SiegeShown(kSiegeDigKey))
        return std::nullopt;
    // Each sapper's place (x, y) in its own two locals: the two stand apart.
    const std::int32_t firstX = SiegeLocal(kSiegeFirstPlaceLocal);
    const std::int32_t firstY = SiegeLocal(kSiegeFirstPlaceLocal + 1);
    const std::int32_t secondX = SiegeLocal(kSiegeSecondPlaceLocal);
    const std::int32_t secondY = SiegeLocal(kSiegeSecondPlaceLocal + 1);
    if (firstX == secondX && firstY == secondY)
        return std::nullopt;
    return fmt::format(
        "the sappers' places kept: slot {} at ({}, {}) in locals {} and {}, slot {} at ({}, {}) in "
        "locals {} and {}",
        sappers[0]->GetSlotIndex(), firstX, firstY, kSiegeFirstPlaceLocal, kSiegeFirstPlaceLocal + 1,
        sappers[1]->GetSlotIndex(), secondX, secondY, kSiegeSecondPlaceLocal, kSiegeSecondPlaceLocal + 1);
}

std::optional<std::string> Playthrough::SiegeRouted() {
    return SideFightWon(kSiegeMap, kSiegeRoutedKey);
}

}  // namespace game
