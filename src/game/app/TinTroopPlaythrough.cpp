// Old Pell's tin troop in Emberford's south-west corner (a script with the line `stages tin-troop`): the
// stages of a new game as far as the town, the walk to the toymaker's corner, then the troop's bout, each of
// its stages with its detector: the shieldmen's wall over the party, the drummer's whistle missing every
// member, a member dented, his borrowed rally beat on a soldier drawn at random, and his tap at the dented
// member taken by the walled member with the most HP. Also his tin knight beside the troop (`stages
// tin-knight`): the walk on to the knight, a member's shield polished to a mirror, and the knight's jabs at
// that member turned back onto him.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ParameterKind.h"

namespace game {

namespace {

// The troop's formation (the Tin Drummer and two Tin Shieldmen), the event that starts it and its return's
// line.
constexpr std::int32_t kTroopFormation = 1756;
constexpr const char* kTroopDrummerKey = "enemy.tintroop.drummer";
constexpr const char* kTroopShieldmanKey = "enemy.tintroop.shieldman";
constexpr const char* kTroopEventStarted = "Event 'emberford_tintroop' started";
constexpr const char* kTroopPackedKey = "field.tintroop.packed";
constexpr const char* kTroopTownName = "emberford";
// Emberford, and the tile right of the troop (at (1, 15)), facing left.
constexpr std::int32_t kTroopTownMap = 1;
constexpr std::int32_t kTroopStandX = 2;
constexpr std::int32_t kTroopStandY = 15;
constexpr std::int32_t kTroopFacingLeft = 8;
// The drummer's commands (the whistle, the drum call, the beat it borrows and the tap) and the two condition
// records the troop lands on the members: the shield wall (condition 433) and the dent (condition 4).
constexpr std::int32_t kTroopWhistle = 1756;
constexpr std::int32_t kTroopDrumCall = 1759;
constexpr std::int32_t kTroopRally = 1760;
constexpr std::int32_t kTroopTap = 1761;
constexpr std::int32_t kTroopWallRecord = 1756;
constexpr std::int32_t kTroopDentRecord = 1757;

// The knight's bout (the Tin Knight alone), the return's line, and the tile below the knight (at (1, 14)),
// facing up as the step there leaves the party before it turns to him.
constexpr std::int32_t kKnightFormation = 1762;
constexpr const char* kKnightKey = "enemy.tinknight.knight";
constexpr const char* kKnightEventStarted = "Event 'emberford_tinknight' started";
constexpr const char* kKnightShelvedKey = "field.tinknight.shelved";
constexpr std::int32_t kKnightStandX = 2;
constexpr std::int32_t kKnightStandY = 14;
constexpr std::int32_t kKnightFacingUp = 1;
// The knight's jab, and the mirror his polish lays on a member (condition record 663, the shield of condition
// 413).
constexpr std::int32_t kKnightJab = 1763;
constexpr std::int32_t kKnightMirrorRecord = 663;

// The member the drummer dented.
std::string troopDented;

std::string TroopPlayed(std::int32_t command) {
    return fmt::format("a foe plays command {} through", command);
}

bool HoldsRecord(const BattleUnit* unit, std::int32_t recordId) {
    if (unit == nullptr || unit->GetParameters() == nullptr)
        return false;
    const auto& held = unit->GetParameters()->Conditions();
    return std::any_of(held.begin(), held.end(), [recordId](const ConditionRecord* record) {
        return record != nullptr && record->GetId() == recordId;
    });
}

// The party units that hold the condition record, in the party's order.
std::vector<BattleUnit*> MembersWith(std::int32_t recordId) {
    std::vector<BattleUnit*> holders;
    for (BattleUnit* member : BattleManager::Instance().GetPartyUnits())
        if (HoldsRecord(member, recordId))
            holders.push_back(member);
    return holders;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TinTroopStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the toymaker and his troop's
    // bout.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"tintroop", "the toymaker's corner",
                         "the walk to the toymaker's corner, facing his tin troop at (1, 15)", 1800},
                        &Playthrough::TinTroopReached});
        made.push_back({{"tintroop-met", "the tin troop",
                         "the toymaker's event to start the tin troop's bout (formation 1756)", 1800},
                        &Playthrough::TinTroopMet});
        made.push_back({{"tintroop-wall", "the shield wall",
                         "the shieldmen's Shield Wall over every member (condition 433, record 1756)", 3600},
                        &Playthrough::TinTroopWalled});
        made.push_back({{"tintroop-whistle", "the tin whistle",
                         "the drummer's Tin Whistle (command 1756) missing every member: none is below two "
                         "thirds of his level",
                         3600},
                        &Playthrough::TinTroopWhistled});
        made.push_back({{"tintroop-dent", "the dented drum",
                         "the drummer's Dented Drum on a member (condition 4, record 1757)", 3600},
                        &Playthrough::TinTroopDented});
        made.push_back({{"tintroop-rally", "the rally beat",
                         "the drummer's Drum Call (command 1759) borrowing a Rally Beat (command 1760) that "
                         "lands on one soldier drawn at random",
                         3600},
                        &Playthrough::TinTroopRallied});
        made.push_back({{"tintroop-covered", "the wall closes",
                         "the drummer's Tin Tap (command 1761) at the dented member taken by the walled "
                         "member with the most HP",
                         3600},
                        &Playthrough::TinTroopCovered});
        made.push_back(
            {{"tintroop-won", "the troop boxed", kSideFightWonWaitsFor, 5400}, &Playthrough::TinTroopWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TinTroopReached() {
    return SpotReached(kTroopTownMap, kTroopStandX, kTroopStandY, kTroopFacingLeft);
}

std::optional<std::string> Playthrough::TinTroopMet() {
    const BattleUnit* drummer = SideFoe(kTroopFormation, kTroopDrummerKey);
    const BattleUnit* shieldman = SideFoe(kTroopFormation, kTroopShieldmanKey);
    if (drummer == nullptr || shieldman == nullptr || !Seen(kTroopEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the toymaker's event ({} foes: {}); {}",
                       kTroopFormation, BattleManager::Instance().GetEnemyUnits().size(),
                       SideUnitNames(BattleManager::Instance().GetEnemyUnits()), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TinTroopWhistled() {
    const BattleUnit* drummer = SideFoe(kTroopFormation, kTroopDrummerKey);
    if (drummer == nullptr)
        return std::nullopt;
    // The whistle's gate: a member whose stored level is below two thirds of the drummer's (truncated) is
    // stiffened, any other missed.
    const std::int32_t gate = drummer->GetParameters()->GetLevel() * 2 / 3;
    const std::vector<std::string> after = LinesAfter(TroopPlayed(kTroopWhistle));
    std::vector<std::string> missed;
    std::vector<std::string> levels;
    for (const BattleUnit* member : BattleManager::Instance().GetPartyUnits()) {
        if (member == nullptr || member->GetParameters() == nullptr)
            continue;
        const std::string name = SideUnitName(*member);
        const std::int32_t level = member->GetParameters()->GetBaseValue(ParameterKind::Level);
        if (level < gate)
            return std::nullopt;
        levels.push_back(fmt::format("{} {}", name, level));
        const std::string miss = fmt::format("the number popup shows a miss over {} at", name);
        if (std::none_of(after.begin(), after.end(),
                         [&miss](const std::string& line) { return line.find(miss) != std::string::npos; }))
            return std::nullopt;
        missed.push_back(name);
    }
    if (missed.empty())
        return std::nullopt;
    return fmt::format(
        "the Tin Whistle (command {}) missed {}: none below level {} ({} is level {}; the members' stored "
        "levels: {})",
        kTroopWhistle, Joined(missed), gate, SideUnitName(*drummer), drummer->GetParameters()->GetLevel(),
        Joined(levels));
}

std::optional<std::string> Playthrough::TinTroopWalled() {
    if (SideFoe(kTroopFormation, kTroopShieldmanKey) == nullptr)
        return std::nullopt;
    const std::vector<BattleUnit*> walled = MembersWith(kTroopWallRecord);
    if (walled.empty() || walled.size() != BattleManager::Instance().GetPartyUnits().size())
        return std::nullopt;
    return fmt::format("behind the Shield Wall (condition record {}): {}", kTroopWallRecord,
                       SideUnitNames(walled));
}

std::optional<std::string> Playthrough::TinTroopDented() {
    const std::vector<BattleUnit*> dented = MembersWith(kTroopDentRecord);
    if (SideFoe(kTroopFormation, kTroopDrummerKey) == nullptr || dented.size() != 1)
        return std::nullopt;
    troopDented = SideUnitName(*dented.front());
    return fmt::format("{} dented (condition record {}); {}", troopDented, kTroopDentRecord,
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TinTroopCovered() {
    const BattleUnit* drummer = SideFoe(kTroopFormation, kTroopDrummerKey);
    if (drummer == nullptr || troopDented.empty())
        return std::nullopt;
    // The drummer's tap while it plays: he aimed it at the dented member, whom it now names as the unit it
    // was linked to, and its one target is the member who stepped in.
    const BattleAction* tap = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (tap == nullptr || tap->actor != drummer || tap->GetFirstCommand() == nullptr ||
        tap->GetFirstCommand()->GetId() != kTroopTap || tap->linkedUnit == nullptr ||
        tap->targets.size() != 1)
        return std::nullopt;
    const BattleUnit* coverer = tap->targets.front();
    if (coverer == nullptr || !coverer->IsPartyUnit())
        return std::nullopt;
    const std::string covered = SideUnitName(*tap->linkedUnit);
    // The walled member with the most HP now (the first of them on a tie), the dented one left out.
    const BattleUnit* most = nullptr;
    std::vector<std::string> hp;
    for (const BattleUnit* member : MembersWith(kTroopWallRecord)) {
        hp.push_back(fmt::format("{} {}", SideUnitName(*member), member->GetParameters()->GetCurrentHp()));
        if (SideUnitName(*member) != troopDented &&
            (most == nullptr ||
             member->GetParameters()->GetCurrentHp() > most->GetParameters()->GetCurrentHp()))
            most = member;
    }
    if (covered != troopDented || coverer != most) {
        Stop(
            fmt::format("failed: the Tin Tap linked to {} went to {}, but {} is dented and the walled member "
                        "with the most HP is {}",
                        covered, SideUnitName(*coverer), troopDented, SideUnitNameOrNobody(most)));
        return std::nullopt;
    }
    return fmt::format(
        "the Tin Tap (command {}) at the dented {} went to {} in their place, the walled member "
        "with the most HP (walled: {})",
        kTroopTap, covered, SideUnitName(*coverer), Joined(hp));
}

std::optional<std::string> Playthrough::TinTroopRallied() {
    if (SideFoe(kTroopFormation, kTroopDrummerKey) == nullptr || !Seen(TroopPlayed(kTroopDrumCall)))
        return std::nullopt;
    const std::string shows = "the number popup shows ";
    for (const std::string& line : LinesAfter(TroopPlayed(kTroopRally))) {
        const std::size_t at = line.find(shows);
        if (at == std::string::npos)
            continue;
        const std::size_t over = line.find(" over ", at);
        const std::size_t place = line.find(" at (", over);
        if (over == std::string::npos || place == std::string::npos)
            continue;
        const std::string unit = line.substr(over + 6, place - over - 6);
        if (unit.find("Tin ") != 0)
            return std::nullopt;
        return fmt::format("the Drum Call (command {}) borrowed a Rally Beat (command {}): {} over {}",
                           kTroopDrumCall, kTroopRally,
                           line.substr(at + shows.size(), over - at - shows.size()), unit);
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::TinTroopWon() {
    return SideFightWon(kTroopTownName, kTroopPackedKey);
}

const std::vector<Playthrough::RoadStage>& Playthrough::TinKnightStages() {
    // A new game in Emberford as the playthrough starts it, the walk to the toymaker's corner, one step on to
    // his tin knight and its bout.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"tinknight-corner", "the toymaker's corner",
                         "the walk to the toymaker's corner, facing his tin troop at (1, 15)", 1800},
                        &Playthrough::TinTroopReached});
        made.push_back(
            {{"tinknight", "the tin knight", "one step up to (2, 14), below the tin knight at (1, 14)", 600},
             &Playthrough::TinKnightReached});
        made.push_back({{"tinknight-met", "the tin knight's bout",
                         "the toymaker's event to start the tin knight's bout (formation 1762)", 1800},
                        &Playthrough::TinKnightMet});
        made.push_back({{"tinknight-mirror", "the mirror polish",
                         "the knight's Mirror Polish on a member (condition 413, record 663)", 3600},
                        &Playthrough::TinKnightMirrored});
        made.push_back(
            {{"tinknight-turned", "the jab turned back",
              "the knight's Tin Jab (command 1763) at the mirrored member turned back onto him", 3600},
             &Playthrough::TinKnightTurned});
        made.push_back({{"tinknight-won", "the knight shelved", kSideFightWonWaitsFor, 5400},
                        &Playthrough::TinKnightWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TinKnightReached() {
    return SpotReached(kTroopTownMap, kKnightStandX, kKnightStandY, kKnightFacingUp);
}

std::optional<std::string> Playthrough::TinKnightMet() {
    const BattleUnit* knight = SideFoe(kKnightFormation, kKnightKey);
    if (knight == nullptr || !Seen(kKnightEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the toymaker's event ({} foes: {}); {}",
                       kKnightFormation, BattleManager::Instance().GetEnemyUnits().size(),
                       SideUnitNames(BattleManager::Instance().GetEnemyUnits()), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::TinKnightMirrored() {
    const std::vector<BattleUnit*> mirrored = MembersWith(kKnightMirrorRecord);
    if (SideFoe(kKnightFormation, kKnightKey) == nullptr || mirrored.empty())
        return std::nullopt;
    return fmt::format("behind a mirror shield (condition record {}): {}", kKnightMirrorRecord,
                       SideUnitNames(mirrored));
}

std::optional<std::string> Playthrough::TinKnightTurned() {
    BattleUnit* knight = SideFoe(kKnightFormation, kKnightKey);
    if (knight == nullptr)
        return std::nullopt;
    // The knight's jab while it plays: it was aimed at a mirrored member, who is its shielded target now, and
    // its one target is the knight himself.
    const BattleAction* jab = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (jab == nullptr || jab->actor != knight || jab->GetFirstCommand() == nullptr ||
        jab->GetFirstCommand()->GetId() != kKnightJab || jab->shieldedTargets.size() != 1 ||
        jab->targets.size() != 1)
        return std::nullopt;
    const BattleUnit* aimed = jab->shieldedTargets.front();
    if (jab->targets.front() != knight || aimed == nullptr || !HoldsRecord(aimed, kKnightMirrorRecord)) {
        Stop(fmt::format("failed: the Tin Jab aimed at {} went to {}, not back onto the knight",
                         SideUnitNameOrNobody(aimed), SideUnitNameOrNobody(jab->targets.front())));
        return std::nullopt;
    }
    return fmt::format("the Tin Jab (command {}) at the mirrored {} turned back onto {}", kKnightJab,
                       SideUnitName(*aimed), SideUnitName(*knight));
}

std::optional<std::string> Playthrough::TinKnightWon() {
    return SideFightWon(kTroopTownName, kKnightShelvedKey);
}

}  // namespace game
