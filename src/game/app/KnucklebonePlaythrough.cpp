// The knucklebone player's side fight on the Lantern Shrine's first floor (a script with the line
// `stages knucklebone-dice`): the stages of a new game out to the shrine's first floor, then the gambler's
// game. He lends Ada his knucklebone dice, a weapon of two dice whose worn set swaps her Attack for his
// Throw Knucklebones (a command of kind 608: the dice of a dice weapon in hand are rolled and shown, and the
// throw misses); she throws them at his old rival, the battle's dice display shows the faces, and after the
// battle the dice go back to him.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleDiceHolder.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The rival's formation (the Bone Rival alone), his name key, the gambler's event, his lines and the map.
constexpr std::int32_t kKnucklebone = 1969;
constexpr const char* kKnucklebonesFoeKey = "enemy.knucklebone.rival";
constexpr const char* kKnucklebonesEventStarted = "Event 'shrine_knucklebone' started";
constexpr const char* kKnucklebonesLendKey = "field.knucklebone.lend";
constexpr const char* kKnucklebonesRivalKey = "field.knucklebone.rival";
constexpr const char* kKnucklebonesReturnedKey = "field.knucklebone.returned";
constexpr const char* kKnucklebonesShrineMap = "lantern_shrine_1f";
// The dice (content 1969), the member they are lent to and the hand they take.
constexpr const char* kKnucklebonesDiceName = "Knucklebone Dice";
constexpr const char* kKnucklebonesHolder = "Ada";
constexpr std::int32_t kKnucklebonesHand = 1;
// The throw: Ada's command of the dice (kind 608, which rolls a dice weapon's dice and misses), the line of
// its play and the popup of its miss.
constexpr const char* kKnucklebonesThrown = "Ada plays command 1969 through Command608Task";
constexpr const char* kKnucklebonesMissed = "the number popup shows a miss over Bone Rival";

const BattleUnit* KnucklebonesRival() {
    return Playthrough::SideFoe(kKnucklebone, kKnucklebonesFoeKey);
}

// What the holder wears in the first hand ("" when nothing or no such member), from the party's gear.
template <class GearList>
std::string KnucklebonesHeld(const GearList& party) {
    for (const auto& gear : party) {
        if (gear.name != kKnucklebonesHolder)
            continue;
        const auto slot = gear.slots.find(kKnucklebonesHand);
        return slot == gear.slots.end() ? std::string{} : slot->second;
    }
    return {};
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::KnuckleboneStages() {
    // A new game out to the shrine as shrine_vigil.txt walks it, then the gambler's game.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"knucklebone-lent", "the knucklebone player",
                         "the gambler's first talk lending the knucklebone dice (content 1969)", 1800},
                        &Playthrough::KnuckleboneLent});
        made.push_back({{"knucklebone-worn", "the dice in hand",
                         "the field menu's equipment page putting the dice in Ada's first hand", 1800},
                        &Playthrough::KnuckleboneWorn});
        made.push_back(
            {{"knucklebone", "the rival's game",
              "the gambler's second talk starting his rival's battle with Ada (formation 1969)", 1800},
             &Playthrough::KnuckleboneMet});
        made.push_back(
            {{"knucklebone-rolled", "the dice thrown",
              "Ada's throw of the dice (command 1969): two faces on the battle's dice display and its miss",
              3600},
             &Playthrough::KnuckleboneRolled});
        made.push_back(
            {{"knucklebone-won", "the dice given back",
              "the battle won, the return event's line shown and the dice back with the gambler", 5400},
             &Playthrough::KnuckleboneWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::KnuckleboneLent() {
    if (!Seen(kKnucklebonesEventStarted) || ShownText(kKnucklebonesLendKey).empty())
        return std::nullopt;
    const std::map<std::int32_t, std::int32_t> counts = ItemCounts();
    const auto owned = counts.find(kKnucklebone);
    if (owned == counts.end() || owned->second != 1)
        return std::nullopt;
    return fmt::format("the gambler lent the {} (item {}): \"{}\"", kKnucklebonesDiceName, kKnucklebone,
                       ShownText(kKnucklebonesLendKey));
}

std::optional<std::string> Playthrough::KnuckleboneWorn() {
    const std::string held = KnucklebonesHeld(PartyGear());
    if (held != kKnucklebonesDiceName)
        return std::nullopt;
    return fmt::format("{} holds the {} in hand {}", kKnucklebonesHolder, held, kKnucklebonesHand);
}

std::optional<std::string> Playthrough::KnuckleboneMet() {
    const BattleUnit* rival = KnucklebonesRival();
    if (rival == nullptr || !Seen(kKnucklebonesEventStarted) || ShownText(kKnucklebonesRivalKey).empty())
        return std::nullopt;
    const std::string held = KnucklebonesHeld(PartyGear());
    if (held != kKnucklebonesDiceName) {
        Stop(fmt::format("failed: {} holds \"{}\" in hand {}, not the {}", kKnucklebonesHolder, held,
                         kKnucklebonesHand, kKnucklebonesDiceName));
        return std::nullopt;
    }
    const BattleUnitStatus& status = *rival->GetParameters();
    return fmt::format(
        "in the battle with formation {} from the gambler's event: {} at {}/{} HP; {} holds the {} "
        "in hand {}; \"{}\"",
        kKnucklebone, SideUnitName(*rival), status.GetCurrentHp(), status.GetMaxHp(), kKnucklebonesHolder,
        held, kKnucklebonesHand, ShownText(kKnucklebonesRivalKey));
}

std::optional<std::string> Playthrough::KnuckleboneRolled() {
    const BattleUnit* rival = KnucklebonesRival();
    if (rival == nullptr || !Seen(kKnucklebonesThrown))
        return std::nullopt;
    const std::vector<std::string> after = LinesAfter(kKnucklebonesThrown);
    const bool missed = std::any_of(after.begin(), after.end(), [](const std::string& line) {
        return line.find(kKnucklebonesMissed) != std::string::npos;
    });
    if (!missed)
        return std::nullopt;
    const std::vector<std::int32_t>& faces = BattleManager::Instance().GetDiceHolder().GetShownDice();
    if (faces.size() != 2 ||
        std::any_of(faces.begin(), faces.end(), [](std::int32_t face) { return face < 1 || face > 6; })) {
        Stop(fmt::format("failed: after the throw the dice display shows [{}], not two faces of 1 to 6",
                         fmt::join(faces, ", ")));
        return std::nullopt;
    }
    const BattleUnitStatus& status = *rival->GetParameters();
    return fmt::format(
        "{} threw the knucklebones (command 1969, kind 608): the dice display shows [{}] and "
        "the throw misses; {} at {}/{} HP",
        kKnucklebonesHolder, fmt::join(faces, ", "), SideUnitName(*rival), status.GetCurrentHp(),
        status.GetMaxHp());
}

std::optional<std::string> Playthrough::KnuckleboneWon() {
    const std::optional<std::string> won = SideFightWon(kKnucklebonesShrineMap, kKnucklebonesReturnedKey);
    if (!won)
        return std::nullopt;
    const std::map<std::int32_t, std::int32_t> counts = ItemCounts();
    const std::string held = KnucklebonesHeld(PartyGear());
    if (counts.contains(kKnucklebone) || held == kKnucklebonesDiceName) {
        Stop(
            fmt::format("failed: the dice were not given back ({} holds \"{}\")", kKnucklebonesHolder, held));
        return std::nullopt;
    }
    return fmt::format("{}; the dice are back with the gambler and {} holds the {} in their place", *won,
                       kKnucklebonesHolder, held);
}

}  // namespace game
