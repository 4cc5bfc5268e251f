// The herbalist on the Lantern Shrine's first floor (a script with the line `stages herbalist-bonus`): the
// walk out to the shrine, then old Sorrel's kettle. Dorn steps aside, Tam joins, and the herbalist teaches
// her Heartwort (ability 139), a member of the bonus ability set 2: her maximum HP grows by a quarter of her
// natural maximum while she knows it. Then Tam goes back down the road and Dorn comes back.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

constexpr const char* kHerbalistEventStarted = "Event 'shrine_herbalist' started";
constexpr const char* kHerbalistTamKey = "field.herbalist.tam";
constexpr const char* kHerbalistTaughtKey = "field.herbalist.taught";
constexpr const char* kHerbalistFarewellKey = "field.herbalist.farewell";
// Tam (character 6), the ability the herbalist teaches her and its share of the natural maximum HP (the
// effect set's 1 / 4).
constexpr std::int32_t kHerbalistGuest = 6;
constexpr std::int32_t kHerbalistDorn = 4;
constexpr std::int32_t kHerbalistAbility = 139;
constexpr std::int32_t kHerbalistShareDivisor = 4;

// The party's member of the character number, null when not in the party.
UserDataManager::CharacterPtr HerbalistMember(std::int32_t number) {
    for (const auto& character : UserDataManager::Instance().GetPartyCharacters())
        if (character != nullptr && character->GetCharacterId() == number)
            return character;
    return nullptr;
}

bool HerbalistKnows(const OwnedCharacter& character, std::int32_t abilityId) {
    const auto& entries = character.Pairs();
    return std::any_of(entries.begin(), entries.end(), [abilityId](const auto& entry) {
        return entry != nullptr && entry->GetFirst() != nullptr && entry->GetFirst()->GetId() == abilityId;
    });
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::HerbalistStages() {
    // A new game out to the shrine as the shrine's side plays walk it, then the herbalist's kettle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"herbalist-met", "the herbalist's kettle",
                         "the herbalist's talk: Dorn steps aside and Tam (character 6) joins", 1800},
                        &Playthrough::HerbalistMet});
        made.push_back(
            {{"herbalist-taught", "the heartwort tea",
              "Tam learns Heartwort (ability 139, bonus set 2): her maximum HP grows by a quarter", 1800},
             &Playthrough::HerbalistTaught});
        made.push_back(
            {{"herbalist-farewell", "back down the road",
              "Tam goes back down the road, Dorn comes back and the herbalist's farewell shows", 1800},
             &Playthrough::HerbalistDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::HerbalistMet() {
    if (!Seen(kHerbalistEventStarted) || ShownText(kHerbalistTamKey).empty())
        return std::nullopt;
    const auto tam = HerbalistMember(kHerbalistGuest);
    if (tam == nullptr || tam->GetParameters() == nullptr)
        return std::nullopt;
    if (HerbalistKnows(*tam, kHerbalistAbility)) {
        Stop(fmt::format("failed: {} knows ability {} before the herbalist teaches it", tam->GetName(),
                         kHerbalistAbility));
        return std::nullopt;
    }
    const PartyMemberStatus& status = *tam->GetParameters();
    return fmt::format("{} joined in Dorn's place with {}/{} HP (natural maximum {}); \"{}\"", tam->GetName(),
                       status.GetCurrentHp(), status.GetMaxHp(), status.GetNaturalValue(ParameterKind::MaxHp),
                       ShownText(kHerbalistTamKey));
}

std::optional<std::string> Playthrough::HerbalistTaught() {
    if (ShownText(kHerbalistTaughtKey).empty())
        return std::nullopt;
    const auto tam = HerbalistMember(kHerbalistGuest);
    if (tam == nullptr || tam->GetParameters() == nullptr || !HerbalistKnows(*tam, kHerbalistAbility))
        return std::nullopt;
    const PartyMemberStatus& status = *tam->GetParameters();
    const std::int32_t natural = status.GetNaturalValue(ParameterKind::MaxHp);
    const std::int32_t expected = natural + natural / kHerbalistShareDivisor;
    if (status.GetMaxHp() != expected) {
        Stop(fmt::format("failed: {} knows Heartwort but her maximum HP is {}, not {} + {}", tam->GetName(),
                         status.GetMaxHp(), natural, natural / kHerbalistShareDivisor));
        return std::nullopt;
    }
    return fmt::format("{} learned Heartwort (ability {}): maximum HP {} -> {} ({}/{} HP); \"{}\"",
                       tam->GetName(), kHerbalistAbility, natural, status.GetMaxHp(), status.GetCurrentHp(),
                       status.GetMaxHp(), ShownText(kHerbalistTaughtKey));
}

std::optional<std::string> Playthrough::HerbalistDone() {
    if (ShownText(kHerbalistFarewellKey).empty() || HerbalistMember(kHerbalistGuest) != nullptr ||
        HerbalistMember(kHerbalistDorn) == nullptr)
        return std::nullopt;
    return fmt::format("Tam has gone and Dorn is back ({}); \"{}\"", DescribeParty(Party()),
                       ShownText(kHerbalistFarewellKey));
}

}  // namespace game
