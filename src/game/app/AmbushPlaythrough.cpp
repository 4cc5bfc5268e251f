// The leaf heap by Emberford's south wall (a script with the line `stages ambush`): the stages of a new game
// as far as the town, the walk to the tile above the leaf heap (map object 172 at tile (21, 15), a step
// watcher whose event starts as the party steps in), then the hedge foxes' fight, formation 1733, whose only
// opening is the surrounding one (kind 4): the members stand on alternate sides, the foxes are split between
// the two far anchors, and each member's saved row is held at 1 while the fight lasts and given back when it
// is over.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/FormationEntry.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

constexpr std::int32_t kAmbushFormation = 1733;
constexpr const char* kAmbushFoxKey = "enemy.ambush.fox";
constexpr const char* kAmbushEventStarted = "Event 'emberford_ambush' started";
constexpr const char* kAmbushFledKey = "field.ambush.fled";
// The opening kind the formation enables (its int 7) and the encounter message it shows.
constexpr std::int32_t kAmbushOpeningKind = 4;
constexpr const char* kAmbushEncounterKey = "battle.encounter.4";
// The marks the surrounding layout gives: a fox on the first or the second far anchor, a member on its own.
constexpr std::int32_t kAmbushFirstAnchor = 0;
constexpr std::int32_t kAmbushSecondAnchor = 1;
constexpr std::int32_t kAmbushOwnSide = 2;
// The saved row the layout holds every member at while the fight lasts.
constexpr std::int32_t kAmbushHeldRow = 1;
// Emberford, and the tile beside the leaf heap, reached facing right.
constexpr std::int32_t kAmbushTownMap = 1;
constexpr const char* kAmbushTownName = "emberford";
constexpr std::int32_t kAmbushStandX = 20;
constexpr std::int32_t kAmbushStandY = 15;
constexpr std::int32_t kAmbushFacingRight = 2;

// The parts joined by commas.
std::string AmbushJoined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

// The saved rows of the party's entries, "character 1 row 0, ...", and whether every one is `row`.
std::string AmbushRows(bool* allAt = nullptr, std::int32_t row = 0) {
    std::vector<std::string> parts;
    bool all = true;
    for (const auto& entry : UserDataManager::Instance().GetPartyEntries()) {
        if (entry == nullptr)
            continue;
        parts.push_back(fmt::format("character {} row {}", entry->GetCharacterId(), entry->GetPlacement()));
        all = all && entry->GetPlacement() == row;
    }
    if (allAt != nullptr)
        *allAt = all && !parts.empty();
    return parts.empty() ? std::string("none") : AmbushJoined(parts);
}

// The rows the party's entries had beside the leaf heap, before the fight.
std::string& AmbushRowsBefore() {
    static std::string rows;
    return rows;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::AmbushStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the leaf heap and the foxes'
    // fight.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"ambush", "the leaf heap", "the walk to (20, 15), beside the leaf heap, facing right", 1800},
             &Playthrough::AmbushReached});
        made.push_back({{"ambush-surrounded", "the foxes surrounded",
                         "the leaf heap's event to start formation 1733 in the surrounding opening (kind 4): "
                         "the members "
                         "on alternate sides, the foxes on the two far anchors and the saved rows held at 1",
                         1800},
                        &Playthrough::AmbushSurrounded});
        made.push_back(
            {{"ambush-won", "the foxes fled",
              "the battle won, its result window closed, the return event's line shown on the field "
              "and the saved rows as they were before the fight",
              5400},
             &Playthrough::AmbushWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::AmbushReached() {
    const std::optional<std::string> spot =
        SpotReached(kAmbushTownMap, kAmbushStandX, kAmbushStandY, kAmbushFacingRight);
    if (!spot)
        return std::nullopt;
    AmbushRowsBefore() = AmbushRows();
    return fmt::format("{}; the saved rows: {}", *spot, AmbushRowsBefore());
}

std::optional<std::string> Playthrough::AmbushSurrounded() {
    BattleManager& battle = BattleManager::Instance();
    const std::string encounter = FixedText::OfKey(kAmbushEncounterKey);
    if (SideFoe(kAmbushFormation, kAmbushFoxKey) == nullptr || !Seen(kAmbushEventStarted) ||
        battle.GetFormationKind() != kAmbushOpeningKind ||
        !Seen(fmt::format("Battle: the message line shows \"{}\"", encounter)))
        return std::nullopt;
    // The members by their place in the party: the even ones on side 0, the odd ones on side 1.
    std::vector<std::string> members;
    const std::vector<BattleUnit*> party = battle.GetPartyUnits();
    for (std::size_t index = 0; index < party.size(); ++index) {
        const BattleUnit* unit = party[index];
        if (unit == nullptr)
            continue;
        const std::int32_t side = static_cast<std::int32_t>(index % 2);
        if (unit->placedSide != side || unit->rowValue != side || unit->placementA != kAmbushOwnSide)
            return std::nullopt;
        members.push_back(fmt::format("{} on side {}", SideUnitName(*unit), side));
    }
    // The foxes by their slots: the odd ones on the first far anchor, mirrored, the even ones on the second.
    std::vector<std::string> foxes;
    bool first = false;
    bool second = false;
    for (const BattleUnit* foe : battle.GetEnemyUnits()) {
        if (foe == nullptr)
            continue;
        const bool odd = foe->GetSlotIndex() % 2 == 1;
        if (foe->placementA != (odd ? kAmbushFirstAnchor : kAmbushSecondAnchor) || foe->spriteMirrored != odd)
            return std::nullopt;
        first = first || odd;
        second = second || !odd;
        foxes.push_back(fmt::format("{} (slot {}) on the {} anchor{}", SideUnitName(*foe),
                                    foe->GetSlotIndex(), odd ? "first" : "second", odd ? ", mirrored" : ""));
    }
    bool held = false;
    const std::string rows = AmbushRows(&held, kAmbushHeldRow);
    if (!first || !second || !held)
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the leaf heap's event, opening kind {}: \"{}\"; {}; "
        "{}; the saved rows held: {}",
        kAmbushFormation, kAmbushOpeningKind, encounter, AmbushJoined(members), AmbushJoined(foxes), rows);
}

std::optional<std::string> Playthrough::AmbushWon() {
    const std::optional<std::string> won = SideFightWon(kAmbushTownName, kAmbushFledKey);
    const std::string rows = AmbushRows();
    if (!won || rows != AmbushRowsBefore())
        return std::nullopt;
    return fmt::format("{}; the saved rows given back: {}", *won, rows);
}

}  // namespace game
