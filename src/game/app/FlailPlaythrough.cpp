// Kat's bout with the old threshing flail on Mistwood Road (a script with the line `stages flail-bout`): a
// new game out onto the road, west along row 3 to the map's west verge, then Kat's dare: Brann, Cela and Dorn
// step aside, Kat (character 18, the hall's apprentice) joins beside Ada and the bout with Old Flail
// (formation 1645) starts. The flail's Threshing Sweep knocks Kat out, and the bout's battle event, keeping
// watch once a frame, sends a fallen apprentice home: she leaves the battle's party with her gear and is
// marked not joined, while Ada fights on alone. The return event brings the three friends back.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The bout's formation, the flail's name key, the event that starts it, its return and Kat's number.
constexpr std::int32_t kFlailFormation = 1645;
constexpr const char* kFlailKey = "enemy.flail.scarecrow";
constexpr const char* kFlailEventStarted = "Event 'mistwood_flail' started";
constexpr const char* kFlailReturnEnded = "Event 'mistwood_flail_done' ended";
constexpr std::int32_t kFlailApprentice = 18;
constexpr std::int32_t kFlailLeader = 1;

// Kat's owned character (joined or not), or null when the user data holds none.
std::shared_ptr<OwnedCharacter> FlailApprenticeRecord() {
    for (const auto& character : UserDataManager::Instance().GetCharacters(true))
        if (character != nullptr && character->GetCharacterId() == kFlailApprentice)
            return character;
    return nullptr;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::FlailStages() {
    // A new game out onto Mistwood Road as the side plays west of the gate walk it, then Kat's bout.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back(
            {{"flail", "Kat's dare",
              "Kat's event to start the bout with Old Flail (formation 1645), Kat beside Ada", 1800},
             &Playthrough::FlailMet});
        made.push_back({{"flail-dismissed", "Kat sent home",
                         "Kat knocked out and sent home (DismissMembers17And18: her place freed, marked not "
                         "joined) while Ada fights on",
                         3600},
                        &Playthrough::FlailDismissed});
        made.push_back({{"flail-done", "the friends back",
                         "the return event ended with the four friends back in their order", 5400},
                        &Playthrough::FlailDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::FlailMet() {
    const BattleUnit* flail = SideFoe(kFlailFormation, kFlailKey);
    const BattleUnit* kat = PartyUnitOf(kFlailApprentice);
    if (flail == nullptr || kat == nullptr || PartyUnitOf(kFlailLeader) == nullptr ||
        !Seen(kFlailEventStarted))
        return std::nullopt;
    return fmt::format("in the bout with formation {} from her dare: {}; {}", kFlailFormation,
                       UnitAtHp(*flail), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::FlailDismissed() {
    // A member sent home keeps her unit in the battle, knocked out; her record is marked not joined.
    const BattleUnit* flail = SideFoe(kFlailFormation, kFlailKey);
    const BattleUnit* ada = PartyUnitOf(kFlailLeader);
    const BattleUnit* kat = PartyUnitOf(kFlailApprentice);
    const std::shared_ptr<OwnedCharacter> record = FlailApprenticeRecord();
    if (flail == nullptr || ada == nullptr || kat == nullptr || record == nullptr || record->IsActive() ||
        !SideFoeFallen(*kat) || SideFoeFallen(*ada))
        return std::nullopt;
    return fmt::format(
        "{} knocked out and sent home: not joined, her place free; {} fights on against {}; {}",
        UnitAtHp(*kat), UnitAtHp(*ada), UnitAtHp(*flail), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::FlailDone() {
    return FriendsBackAfter(kFlailReturnEnded, "Kat");
}

}  // namespace game
