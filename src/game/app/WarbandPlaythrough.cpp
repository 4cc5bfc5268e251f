// The warband on Mistwood Road (a script with the line `stages warband`): the road as far as the battle past
// the gate, then the warband's fight in the corner beyond it. Its three foes act by slot scripts of their own
// (they strike on their turns, answer the blows forced on them and throw their last blows as they fall), and
// its battle event paints every foe, closes their ranks, copies the chief's orders to his drummer, forces the
// chief's challenge on a member, his cuffs on the raider and the drummer and the raider's shove on him, heals
// every foe, forces a member's jostle on another, posts a stone without an actor and washes the paint off
// again; each stage reads the units, their script values and conditions, the event's locals and the log lines
// the beats leave.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// The warband's formation, its foes, the event that starts it and its return's line.
constexpr std::int32_t kWarbandFormation = 1580;
constexpr const char* kWarbandChiefKey = "enemy.warband.chief";
constexpr const char* kWarbandRaiderKey = "enemy.warband.raider";
constexpr const char* kWarbandDrummerKey = "enemy.warband.drummer";
constexpr const char* kWarbandEventStarted = "Event 'mistwood_warband' started";
constexpr const char* kWarbandMap = "mistwood_road";
constexpr const char* kWarbandRoutedKey = "field.warband.routed";
// The battle event's lines, one after each beat.
constexpr const char* kWarbandPaintKey = "battle.warband.paint";
constexpr const char* kWarbandRanksKey = "battle.warband.ranks";
constexpr const char* kWarbandOrdersKey = "battle.warband.orders";
constexpr const char* kWarbandChallengeKey = "battle.warband.challenge";
constexpr const char* kWarbandCuffKey = "battle.warband.cuff";
constexpr const char* kWarbandSquabbleKey = "battle.warband.squabble";
constexpr const char* kWarbandRallyKey = "battle.warband.rally";
constexpr const char* kWarbandJostleKey = "battle.warband.jostle";
constexpr const char* kWarbandSlingKey = "battle.warband.sling";
constexpr const char* kWarbandRainKey = "battle.warband.rain";
// The war paint's condition record, the script value each foe keeps its rank in, and the rank the closed
// ranks take (the raiders', the largest).
constexpr std::int32_t kWarPaintCondition = 1580;
constexpr std::int32_t kRankValue = 3;
constexpr std::int32_t kClosedRank = 3;
// The chief's orders: his war song (script value 1) and his order (script value 8) for the drummer's slot
// (script value 9), and the battle event's locals the copy keeps them in (the chief's slot, the drummer's,
// the order).
constexpr std::int32_t kWarSongValue = 1;
constexpr std::int32_t kWarSong = 7;
constexpr std::int32_t kOrderValue = 8;
constexpr std::int32_t kOrderedSlotValue = 9;
constexpr std::int32_t kChiefSlot = 1;
constexpr std::int32_t kDrummerSlot = 3;
constexpr std::int32_t kOrder = 2;
constexpr std::int32_t kFromSlotLocal = 1;
constexpr std::int32_t kToSlotLocal = 2;
constexpr std::int32_t kOrderLocal = 3;
// The forced commands: the chief's challenge and cuff, the raider's shove, the member's jostle and the stone
// posted without an actor.
constexpr std::int32_t kChallengeCommand = 1583;
constexpr std::int32_t kCuffCommand = 1584;
constexpr std::int32_t kShoveCommand = 1589;
constexpr std::int32_t kJostleCommand = 1585;
constexpr std::int32_t kSlingCommand = 1591;
// The slot scripts' answers: the raider's War Cry, the drummer's Drum Rattle and the chief's Rebuke; and what
// the raider and the drummer throw as they fall (the drummer twice).
constexpr std::int32_t kWarCryCommand = 1581;
constexpr std::int32_t kDrumRattleCommand = 1588;
constexpr std::int32_t kRebukeCommand = 1590;
constexpr std::int32_t kPartingShotCommand = 1586;
constexpr std::int32_t kLastDrumrollCommand = 1587;
constexpr std::size_t kLastDrumrolls = 2;
// The party slots the forced actions name: the challenged member, the jostler, the member jostled and the
// one the stone strikes.
constexpr std::int32_t kChallengedSlot = 1;
constexpr std::int32_t kJostlerSlot = 1;
constexpr std::int32_t kJostledSlot = 2;
constexpr std::int32_t kSlungSlot = 3;

std::string WarbandPlayed(std::int32_t command) {
    return fmt::format("plays command {} through", command);
}

// Every foe of the warband's battle in slot order, while the party is in it (a fallen foe leaves the list
// once its fall has played).
std::vector<const BattleUnit*> WarbandFoes() {
    std::vector<const BattleUnit*> found;
    const BattleManager& battle = BattleManager::Instance();
    if (battle.GetPartyUnits().empty() || battle.GetFormationId() != kWarbandFormation)
        return found;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr)
            found.push_back(unit);
    std::sort(found.begin(), found.end(),
              [](const BattleUnit* a, const BattleUnit* b) { return a->GetSlotIndex() < b->GetSlotIndex(); });
    return found;
}

// The foe of the list with the display name, or null.
const BattleUnit* WarbandFoe(const std::vector<const BattleUnit*>& foes, const char* key) {
    const auto found = std::find_if(foes.begin(), foes.end(), [key](const BattleUnit* unit) {
        return UnitDisplay::GetDisplayName(unit) == key;
    });
    return found == foes.end() ? nullptr : *found;
}

bool HoldsWarPaint(const BattleUnit& unit) {
    return BattleUtility::HasCondition(unit.GetParameters()->Conditions(), kWarPaintCondition);
}

std::string DescribeWarbandFoe(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{} (slot {}) at {}/{} HP, rank {}", Playthrough::SideUnitName(unit),
                       unit.GetSlotIndex(), status.GetCurrentHp(), status.GetMaxHp(),
                       status.GetScriptValue(kRankValue));
}

// The name of the member on the party slot (the battle event's forced actions name members by slot), or "".
std::string WarbandMemberOnSlot(std::int32_t slot) {
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetSlotIndex() == slot)
            return Playthrough::SideUnitName(*unit);
    return "";
}

// Whether the first member struck is the one named.
bool WarbandStruckFirst(const std::vector<std::string>& struck, const std::string& name) {
    return !name.empty() && !struck.empty() && struck.front().rfind(name + " (", 0) == 0;
}

std::vector<std::string> DescribeWarband(const std::vector<const BattleUnit*>& foes) {
    std::vector<std::string> described;
    for (const BattleUnit* foe : foes)
        described.push_back(DescribeWarbandFoe(*foe));
    return described;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::WarbandStages() {
    // The road as far as the battle past the gate (as fen_objects.txt walks it), then the warband.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("gate-battle");
        made.push_back({{"warband", "the warband",
                         "the warband's fire to start the Warband Chief's battle (formation 1580)", 1800},
                        &Playthrough::WarbandMet});
        made.push_back({{"war-paint", "the war paint",
                         "the battle event to add the war paint (condition 1580) to every foe", 1800},
                        &Playthrough::WarbandPainted});
        made.push_back({{"ranks-closed", "the ranks closed",
                         "the battle event to give every foe the largest rank of the band", 1800},
                        &Playthrough::WarbandRanksClosed});
        made.push_back({{"orders", "the chief's orders",
                         "the battle event to copy the chief's script values to the drummer's slot", 1800},
                        &Playthrough::WarbandOrdered});
        made.push_back({{"challenge", "the chief's challenge",
                         "the battle event to force the chief's Challenge on the first member", 1800},
                        &Playthrough::WarbandChallenged});
        made.push_back(
            {{"cuffed", "the band cuffed",
              "the battle event to force the chief's Cuff on the raider and the drummer, and their "
              "slot scripts to answer it",
              1800},
             &Playthrough::WarbandCuffed});
        made.push_back({{"squabble", "the squabble",
                         "the battle event to force the raider's Shove on the chief, and the chief's slot "
                         "script to answer it with a Rebuke at him",
                         1800},
                        &Playthrough::WarbandSquabbled});
        made.push_back(
            {{"rallied", "the warband rallied", "the battle event to give every foe its HP back", 1800},
             &Playthrough::WarbandRallied});
        made.push_back({{"jostled", "the party jostled",
                         "the battle event to force the first member's Jostle on the second", 1800},
                        &Playthrough::WarbandJostled});
        made.push_back(
            {{"sling-stone", "the sling stone",
              "the battle event to post a Sling Stone without an actor on the member on party slot 3", 1800},
             &Playthrough::WarbandSlung});
        made.push_back({{"paint-washed", "the paint washed off",
                         "the battle event to remove the war paint from every foe", 1800},
                        &Playthrough::WarbandWashed});
        made.push_back(
            {{"last-blows", "the band's last blows",
              "the raider and the drummer felled, their slot scripts throwing a Parting Shot and two "
              "Last Drumrolls as they fall",
              3600},
             &Playthrough::WarbandLastBlows});
        made.push_back({{"warband-won", "the warband scattered", kSideFightWonWaitsFor, 5400},
                        &Playthrough::WarbandWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::WarbandMet() {
    const std::vector<const BattleUnit*> foes = WarbandFoes();
    if (foes.size() != 3 || WarbandFoe(foes, kWarbandRaiderKey) == nullptr ||
        WarbandFoe(foes, kWarbandDrummerKey) == nullptr || !Seen(kWarbandEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the warband's fire: {}; {}", kWarbandFormation,
                       fmt::join(DescribeWarband(foes), ", "), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::WarbandPainted() {
    const std::vector<const BattleUnit*> foes = WarbandFoes();
    if (foes.empty() || !SiegeShown(kWarbandPaintKey) ||
        !std::all_of(foes.begin(), foes.end(), [](const BattleUnit* unit) { return HoldsWarPaint(*unit); }))
        return std::nullopt;
    return fmt::format("the war paint (condition {}) on all {} foes", kWarPaintCondition, foes.size());
}

std::optional<std::string> Playthrough::WarbandRanksClosed() {
    const std::vector<const BattleUnit*> foes = WarbandFoes();
    if (foes.empty() || !SiegeShown(kWarbandRanksKey) ||
        !std::all_of(foes.begin(), foes.end(), [](const BattleUnit* unit) {
            return unit->GetParameters()->GetScriptValue(kRankValue) == kClosedRank;
        }))
        return std::nullopt;
    return fmt::format("every foe's rank (script value {}) is the band's largest, {}: {}", kRankValue,
                       kClosedRank, fmt::join(DescribeWarband(foes), ", "));
}

std::optional<std::string> Playthrough::WarbandOrdered() {
    const std::vector<const BattleUnit*> foes = WarbandFoes();
    const BattleUnit* chief = WarbandFoe(foes, kWarbandChiefKey);
    const BattleUnit* drummer = WarbandFoe(foes, kWarbandDrummerKey);
    if (chief == nullptr || drummer == nullptr || !SiegeShown(kWarbandOrdersKey))
        return std::nullopt;
    const ScriptVariables& variables = ScriptVariables::Instance();
    const auto local = [&variables](std::int32_t index) {
        return variables.Get(ScriptVariableKind::VLocal, index);
    };
    const BattleUnitStatus& chiefs = *chief->GetParameters();
    const BattleUnitStatus& drummers = *drummer->GetParameters();
    // The chief's orders are cleared once given, and the drummer holds his values: the war song among them.
    if (local(kFromSlotLocal) != kChiefSlot || local(kToSlotLocal) != kDrummerSlot ||
        local(kOrderLocal) != kOrder || chiefs.GetScriptValue(kOrderValue) != 0 ||
        chiefs.GetScriptValue(kOrderedSlotValue) != 0 || drummers.GetScriptValue(kWarSongValue) != kWarSong ||
        drummers.GetScriptValue(kRankValue) != chiefs.GetScriptValue(kRankValue))
        return std::nullopt;
    return fmt::format(
        "the chief's script values copied to the drummer on slot {} (locals {}, {} and {}: slot {}, slot {}, "
        "order {}): the drummer's war song (script value {}) {}, its rank {}; the chief's order values {} "
        "and "
        "{} cleared",
        kDrummerSlot, kFromSlotLocal, kToSlotLocal, kOrderLocal, kChiefSlot, kDrummerSlot, kOrder,
        kWarSongValue, drummers.GetScriptValue(kWarSongValue), drummers.GetScriptValue(kRankValue),
        kOrderValue, kOrderedSlotValue);
}

std::optional<std::string> Playthrough::WarbandChallenged() {
    const BattleUnit* chief = SideFoe(kWarbandFormation, kWarbandChiefKey);
    const std::string played = WarbandPlayed(kChallengeCommand);
    if (chief == nullptr || !Seen(played) || !SiegeShown(kWarbandChallengeKey))
        return std::nullopt;
    const std::string target = WarbandMemberOnSlot(kChallengedSlot);
    const std::vector<std::string> struck = MembersStruckAfter(played, WarbandPlayed(kCuffCommand));
    if (!WarbandStruckFirst(struck, target))
        return std::nullopt;
    return fmt::format("{} made to charge {} on party slot {} (command {}): struck {}", SideUnitName(*chief),
                       target, kChallengedSlot, kChallengeCommand, fmt::join(struck, ", "));
}

std::optional<std::string> Playthrough::WarbandCuffed() {
    const std::vector<const BattleUnit*> foes = WarbandFoes();
    if (foes.empty() || !Seen(WarbandPlayed(kCuffCommand)) || !Seen(WarbandPlayed(kWarCryCommand)) ||
        !Seen(WarbandPlayed(kDrumRattleCommand)) || !SiegeShown(kWarbandCuffKey))
        return std::nullopt;
    return fmt::format(
        "the chief made to cuff the raider and the drummer (command {}), and their slot scripts answered the "
        "blows, the raider with a War Cry (command {}), the drummer with a Drum Rattle (command {}): {}",
        kCuffCommand, kWarCryCommand, kDrumRattleCommand, fmt::join(DescribeWarband(foes), ", "));
}

std::optional<std::string> Playthrough::WarbandSquabbled() {
    const std::vector<const BattleUnit*> foes = WarbandFoes();
    const BattleUnit* raider = WarbandFoe(foes, kWarbandRaiderKey);
    const std::string rebuked = WarbandPlayed(kRebukeCommand);
    if (raider == nullptr || !Seen(WarbandPlayed(kShoveCommand)) || !Seen(rebuked) ||
        !SiegeShown(kWarbandSquabbleKey))
        return std::nullopt;
    // The Rebuke aims at whoever struck the chief: its number shows over the raider.
    const std::vector<std::string> after = LinesAfter(rebuked);
    const std::size_t popup = after.empty() ? std::string::npos : after.front().find("the number popup");
    if (popup == std::string::npos ||
        after.front().find(fmt::format("over {} at", SideUnitName(*raider)), popup) == std::string::npos)
        return std::nullopt;
    return fmt::format(
        "the raider made to shove the chief (command {}), and the chief's slot script answered with a Rebuke "
        "at him (command {}): {}",
        kShoveCommand, kRebukeCommand, after.front().substr(popup));
}

std::optional<std::string> Playthrough::WarbandRallied() {
    const std::vector<const BattleUnit*> foes = WarbandFoes();
    if (foes.empty() || !SiegeShown(kWarbandRallyKey) ||
        !std::all_of(foes.begin(), foes.end(), [](const BattleUnit* unit) {
            return unit->GetParameters()->GetCurrentHp() == unit->GetParameters()->GetMaxHp();
        }))
        return std::nullopt;
    return fmt::format("every foe's HP full again: {}", fmt::join(DescribeWarband(foes), ", "));
}

std::optional<std::string> Playthrough::WarbandJostled() {
    const std::string played = WarbandPlayed(kJostleCommand);
    if (WarbandFoes().empty() || !Seen(played) || !SiegeShown(kWarbandJostleKey))
        return std::nullopt;
    const std::string actor = WarbandMemberOnSlot(kJostlerSlot);
    const std::string target = WarbandMemberOnSlot(kJostledSlot);
    const std::vector<std::string> struck = MembersStruckAfter(played, "");
    if (actor.empty() || !Seen(fmt::format("{} {}", actor, played)) || !WarbandStruckFirst(struck, target))
        return std::nullopt;
    return fmt::format("{} on party slot {} made to jostle {} on party slot {} (command {}): struck {}",
                       actor, kJostlerSlot, target, kJostledSlot, kJostleCommand, fmt::join(struck, ", "));
}

std::optional<std::string> Playthrough::WarbandSlung() {
    const std::string played = WarbandPlayed(kSlingCommand);
    const std::string target = WarbandMemberOnSlot(kSlungSlot);
    if (WarbandFoes().empty() || !Seen(played) || !SiegeShown(kWarbandSlingKey))
        return std::nullopt;
    const std::vector<std::string> struck = MembersStruckAfter(played, "");
    if (!WarbandStruckFirst(struck, target))
        return std::nullopt;
    return fmt::format("a Sling Stone (command {}) posted without an actor struck {} on party slot {}: {}",
                       kSlingCommand, target, kSlungSlot, fmt::join(struck, ", "));
}

std::optional<std::string> Playthrough::WarbandWashed() {
    // The shower reaches the foes still in the fight: a fallen one keeps its paint.
    std::vector<const BattleUnit*> standing = WarbandFoes();
    std::erase_if(standing,
                  [](const BattleUnit* unit) { return unit->GetParameters()->GetCurrentHp() <= 0; });
    if (standing.empty() || !SiegeShown(kWarbandRainKey) ||
        std::any_of(standing.begin(), standing.end(),
                    [](const BattleUnit* unit) { return HoldsWarPaint(*unit); }))
        return std::nullopt;
    return fmt::format("no foe standing holds the war paint (condition {}) any more: {}", kWarPaintCondition,
                       fmt::join(DescribeWarband(standing), ", "));
}

std::optional<std::string> Playthrough::WarbandLastBlows() {
    const std::vector<const BattleUnit*> foes = WarbandFoes();
    const auto standing = [&foes](const char* key) {
        const BattleUnit* unit = WarbandFoe(foes, key);
        return unit != nullptr && unit->GetParameters()->GetCurrentHp() > 0;
    };
    if (foes.empty() || standing(kWarbandRaiderKey) || standing(kWarbandDrummerKey))
        return std::nullopt;
    // Either may fall at any beat of the battle event: the blows count since the stage list started.
    const auto played = [this](std::int32_t command) {
        const std::string line = WarbandPlayed(command);
        return static_cast<std::size_t>(std::count_if(
            lines_.begin(), lines_.end(),
            [&line](const auto& entry) { return entry.second.find(line) != std::string::npos; }));
    };
    const std::size_t drumrolls = played(kLastDrumrollCommand);
    if (played(kPartingShotCommand) != 1 || drumrolls != kLastDrumrolls)
        return std::nullopt;
    return fmt::format(
        "the raider and the drummer fallen: the raider threw its Parting Shot (command {}) as it fell, the "
        "drummer beat {} Last Drumrolls (command {}); the band now: {}",
        kPartingShotCommand, drumrolls, kLastDrumrollCommand, fmt::join(DescribeWarband(foes), ", "));
}

std::optional<std::string> Playthrough::WarbandWon() {
    return SideFightWon(kWarbandMap, kWarbandRoutedKey);
}

}  // namespace game
