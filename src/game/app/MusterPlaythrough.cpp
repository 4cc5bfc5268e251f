// The road watch's muster on Mistwood Road (a script with the line `stages muster`): a new game out onto the
// road and up to Captain Hale's camp beside the waystone. Dorn stays to keep the camp's fire, and the
// muster's fight against the turncoats starts; its battle event brings the watch's scout into the battle in
// the place Dorn left, lays the muster's oath on Ada, changes the foes' line to the sergeant's pikes and
// lifts the oath once the line holds. The fight won, Dorn comes back and the captain dismisses the muster.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/data/master/FormationEntry.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The muster's formation (the Turncoat Sergeant), the pikes' formation that takes its place, and the event
// that starts the fight.
constexpr std::int32_t kMusterFormation = 1868;
constexpr std::int32_t kMusterPikesFormation = 514;
constexpr const char* kMusterSergeantKey = "enemy.muster.sergeant";
constexpr const char* kMusterPikeKey = "enemy.muster.pike";
constexpr const char* kMusterEventStarted = "Event 'mistwood_muster' started";
// The battle event's lines.
constexpr const char* kMusterScoutKey = "battle.muster.scout";
constexpr const char* kMusterOathKey = "battle.muster.oath";
constexpr const char* kMusterPikesKey = "battle.muster.pikes";
constexpr const char* kMusterKeptKey = "battle.muster.kept";
constexpr const char* kMusterStoneKey = "battle.muster.stone";
constexpr const char* kMusterCarriedKey = "battle.muster.carried";
constexpr const char* kMusterBackKey = "battle.muster.back";
// The scout (character 34), the member sworn (character 1), the oath's behaviour (condition 621, record 56)
// and the member who keeps the fire (character 4).
constexpr std::int32_t kMusterScout = 34;
constexpr std::int32_t kMusterSworn = 1;
constexpr std::int32_t kMusterOathCondition = 621;
constexpr std::int32_t kMusterFireKeeper = 4;
// The stone the hex-stone lays (condition 11).
constexpr std::int32_t kMusterStoneCondition = 11;
constexpr const char* kMusterMap = "mistwood_road";
constexpr const char* kMusterDismissedKey = "field.muster.dismissed";

// The party unit of the character number in the running battle, or null.
const BattleUnit* MusterMember(std::int32_t number) {
    return Playthrough::PartyUnitOf(number);
}

// The foes of the running battle with the name key.
std::vector<const BattleUnit*> MusterFoes(const char* key) {
    std::vector<const BattleUnit*> found;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr &&
            Playthrough::SideUnitName(*unit) == FixedText::OfKey(key))
            found.push_back(unit);
    return found;
}

// The unit's battle view, or null.
BattleUnitView* MusterView(const BattleUnit& unit) {
    auto* holder = dynamic_cast<eng::GameObject*>(unit.GetView().get());
    return holder == nullptr ? nullptr : holder->GetComponent<BattleUnitView>();
}

// Whether the member's view stands in the battle with its sprite brought home from the side.
bool MusterInView(const BattleUnit& unit) {
    const BattleUnitView* view = MusterView(unit);
    return view != nullptr && view->body && view->body->transform()->localPosition().x == 0.0f;
}

bool MusterOathOn(const BattleUnit& unit) {
    return Playthrough::ConditionBehaviourOf(unit, kMusterOathCondition) != nullptr;
}

// Whether the battle formation entries hold the character (by its instance id).
bool MusterEntryHolds(const BattleUnit& unit) {
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr || unit.GetCharacter() == nullptr)
        return false;
    const auto& entries = spawner->GetPartySlots().entries;
    return std::any_of(entries.begin(), entries.end(), [&unit](const auto& entry) {
        return entry != nullptr && entry->GetCharacterId() == unit.GetCharacter()->GetId();
    });
}

bool InMusterBattle() {
    const std::int32_t formation = BattleManager::Instance().GetFormationId();
    return !BattleManager::Instance().GetPartyUnits().empty() &&
           (formation == kMusterFormation || formation == kMusterPikesFormation);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MusterStages() {
    // A new game out onto Mistwood Road, then the muster's fight.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back(
            {{"muster", "the muster called",
              "the muster camp's event to send Dorn to the fire and start the fight with formation "
              "1868",
              1800},
             &Playthrough::MusterCalled});
        made.push_back(
            {{"muster-scout", "the scout joined",
              "the battle event to bring the scout (character 34) into the free battle formation entry and "
              "fade the party in with her",
              1800},
             &Playthrough::MusterScoutJoined});
        made.push_back({{"muster-oath", "the oath sworn",
                         "the battle event to lay the muster's oath (condition 621) on Ada", 1800},
                        &Playthrough::MusterOathSworn});
        made.push_back(
            {{"muster-pikes", "the pikes' line",
              "the battle event to change the foes' formation to the pikes' (formation 514)", 1800},
             &Playthrough::MusterPikesCame});
        made.push_back({{"muster-kept", "the oath kept",
                         "the battle event to lift the muster's oath from Ada once the line holds", 1800},
                        &Playthrough::MusterOathKept});
        made.push_back({{"muster-stone", "Ada turned to stone",
                         "the battle event to turn Ada to stone (condition 11) with her HP at 0", 1800},
                        &Playthrough::MusterStoned});
        made.push_back(
            {{"muster-carried", "Ada carried off",
              "the battle event to take Ada, out of action, out of the battle and free her formation entry",
              1800},
             &Playthrough::MusterCarriedOff});
        made.push_back(
            {{"muster-back", "Ada back in the line",
              "the battle event to lift her stone, give her HP back and bring her into the battle again",
              1800},
             &Playthrough::MusterBack});
        made.push_back(
            {{"muster-won", "the muster dismissed", kSideFightWonWaitsFor, 5400}, &Playthrough::MusterWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MusterCalled() {
    const BattleUnit* sergeant = SideFoe(kMusterFormation, kMusterSergeantKey);
    if (sergeant == nullptr || !Seen(kMusterEventStarted) || MusterMember(kMusterFireKeeper) != nullptr)
        return std::nullopt;
    const BattleUnitStatus& status = *sergeant->GetParameters();
    return fmt::format(
        "in the battle with formation {} from the muster camp's event, Dorn at the fire: {} at {}/{} HP; {}",
        kMusterFormation, FixedText::OfKey(kMusterSergeantKey), status.GetCurrentHp(), status.GetMaxHp(),
        DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MusterScoutJoined() {
    const BattleUnit* scout = MusterMember(kMusterScout);
    if (!InMusterBattle() || scout == nullptr || !MusterEntryHolds(*scout) ||
        ShownText(kMusterScoutKey).empty())
        return std::nullopt;
    // Her view stands in the battle with its sprite brought home from the side.
    const auto* holder = dynamic_cast<const eng::GameObject*>(scout->GetView().get());
    const auto* view =
        holder == nullptr ? nullptr : const_cast<eng::GameObject*>(holder)->GetComponent<BattleUnitView>();
    if (view == nullptr || !view->body || view->body->transform()->localPosition().x != 0.0f)
        return std::nullopt;
    const BattleUnitStatus& status = *scout->GetParameters();
    return fmt::format("{} (character {}) joined the battle on slot {} at {}/{} HP, in view: \"{}\"",
                       scout->GetCharacter()->GetName(), kMusterScout, scout->GetSlotIndex(),
                       status.GetCurrentHp(), status.GetMaxHp(), ShownText(kMusterScoutKey));
}

std::optional<std::string> Playthrough::MusterOathSworn() {
    const BattleUnit* sworn = MusterMember(kMusterSworn);
    if (!InMusterBattle() || sworn == nullptr || !MusterOathOn(*sworn) || ShownText(kMusterOathKey).empty())
        return std::nullopt;
    return fmt::format("{} holds the muster's oath (condition {}): \"{}\"", sworn->GetCharacter()->GetName(),
                       kMusterOathCondition, ShownText(kMusterOathKey));
}

std::optional<std::string> Playthrough::MusterPikesCame() {
    const std::vector<const BattleUnit*> pikes = MusterFoes(kMusterPikeKey);
    if (!InMusterBattle() || pikes.size() != 2 || !MusterFoes(kMusterSergeantKey).empty() ||
        ShownText(kMusterPikesKey).empty())
        return std::nullopt;
    return fmt::format("the sergeant gone and formation {} in his place: {} on slots {} and {}",
                       kMusterPikesFormation, FixedText::OfKey(kMusterPikeKey), pikes[0]->GetSlotIndex(),
                       pikes[1]->GetSlotIndex());
}

std::optional<std::string> Playthrough::MusterOathKept() {
    const BattleUnit* sworn = MusterMember(kMusterSworn);
    if (!InMusterBattle() || sworn == nullptr || MusterOathOn(*sworn) || ShownText(kMusterKeptKey).empty())
        return std::nullopt;
    return fmt::format("{} holds the oath (condition {}) no more: \"{}\"", sworn->GetCharacter()->GetName(),
                       kMusterOathCondition, ShownText(kMusterKeptKey));
}

std::optional<std::string> Playthrough::MusterStoned() {
    const BattleUnit* stoned = MusterMember(kMusterSworn);
    if (!InMusterBattle() || stoned == nullptr ||
        !BattleUtility::UnitHasConditionMatching(stoned, kMusterStoneCondition) ||
        stoned->GetParameters()->GetCurrentHp() != 0 || ShownText(kMusterStoneKey).empty())
        return std::nullopt;
    return fmt::format("{} is stone (condition {}) at 0/{} HP: \"{}\"", stoned->GetCharacter()->GetName(),
                       kMusterStoneCondition, stoned->GetParameters()->GetMaxHp(),
                       ShownText(kMusterStoneKey));
}

std::optional<std::string> Playthrough::MusterCarriedOff() {
    if (!InMusterBattle() || MusterMember(kMusterSworn) != nullptr || ShownText(kMusterCarriedKey).empty())
        return std::nullopt;
    const std::size_t free = FreePartyEntries();
    if (free == 0)
        return std::nullopt;
    return fmt::format("Ada is out of the battle, {} battle formation entry free: \"{}\"; {}", free,
                       ShownText(kMusterCarriedKey), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MusterBack() {
    const BattleUnit* back = MusterMember(kMusterSworn);
    if (!InMusterBattle() || back == nullptr || !MusterEntryHolds(*back) || !MusterInView(*back) ||
        BattleUtility::UnitHasConditionMatching(back, kMusterStoneCondition) ||
        back->GetParameters()->GetCurrentHp() == 0 || ShownText(kMusterBackKey).empty())
        return std::nullopt;
    const BattleUnitStatus& status = *back->GetParameters();
    return fmt::format("{} is back in the battle on slot {}, stone no more, at {}/{} HP, in view: \"{}\"",
                       back->GetCharacter()->GetName(), back->GetSlotIndex(), status.GetCurrentHp(),
                       status.GetMaxHp(), ShownText(kMusterBackKey));
}

std::optional<std::string> Playthrough::MusterWon() {
    return SideFightWon(kMusterMap, kMusterDismissedKey);
}

}  // namespace game
