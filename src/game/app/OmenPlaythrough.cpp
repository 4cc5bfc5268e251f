// The omen trial on the Lantern Shrine's first floor (a script with the line `stages omen-trial`): the stages
// of a new game out to the shrine's first floor, then the augury stone's battle. Its battle event reads three
// omens: it queues the field's follow-up, changes the foes to the seer and her ravens, veils the seer, marks
// Dorn as the omen's reader and lifts the veil once both ravens are down; the battle is won with the
// follow-up's line on the field.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/data/master/ConditionRecord.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// The stone's formation and the one its reading changes the foes to, their foes' name keys, the event that
// starts the battle and the map.
constexpr std::int32_t kOmenFormation = 1870;
constexpr std::int32_t kOmenSeerFormation = 523;
constexpr const char* kOmenStoneKey = "enemy.omen.stone";
constexpr const char* kOmenRavenKey = "enemy.omen.raven";
constexpr const char* kOmenSeerKey = "enemy.omen.seer";
constexpr const char* kOmenEventStarted = "Event 'shrine_omen' started";
constexpr const char* kOmenShrineMap = "lantern_shrine_1f";
// The follow-up the reading queues, the shared integer it sets, and the follow-up's line on the field.
constexpr const char* kOmenFollowUp = "battle_flow_follow_up";
constexpr std::int32_t kOmenChoiceIndex = 8;
constexpr const char* kOmenFulfilledKey = "field.omen.fulfilled";
// The seer's veil (condition record 76) and her slot.
constexpr std::int32_t kOmenVeilCondition = 76;
constexpr std::int32_t kOmenSeerSlot = 9;
// The reading's local that the veil's watch gates on (the event starts it at 1; the reader's roll sets it
// back to 0, the veil's fall to 1 again).
constexpr std::int32_t kOmenVeilLocal = 3;
// The raven blade the stone gives, the member who wields it, and the shared integer that counts its battles.
constexpr std::int32_t kOmenBlade = 213;
constexpr const char* kOmenBladeWielder = "Ada";
constexpr std::int32_t kOmenBladeCountIndex = 9;
// The three omens' lines, the mark's line, and the mark on the omen's reader.
constexpr const char* kOmenFirstKey = "battle.omen.first";
constexpr const char* kOmenSecondKey = "battle.omen.second";
constexpr const char* kOmenThirdKey = "battle.omen.third";
constexpr const char* kOmenMarkKey = "battle.omen.mark";
constexpr const char* kOmenMarkPlayed = "Battle: effect 2084 plays on Dorn";

bool InOmenBattle() {
    const BattleManager& battle = BattleManager::Instance();
    const std::int32_t formation = battle.GetFormationId();
    return !battle.GetPartyUnits().empty() &&
           (formation == kOmenFormation || formation == kOmenSeerFormation);
}

// The foes of the trial whose display name is `key`, in roster order.
std::vector<const BattleUnit*> OmenFoes(const char* key) {
    std::vector<const BattleUnit*> found;
    if (!InOmenBattle())
        return found;
    for (const BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr && UnitDisplay::GetDisplayName(unit) == key)
            found.push_back(unit);
    return found;
}

bool OmenSeerVeiled(const BattleUnit& unit) {
    const auto& conditions = unit.GetParameters()->Conditions();
    return std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
        return record != nullptr && record->GetInt(0) == kOmenVeilCondition;
    });
}

bool OmenFallen(const BattleUnit* unit) {
    return unit->GetParameters()->GetCurrentHp() <= 0;
}

// The equipment place of the party unit named `name` that holds the raven blade, or none.
std::optional<std::int32_t> OmenBladePlace(const std::string& name) {
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
        if (character == nullptr || character->GetName() != name)
            continue;
        for (const auto& [place, item] : character->Equipment())
            if (item != nullptr && item->GetId() == kOmenBlade)
                return place;
    }
    return std::nullopt;
}

std::int32_t OmenLocal(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, index);
}

std::string OmenPendingEvent() {
    return EventManager::HasInstance() ? EventManager::Instance()->GetPendingEvent() : std::string();
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::OmenStages() {
    // A new game out to the shrine as shrine_tinker.txt walks it, then the augury stone's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"omen", "the augury stone",
                         "the augury stone's event to start its battle (formation 1870)", 1800},
                        &Playthrough::OmenMet});
        made.push_back(
            {{"omen-blade", "the blade counted",
              "Ada wielding the raven blade (item 213) and shared integer 9 counting her battle", 1800},
             &Playthrough::OmenBladeCounted});
        made.push_back({{"omen-queued", "the follow-up queued",
                         "shared integer 8 set and battle_flow_follow_up waiting for the battle's end, with "
                         "the first omen's line",
                         1800},
                        &Playthrough::OmenQueued});
        made.push_back({{"omen-veiled", "the seer veiled",
                         "the foes changed to formation 523 (two Omen Ravens and the Veiled Seer on slot 9), "
                         "the seer holding condition 76, with the second omen's line",
                         1800},
                        &Playthrough::OmenVeiled});
        made.push_back(
            {{"omen-marked", "Dorn marked",
              "effect 2084 played on Dorn and the reading's veil local set back to 0, with the mark's line",
              1800},
             &Playthrough::OmenMarked});
        made.push_back({{"omen-unveiled", "the veil lifted",
                         "both ravens down and condition 76 gone from the seer, the veil local 1 again, with "
                         "the third omen's line",
                         5400},
                        &Playthrough::OmenUnveiled});
        made.push_back(
            {{"omen-won", "the omens fulfilled", kSideFightWonWaitsFor, 5400}, &Playthrough::OmenWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::OmenMet() {
    const BattleUnit* stone = SideFoe(kOmenFormation, kOmenStoneKey);
    if (stone == nullptr || !Seen(kOmenEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the stone's event: {} at {}/{} HP; {}",
                       kOmenFormation, SideUnitName(*stone), stone->GetParameters()->GetCurrentHp(),
                       stone->GetParameters()->GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::OmenBladeCounted() {
    const std::optional<std::int32_t> place = OmenBladePlace(kOmenBladeWielder);
    const std::int32_t count =
        ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kOmenBladeCountIndex);
    if (!InOmenBattle() || !place || count != 1)
        return std::nullopt;
    return fmt::format("{} wields item {} in equipment place {}; shared integer {} counts {} battle",
                       kOmenBladeWielder, kOmenBlade, *place, kOmenBladeCountIndex, count);
}

std::optional<std::string> Playthrough::OmenQueued() {
    const std::int32_t choice = ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kOmenChoiceIndex);
    if (!InOmenBattle() || choice != 1 || OmenPendingEvent() != kOmenFollowUp ||
        ShownText(kOmenFirstKey).empty())
        return std::nullopt;
    return fmt::format("shared integer {} is {} and '{}' waits for the battle's end: \"{}\"",
                       kOmenChoiceIndex, choice, kOmenFollowUp, ShownText(kOmenFirstKey));
}

std::optional<std::string> Playthrough::OmenVeiled() {
    const std::vector<const BattleUnit*> ravens = OmenFoes(kOmenRavenKey);
    const std::vector<const BattleUnit*> seers = OmenFoes(kOmenSeerKey);
    if (BattleManager::Instance().GetFormationId() != kOmenSeerFormation || ravens.size() != 2 ||
        seers.size() != 1 || !OmenFoes(kOmenStoneKey).empty() || ShownText(kOmenSecondKey).empty())
        return std::nullopt;
    const BattleUnit& seer = *seers.front();
    if (seer.GetSlotIndex() != kOmenSeerSlot || !OmenSeerVeiled(seer))
        return std::nullopt;
    return fmt::format(
        "the stone gone and formation {} in its place: {} on slots {} and {}, {} on slot {} "
        "holding condition {}: \"{}\"",
        kOmenSeerFormation, SideUnitName(*ravens[0]), ravens[0]->GetSlotIndex(), ravens[1]->GetSlotIndex(),
        SideUnitName(seer), seer.GetSlotIndex(), kOmenVeilCondition, ShownText(kOmenSecondKey));
}

std::optional<std::string> Playthrough::OmenMarked() {
    if (!InOmenBattle() || !Seen(kOmenMarkPlayed) || OmenLocal(kOmenVeilLocal) != 0 ||
        ShownText(kOmenMarkKey).empty())
        return std::nullopt;
    return fmt::format("effect 2084 on Dorn, the veil local {} back to 0: \"{}\"", kOmenVeilLocal,
                       ShownText(kOmenMarkKey));
}

std::optional<std::string> Playthrough::OmenUnveiled() {
    const std::vector<const BattleUnit*> ravens = OmenFoes(kOmenRavenKey);
    const std::vector<const BattleUnit*> seers = OmenFoes(kOmenSeerKey);
    if (seers.size() != 1 || OmenSeerVeiled(*seers.front()) || OmenLocal(kOmenVeilLocal) != 1 ||
        ShownText(kOmenThirdKey).empty())
        return std::nullopt;
    const auto fallen = std::count_if(ravens.begin(), ravens.end(), OmenFallen);
    if (fallen != 2) {
        Stop(
            fmt::format("failed: the seer's veil fell with {} of the {} ravens down", fallen, ravens.size()));
        return std::nullopt;
    }
    return fmt::format(
        "both of the {} down, {} at {}/{} HP without condition {}: \"{}\"", SideUnitName(*ravens.front()),
        SideUnitName(*seers.front()), seers.front()->GetParameters()->GetCurrentHp(),
        seers.front()->GetParameters()->GetMaxHp(), kOmenVeilCondition, ShownText(kOmenThirdKey));
}

std::optional<std::string> Playthrough::OmenWon() {
    return SideFightWon(kOmenShrineMap, kOmenFulfilledKey);
}

}  // namespace game
