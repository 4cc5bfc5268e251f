// The crossroads ambush on the Lantern Shrine's first floor (a script with the line `stages
// crossroads-targets`): the stages of a new game out to the shrine's first floor, then the walk to the
// crossing of its halls, where two brigands spring from the side passages and catch the party between them.
// Dorn waits by the wall and Tessa the Spearwoman fights in his stead, the foes on both sides of the party.
// Her Spear Sweep's targets are turned by keys: one member, across to the foe of one side, back to the
// member, across to the foe of the other side and to that foe's whole side; then swept there.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

using lists::BattleCommandMenu;
using lists::BattleTargetSelector;

// The fight's formation, its foes and the opening it enables (the surrounding one, kind 4).
constexpr std::int32_t kCrossroadsFormation = 1950;
constexpr const char* kCrossroadsBrigandKey = "enemy.crossroads.brigand";
constexpr const char* kCrossroadsCutthroatKey = "enemy.crossroads.cutthroat";
constexpr std::int32_t kCrossroadsSurroundedOpening = 4;
// Tessa (character 15) and her Spear Sweep (one unit of either side or a foe's whole side).
constexpr std::int32_t kCrossroadsTessa = 15;
constexpr std::int32_t kCrossroadsSweep = 1950;
// The selector's states with the foes on both sides: one member, one foe, a foe's whole side.
constexpr std::int32_t kCrossroadsOneMember = 12;
constexpr std::int32_t kCrossroadsOneFoe = 14;
constexpr std::int32_t kCrossroadsFoeSide = 15;
// The shrine's first floor and the lines of the ambush's event and of its return.
constexpr const char* kCrossroadsShrineName = "lantern_shrine_1f";
constexpr const char* kCrossroadsAmbushKey = "field.crossroads.ambush";
constexpr const char* kCrossroadsClearedKey = "field.crossroads.cleared";

// The key-driven battle menu while it runs for Tessa in `state`, or null.
const BattleCommandMenu* CrossroadsMenuIn(std::int32_t state) {
    return Playthrough::GuestMenuIn(kCrossroadsFormation, kCrossroadsTessa, state);
}

// Tessa's Spear Sweep selector in `selectorState`, or null.
const BattleTargetSelector* CrossroadsSelectorIn(std::int32_t selectorState) {
    return Playthrough::GuestSelectorIn(kCrossroadsFormation, kCrossroadsTessa, kCrossroadsSweep,
                                        selectorState);
}

// A unit with the side it stands on and its HP: "Crossroads Brigand (side 1, 80/80 HP)".
std::string CrossroadsUnit(const BattleUnit* unit) {
    return Playthrough::SidedUnitText(unit, true);
}

// What the selector takes: "members ...; foes ...".
std::string CrossroadsTaken(const BattleTargetSelector& selector) {
    return Playthrough::SelectorTakes(selector, true);
}

const BattleUnit* CrossroadsOne(const std::vector<BattleUnit*>& units) {
    return units.size() == 1 ? units.front() : nullptr;
}

// The foe the selector first went across to, and the foe side swept with the foes' HP then.
const BattleUnit* crossroadsFirstFoe = nullptr;
std::int32_t crossroadsSweptSide = -1;
std::vector<std::int32_t> crossroadsHpAtSweep;

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::CrossroadsStages() {
    // A new game out to the shrine as shrine_vigil.txt walks it, then the crossroads fight.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("crossroads", "the crossroads ambush",
            "the walk to the crossing of the halls at (8, 8), facing it from (8, 7), and its event to swap "
            "Dorn "
            "for Tessa and start the fight (formation 1950) with the foes on both sides of the party",
            1800, &Playthrough::CrossroadsMet);
        add("crossroads-tessa", "Tessa's commands",
            "the other members' Attacks ordered and Tessa's command list", 1800,
            &Playthrough::CrossroadsCommands);
        add("crossroads-sweep-member", "the sweep on one member",
            "one row down to the Spear Sweep and decide: its selector on one member, the foes on both sides",
            600, &Playthrough::CrossroadsSweepMember);
        add("crossroads-sweep-foe", "across to a foe", "a side key: the first foe of that side", 600,
            &Playthrough::CrossroadsSweepFoe);
        add("crossroads-sweep-back", "back to a member", "the key toward the party: one member again", 600,
            &Playthrough::CrossroadsSweepBack);
        add("crossroads-sweep-other-foe", "across to the other side's foe",
            "the other side key: the foe of the other side", 600, &Playthrough::CrossroadsSweepOtherFoe);
        add("crossroads-sweep-foe-side", "that foe's whole side", "Z: the foes of that side", 600,
            &Playthrough::CrossroadsSweepFoeSide);
        add("crossroads-swept", "the side swept", "decide: the sweep ordered at that side and struck", 1800,
            &Playthrough::CrossroadsSwept);
        made.push_back({{"crossroads-won", "the crossing cleared", kSideFightWonWaitsFor, 5400},
                        &Playthrough::CrossroadsWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::CrossroadsMet() {
    const BattleUnit* brigand = SideFoe(kCrossroadsFormation, kCrossroadsBrigandKey);
    const BattleUnit* cutthroat = SideFoe(kCrossroadsFormation, kCrossroadsCutthroatKey);
    // The surrounding opening stands the two foes on the two sides of the party.
    if (brigand == nullptr || cutthroat == nullptr || ShownText(kCrossroadsAmbushKey).empty() ||
        BattleManager::Instance().GetFormationKind() != kCrossroadsSurroundedOpening ||
        brigand->placedSide == cutthroat->placedSide)
        return std::nullopt;
    crossroadsFirstFoe = nullptr;
    crossroadsSweptSide = -1;
    crossroadsHpAtSweep.clear();
    return fmt::format("\"{}\"; in the fight with formation {}, opening kind {}: {}, {}; the party: {}",
                       ShownText(kCrossroadsAmbushKey), kCrossroadsFormation,
                       BattleManager::Instance().GetFormationKind(), CrossroadsUnit(brigand),
                       CrossroadsUnit(cutthroat), SideUnitNames(BattleManager::Instance().GetPartyUnits()));
}

std::optional<std::string> Playthrough::CrossroadsCommands() {
    if (CrossroadsMenuIn(BattleCommandMenu::kCommand) == nullptr)
        return std::nullopt;
    return "Tessa's command list on the key-driven battle menu";
}

std::optional<std::string> Playthrough::CrossroadsSweepMember() {
    const BattleTargetSelector* selector = CrossroadsSelectorIn(kCrossroadsOneMember);
    if (selector == nullptr || CrossroadsOne(selector->GetPartyTargets()) == nullptr)
        return std::nullopt;
    return fmt::format("the Spear Sweep's selector in state {} (one member, the foes on both sides): {}",
                       kCrossroadsOneMember, CrossroadsTaken(*selector));
}

std::optional<std::string> Playthrough::CrossroadsSweepFoe() {
    const BattleTargetSelector* selector = CrossroadsSelectorIn(kCrossroadsOneFoe);
    const BattleUnit* foe = selector != nullptr ? CrossroadsOne(selector->GetEnemyTargets()) : nullptr;
    if (foe == nullptr)
        return std::nullopt;
    crossroadsFirstFoe = foe;
    return fmt::format("the selector in state {} (one foe) on side {}: {}", kCrossroadsOneFoe,
                       foe->placedSide, CrossroadsTaken(*selector));
}

std::optional<std::string> Playthrough::CrossroadsSweepBack() {
    const BattleTargetSelector* selector = CrossroadsSelectorIn(kCrossroadsOneMember);
    if (selector == nullptr || crossroadsFirstFoe == nullptr ||
        CrossroadsOne(selector->GetPartyTargets()) == nullptr)
        return std::nullopt;
    return fmt::format("the selector in state {} again: {}", kCrossroadsOneMember,
                       CrossroadsTaken(*selector));
}

std::optional<std::string> Playthrough::CrossroadsSweepOtherFoe() {
    const BattleTargetSelector* selector = CrossroadsSelectorIn(kCrossroadsOneFoe);
    const BattleUnit* foe = selector != nullptr ? CrossroadsOne(selector->GetEnemyTargets()) : nullptr;
    // The other side key reaches the foe of the other side, not the first one again.
    if (foe == nullptr || crossroadsFirstFoe == nullptr || foe == crossroadsFirstFoe ||
        foe->placedSide == crossroadsFirstFoe->placedSide)
        return std::nullopt;
    return fmt::format("the selector in state {} on side {} (the first foe stood on side {}): {}",
                       kCrossroadsOneFoe, foe->placedSide, crossroadsFirstFoe->placedSide,
                       CrossroadsTaken(*selector));
}

std::optional<std::string> Playthrough::CrossroadsSweepFoeSide() {
    const BattleTargetSelector* selector = CrossroadsSelectorIn(kCrossroadsFoeSide);
    if (selector == nullptr)
        return std::nullopt;
    // The sweep covers the foes of one side, and that side alone.
    const auto covered = selector->GetEnemyTargets();
    if (covered.empty() || covered.front() == nullptr)
        return std::nullopt;
    const std::int32_t side = covered.front()->placedSide;
    for (const BattleUnit* unit : covered)
        if (unit == nullptr || unit->placedSide != side)
            return std::nullopt;
    crossroadsSweptSide = side;
    crossroadsHpAtSweep = Playthrough::FoeHpNow();
    return fmt::format("the selector in state {} (a foe's whole side, side {}): {}", kCrossroadsFoeSide, side,
                       CrossroadsTaken(*selector));
}

std::optional<std::string> Playthrough::CrossroadsSwept() {
    const std::string ordered = fmt::format("orders command {}", kCrossroadsSweep);
    const std::string played = fmt::format("plays command {} through", kCrossroadsSweep);
    if (crossroadsSweptSide < 0 || !Seen(ordered) || !Seen(played))
        return std::nullopt;
    // Every foe of the swept side has lost HP since the side was chosen.
    const auto foes = BattleManager::Instance().GetEnemyUnits();
    const std::vector<std::int32_t> now = Playthrough::FoeHpNow();
    if (now.size() != crossroadsHpAtSweep.size())
        return std::nullopt;
    for (std::size_t i = 0; i < foes.size(); ++i)
        if (foes[i] != nullptr && foes[i]->placedSide == crossroadsSweptSide &&
            now[i] >= crossroadsHpAtSweep[i])
            return std::nullopt;
    return fmt::format("the log: \"{}\", \"{}\"; the foes: {}", ordered, played,
                       Playthrough::SidedUnitsText(foes, true));
}

std::optional<std::string> Playthrough::CrossroadsWon() {
    return SideFightWon(kCrossroadsShrineName, kCrossroadsClearedKey);
}

}  // namespace game
