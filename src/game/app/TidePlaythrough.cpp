// The Tide Oracle on Mistwood Road (a script with the line `stages tide-oracle`): a new game out onto the
// road with the elder's blessing, through its gate to the oracle below the upper row's blocked stretch, then
// the oracle's battle, each of its stages with its detector.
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
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The oracle's formation (the Tide Oracle alone), the event that starts it and its return's line.
constexpr std::int32_t kTideFormation = 780;
constexpr const char* kOracleKey = "enemy.tide.oracle";
constexpr const char* kTideEventStarted = "Event 'mistwood_tide' started";
constexpr const char* kTideQuietKey = "field.tide.quiet";
// The oracle's commands.
constexpr std::int32_t kRiptide = 780;
constexpr std::int32_t kEbbMend = 781;
constexpr std::int32_t kUndertow = 782;
constexpr std::int32_t kTideReading = 784;
constexpr std::int32_t kMoonPull = 785;
constexpr std::int32_t kUndertide = 786;
constexpr std::int32_t kFlankSurge = 799;
constexpr std::int32_t kTideMarkCommand = 800;
// The condition release's line: how many staged foes (holding condition 437) it cued.
constexpr const char* kReleaseLine = "Battle: the release of condition 437 cues ";
// Riptide's tide mark (value map A's entry and value) and Ebb Mend's extra value.
constexpr std::int32_t kTideMark = 780;
constexpr std::int32_t kTideMarkValue = 3;
constexpr std::int32_t kEbbExtraValue = 7;
constexpr const char* kTideRoadMap = "mistwood_road";

BattleUnit* TideOracle() {
    return Playthrough::SideFoe(kTideFormation, kOracleKey);
}

std::string DescribeOracle(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    const std::string key = UnitDisplay::GetDisplayName(&unit);
    const std::string name = FixedText::OfKey(key);
    return fmt::format("{} (slot {}) at {}/{} HP, {}/{} MP", name.empty() ? key : name, unit.GetSlotIndex(),
                       status.GetCurrentHp(), status.GetMaxHp(), status.GetCurrentMp(), status.GetMaxMp());
}

// The name of the member whose value map A holds the tide mark, or "no member".
std::string MarkedMember() {
    std::string marked = "no member";
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
        if (status == nullptr || unit->GetCharacter() == nullptr)
            continue;
        const auto mark = status->ValueMapA().find(kTideMark);
        if (mark != status->ValueMapA().end() && mark->second == kTideMarkValue)
            marked = unit->GetCharacter()->GetName();
    }
    return marked;
}

// The number popups ("V over X") shown in `lines` (a command's, from its play line on) up to the next
// action's play line: "no number shown" when there were none, and none before the next action has come.
std::optional<std::string> TidePopupsToNextAction(const std::vector<std::string>& lines) {
    static const std::regex popup(R"(Battle: the number popup shows (.+?) over (\S+) at)");
    std::vector<std::string> shown;
    for (const std::string& line : lines) {
        if (line.find(" plays command ") != std::string::npos)
            return shown.empty() ? std::string("no number shown") : fmt::format("{}", fmt::join(shown, ", "));
        std::smatch match;
        if (std::regex_search(line, match, popup))
            shown.push_back(fmt::format("{} over {}", match[1].str(), match[2].str()));
    }
    return std::nullopt;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TideStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the oracle's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        made.push_back({{"tide", "the Tide Oracle",
                         "the oracle's event to start the Tide Oracle's battle (formation 780)", 1800},
                        &Playthrough::TideMet});
        made.push_back({{"riptide", "the riptide", "the oracle's Riptide on a member", 3600},
                        &Playthrough::TideRiptide});
        made.push_back({{"ebb-mend", "the ebb mend", "the oracle's Ebb Mend on itself", 3600},
                        &Playthrough::TideEbbMend});
        made.push_back({{"undertow", "the undertow", "the oracle's Undertow on a member", 3600},
                        &Playthrough::TideUndertow});
        made.push_back({{"reading", "the tide reading",
                         "the oracle's Tide Reading to show a member's values on the message line", 3600},
                        &Playthrough::TideReading});
        made.push_back({{"moon-pull", "the moon pull", "the oracle's Moon Pull on itself", 3600},
                        &Playthrough::TideMoonPull});
        made.push_back({{"undertide", "the undertide",
                         "the oracle's Undertide on itself to run the condition release", 3600},
                        &Playthrough::TideUndertide});
        made.push_back({{"flank-surge", "the flank surge",
                         "the oracle's Flank Surge, a blow from behind, on a member", 3600},
                        &Playthrough::TideFlankSurge});
        made.push_back(
            {{"tide-mark", "the tide mark", "the oracle's Tide Mark left on a member it struck", 3600},
             &Playthrough::TideMark});
        made.push_back(
            {{"tide-won", "the waters ebbed", kSideFightWonWaitsFor, 5400}, &Playthrough::TideWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TideMet() {
    const BattleUnit* oracle = TideOracle();
    if (oracle == nullptr || !Seen(kTideEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the oracle's event: {}; {}", kTideFormation,
                       DescribeOracle(*oracle), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TideRiptide() {
    // Riptide played, and whether its value-map effect left the tide mark on a member it struck.
    if (TideOracle() == nullptr || !Seen(fmt::format("plays command {} through", kRiptide)))
        return std::nullopt;
    const std::string marked = MarkedMember();
    return fmt::format(
        "Riptide (command {}) played its damage with conditions, its flanking blow and its tide mark (value "
        "map "
        "A {} = {}: {} holds it)",
        kRiptide, kTideMark, kTideMarkValue, marked);
}

std::optional<std::string> Playthrough::TideEbbMend() {
    // A healing popup over the oracle after Ebb Mend's play line, and the extra value it set on its status.
    const BattleUnit* oracle = TideOracle();
    const std::string played = fmt::format("plays command {} through", kEbbMend);
    if (oracle == nullptr || !Seen(played))
        return std::nullopt;
    const std::regex healing(R"(Battle: the number popup shows (\d+) \(healing\) over Tide Oracle at)");
    for (const std::string& line : LinesAfter(played)) {
        std::smatch match;
        if (!std::regex_search(line, match, healing))
            continue;
        if (oracle->GetParameters()->extraValue != kEbbExtraValue)
            return std::nullopt;
        return fmt::format(
            "Ebb Mend (command {}) showed {} as healing over the oracle and set its extra value to {}; {}",
            kEbbMend, match[1].str(), oracle->GetParameters()->extraValue, DescribeOracle(*oracle));
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::TideUndertow() {
    // Undertow's effects on one member (the spreading conditions, the level-gated conditions, which a member
    // of the oracle's level resists, and the logged HP cost, which a foe does not pay): the popups shown from
    // its play line to the next action's.
    const std::string played = fmt::format("plays command {} through", kUndertow);
    if (TideOracle() == nullptr || !Seen(played))
        return std::nullopt;
    const std::optional<std::string> popups = TidePopupsToNextAction(LinesAfter(played));
    if (!popups)
        return std::nullopt;
    return fmt::format("Undertow (command {}) ran its spreading, level-gated and HP cost effects: {}",
                       kUndertow, *popups);
}

std::optional<std::string> Playthrough::TideReading() {
    // The target information's lines after Tide Reading's play line: the member's values read out.
    const std::string played = fmt::format("plays command {} through", kTideReading);
    if (TideOracle() == nullptr || !Seen(played))
        return std::nullopt;
    static const std::regex shown(R"re(Battle: the target information shows "(.+)")re");
    std::vector<std::string> lines;
    for (const std::string& line : LinesAfter(played)) {
        std::smatch match;
        if (std::regex_search(line, match, shown))
            lines.push_back(match[1].str());
    }
    // The read-out ends with the weakness line.
    if (lines.empty() || lines.back().find("weakness") == std::string::npos)
        return std::nullopt;
    std::string text;
    for (const std::string& one : lines)
        text += (text.empty() ? "\"" : " / \"") + one + "\"";
    return fmt::format("Tide Reading (command {}) read a member out on the message line: {}", kTideReading,
                       text);
}

std::optional<std::string> Playthrough::TideMoonPull() {
    const BattleUnit* oracle = TideOracle();
    if (oracle == nullptr || !Seen(fmt::format("plays command {} through", kMoonPull)))
        return std::nullopt;
    return fmt::format("Moon Pull (command {}) played its repeat, its condition swap and its HP cost; {}",
                       kMoonPull, DescribeOracle(*oracle));
}

std::optional<std::string> Playthrough::TideUndertide() {
    // Undertide's condition release, its last effect, writes how many staged foes it cued.
    const std::string played = fmt::format("plays command {} through", kUndertide);
    if (TideOracle() == nullptr || !Seen(played))
        return std::nullopt;
    for (const std::string& line : LinesAfter(played)) {
        const std::size_t at = line.find(kReleaseLine);
        if (at != std::string::npos)
            return fmt::format(
                "Undertide (command {}) ran the equipment's appliers and the summons, then the condition "
                "release: it cues {}",
                kUndertide, line.substr(at + std::string(kReleaseLine).size()));
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::TideFlankSurge() {
    // Flank Surge's own applier (its set's first effect, the flank kind with A 2) reads the blow as one from
    // behind; the popups shown from its play line to the next action's.
    const std::string played = fmt::format("plays command {} through", kFlankSurge);
    if (TideOracle() == nullptr || !Seen(played))
        return std::nullopt;
    const std::optional<std::string> popups = TidePopupsToNextAction(LinesAfter(played));
    if (!popups)
        return std::nullopt;
    return fmt::format("Flank Surge (command {}) played its flanking blow: {}", kFlankSurge, *popups);
}

std::optional<std::string> Playthrough::TideMark() {
    // Tide Mark's own handler (its set's first effect, the value-map kind) leaves the mark on the member.
    if (TideOracle() == nullptr || !Seen(fmt::format("plays command {} through", kTideMarkCommand)))
        return std::nullopt;
    const std::string marked = MarkedMember();
    if (marked == "no member")
        return std::nullopt;
    return fmt::format("Tide Mark (command {}) left its mark, value map A {} = {}, on {}", kTideMarkCommand,
                       kTideMark, kTideMarkValue, marked);
}

std::optional<std::string> Playthrough::TideWon() {
    return SideFightWon(kTideRoadMap, kTideQuietKey);
}

}  // namespace game
