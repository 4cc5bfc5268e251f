// The armoury's weapon rack by Emberford's east lane (a script with the line `stages armoury`): the stages of
// a new game as far as the town, the walk to the rack, the four weapons the armourer lends, each member
// re-equipped with them through the field menu, then a practice bout on a straw dummy. Each weapon's look
// names its own kind, and the strike picks its motion block by that kind: the Hurling Axe is thrown and
// comes back turning, the Trail Sabre swings once with a trail, the Flicker Rapier flickers between its grip
// poses and the Drover's Mace swings short from one grip to the other.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/WeaponMotionSelection.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The bout's formation (the Straw Dummy alone), the dummy's name key, the rack's event and its return's line.
constexpr std::int32_t kArmouryFormation = 1750;
constexpr const char* kArmouryDummyKey = "enemy.armoury.dummy";
constexpr const char* kArmouryEventStarted = "Event 'emberford_armoury' started";
constexpr const char* kArmouryLentKey = "field.armoury.lent";
constexpr const char* kArmouryWonKey = "field.armoury.won";
constexpr const char* kArmouryTownName = "emberford";
// Emberford, and the tile left of the rack (at (15, 12)), facing right.
constexpr std::int32_t kArmouryTownMap = 1;
constexpr std::int32_t kArmouryStandX = 14;
constexpr std::int32_t kArmouryStandY = 12;
constexpr std::int32_t kArmouryFacingRight = 2;
// The first hand's slot, which each lent weapon takes.
constexpr std::int32_t kArmouryFirstHand = 1;

// A lent weapon: its item id (content), its name, who wears it in which hand, its look kind and the first
// state of the motion block that kind picks (the block's four states: each hand's instant and timed strike).
struct ArmouryWeapon {
    std::int32_t item;
    const char* name;
    const char* wearer;
    std::int32_t hand;
    std::int32_t lookKind;
    std::int32_t block;
};

constexpr ArmouryWeapon kArmouryAxe{1750, "Hurling Axe", "Ada", kArmouryFirstHand, 2, 35};
constexpr ArmouryWeapon kArmourySabre{1751, "Trail Sabre", "Brann", kArmouryFirstHand, 4, 39};
constexpr ArmouryWeapon kArmouryRapier{1752, "Flicker Rapier", "Cela", kArmouryFirstHand, 5, 43};
constexpr ArmouryWeapon kArmouryMace{1753, "Drover's Mace", "Dorn", kArmouryFirstHand, 6, 47};
constexpr ArmouryWeapon kArmouryWeapons[] = {kArmouryAxe, kArmourySabre, kArmouryRapier, kArmouryMace};
constexpr std::int32_t kArmouryBlockStates = 4;

const BattleUnit* ArmouryDummy() {
    return Playthrough::SideFoe(kArmouryFormation, kArmouryDummyKey);
}

// The party unit wearing `weapon` whose actor runs a state of the weapon's block, with that state.
std::optional<std::string> ArmouryStrikeOf(const ArmouryWeapon& weapon) {
    const BattleUnit* dummy = ArmouryDummy();
    if (dummy == nullptr)
        return std::nullopt;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr || Playthrough::SideUnitName(*unit) != weapon.wearer)
            continue;
        const UnitMotionController* motion = ConditionUnitParts::Motion(unit);
        const ActorStateMachineBase* actor = motion != nullptr ? motion->GetActorStateMachine() : nullptr;
        if (actor == nullptr)
            return std::nullopt;
        const std::int32_t state = actor->GetCurrentState();
        if (state < weapon.block || state >= weapon.block + kArmouryBlockStates)
            return std::nullopt;
        const bool firstHand = weapon.hand == kArmouryFirstHand;
        const std::int32_t kind = WeaponMotionSelection::HandCategory(unit, firstHand);
        if (kind != weapon.lookKind)
            return std::nullopt;
        const BattleUnitStatus& status = *dummy->GetParameters();
        return fmt::format(
            "{} strikes with the {} (look kind {}): motion state {} of block {}; the dummy at {}/{} HP",
            weapon.wearer, weapon.name, kind, state, weapon.block, status.GetCurrentHp(), status.GetMaxHp());
    }
    return std::nullopt;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::ArmouryStages() {
    // A new game in Emberford as the playthrough starts it, then the rack, the menu and the bout.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"armoury", "the weapon rack", "the walk to the rack, facing it at (15, 12)", 1800},
                        &Playthrough::ArmouryReached});
        made.push_back({{"armoury-lent", "the lent weapons",
                         "the rack's first talk giving the four weapons (items 1750-1753)", 1800},
                        &Playthrough::ArmouryLent});
        made.push_back({{"armoury-equipped", "the weapons put on",
                         "the field menu's equipment page putting each member's lent weapon on", 3600},
                        &Playthrough::ArmouryEquipped});
        made.push_back({{"armoury-met", "the practice bout",
                         "the rack's second talk starting the Straw Dummy's battle (formation 1750)", 1800},
                        &Playthrough::ArmouryMet});
        made.push_back({{"armoury-trailed", "the trail sabre",
                         "Brann's Trail Sabre (look kind 4) swung in motion block 39", 3600},
                        &Playthrough::ArmouryTrailed});
        made.push_back({{"armoury-flickered", "the flicker rapier",
                         "Cela's Flicker Rapier (look kind 5) flickering in motion block 43", 3600},
                        &Playthrough::ArmouryFlickered});
        made.push_back({{"armoury-clubbed", "the drover's mace",
                         "Dorn's Drover's Mace (look kind 6) swung short in motion block 47", 3600},
                        &Playthrough::ArmouryClubbed});
        made.push_back({{"armoury-thrown", "the hurling axe",
                         "Ada's Hurling Axe (look kind 2) thrown in motion block 35", 3600},
                        &Playthrough::ArmouryThrown});
        made.push_back({{"armoury-won", "the armourer's praise", kSideFightWonWaitsFor, 3600},
                        &Playthrough::ArmouryWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::ArmouryReached() {
    return SpotReached(kArmouryTownMap, kArmouryStandX, kArmouryStandY, kArmouryFacingRight);
}

std::optional<std::string> Playthrough::ArmouryLent() {
    if (!Seen(kArmouryEventStarted) || ShownText(kArmouryLentKey).empty())
        return std::nullopt;
    const std::map<std::int32_t, std::int32_t> counts = ItemCounts();
    std::vector<std::string> lent;
    for (const ArmouryWeapon& weapon : kArmouryWeapons) {
        const auto owned = counts.find(weapon.item);
        if (owned == counts.end() || owned->second != 1)
            return std::nullopt;
        lent.push_back(fmt::format("{} (item {})", weapon.name, weapon.item));
    }
    return fmt::format("the armourer lent {}: \"{}\"", fmt::join(lent, ", "), ShownText(kArmouryLentKey));
}

std::optional<std::string> Playthrough::ArmouryEquipped() {
    const std::vector<Gear> party = PartyGear();
    std::vector<std::string> worn;
    for (const ArmouryWeapon& weapon : kArmouryWeapons) {
        const auto gear = std::find_if(party.begin(), party.end(),
                                       [&](const Gear& member) { return member.name == weapon.wearer; });
        if (gear == party.end())
            return std::nullopt;
        const auto slot = gear->slots.find(weapon.hand);
        if (slot == gear->slots.end() || slot->second != weapon.name)
            return std::nullopt;
        worn.push_back(fmt::format("{} holds the {} in the first hand (attack {})", weapon.wearer,
                                   weapon.name, gear->attack));
    }
    return fmt::format("{}", fmt::join(worn, ", "));
}

std::optional<std::string> Playthrough::ArmouryMet() {
    const BattleUnit* dummy = ArmouryDummy();
    if (dummy == nullptr || !Seen(kArmouryEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *dummy->GetParameters();
    return fmt::format("in the battle with formation {} from the rack's event: {} at {}/{} HP; {}",
                       kArmouryFormation, SideUnitName(*dummy), status.GetCurrentHp(), status.GetMaxHp(),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::ArmouryThrown() {
    return ArmouryStrikeOf(kArmouryAxe);
}

std::optional<std::string> Playthrough::ArmouryTrailed() {
    return ArmouryStrikeOf(kArmourySabre);
}

std::optional<std::string> Playthrough::ArmouryFlickered() {
    return ArmouryStrikeOf(kArmouryRapier);
}

std::optional<std::string> Playthrough::ArmouryClubbed() {
    return ArmouryStrikeOf(kArmouryMace);
}

std::optional<std::string> Playthrough::ArmouryWon() {
    return SideFightWon(kArmouryTownName, kArmouryWonKey);
}

}  // namespace game
