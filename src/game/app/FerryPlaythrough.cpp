// The ferry landing on Mistwood Road (a script with the line `stages ferry-links`): a new game out onto the
// road with the elder's blessing, through the gate and past the cartwright's yard to Ferryman Abel at the
// landing, and the fight with his loose raft: Brann throws the ferryman's rope over the raft, which ties
// it to him (the raft holds the tie and lies still), then ties the ferryman's knot, which records the tie on
// his character; as the knot slips the raft is loose again (its gauge from empty, the tie off it and off his
// character), and the party brings it to the bank. The ferry's song (`stages ferry-song`): the same walk to
// the raft's fight, whose preparation has the field's preload set load the music the raft's area names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleWideEffect.h"
#include "game/battle/time/BattleWideEffects.h"
#include "game/battle/units/ConditionBehaviour501.h"
#include "game/battle/units/ConditionBehaviour515.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/map/FieldPreloadSet.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/sound/SoundEntry.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// The raft's formation (the Loose Raft alone), its name key, the event that starts it and the return's line.
constexpr std::int32_t kFerryFormation = 1511;
constexpr std::int32_t kFerryRaftRecord = 1511;
constexpr const char* kFerryRaftKey = "enemy.ferry.raft";
constexpr const char* kFerryEventStarted = "Event 'mistwood_ferry' started";
constexpr const char* kFerryMooredKey = "field.ferry.moored";
constexpr const char* kFerryMap = "mistwood_road";
// Where the party meets the ferryman: (37, 1) facing right, the landing at (38, 1).
constexpr std::int32_t kFerryRoadMap = 2;
constexpr std::int32_t kFerryStandX = 37;
constexpr std::int32_t kFerryStandY = 1;
constexpr std::int32_t kFerryFacingRight = 2;
// The member who throws the rope and ties the knot.
constexpr const char* kFerryThrower = "Brann";
// The tie the rope lays on the raft and the hold the knot lays on the thrower.
constexpr std::int32_t kFerryTie = ConditionBehaviour515::kConditionId;
constexpr std::int32_t kFerryHold = ConditionBehaviour501::kConditionId;
// The raft's mist shrouds (the barrier of the named effect the abilities' text names), first and again.
constexpr std::int32_t kFerryShroud = 1513;
constexpr std::int32_t kFerryShroudAgain = 1514;
// A gauge the hold's end started again from empty (of 100) still stands below this.
constexpr float kFerryFreshGauge = 25.0f;
// The raft's area (its table50 row) and the music the row names.
constexpr std::int32_t kFerryRaftArea = 2;
constexpr std::int32_t kFerrySong = 71;

BattleUnit* FerryRaft() {
    return Playthrough::SideFoe(kFerryFormation, kFerryRaftKey);
}

BattleUnit* FerryThrower() {
    if (FerryRaft() == nullptr)
        return nullptr;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && Playthrough::SideUnitName(*unit) == kFerryThrower)
            return unit;
    return nullptr;
}

std::string FerryHp(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{}/{} HP", status.GetCurrentHp(), status.GetMaxHp());
}

float FerryGauge(const BattleUnit& unit) {
    const BattleSystemBase* system = BattleManager::Instance().GetBattleSystem();
    return system == nullptr ? -1.0f : system->GetGauge(unit);
}

// The barrier standing over the raft, or null.
const BarrierEffect* FerryBarrier(const BattleUnit& raft) {
    const auto* barrier = dynamic_cast<const BarrierEffect*>(
        BattleManager::Instance().GetEffectRegistry().Find(BarrierEffect::kId));
    return barrier != nullptr && barrier->bound == raft.GetParameters() ? barrier : nullptr;
}

bool FerryHolds(const BattleUnit& unit, std::int32_t conditionId) {
    return BattleConditionManager::HasBehaviour(unit, conditionId) ||
           BattleUtility::UnitHasConditionId(*unit.GetParameters(), conditionId);
}

// The raft's music as the sound entries hold it: loaded, or none when no entry of it is active.
bool FerrySongLoaded() {
    const std::shared_ptr<SoundEntry> entry =
        SoundEntry::FindActive(SoundEntry::MakeKey(SoundKind::Music, kFerrySong));
    return entry != nullptr && entry->IsLoaded();
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::FerryStages() {
    // A new game out onto Mistwood Road with the elder's blessing, then the walk to the landing and the
    // raft's fight.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("ferry-spot", "the ferry landing",
            "the walk past the gate to (37, 1), facing the ferryman at (38, 1)", 3600,
            &Playthrough::FerryReached);
        add("ferry", "the Loose Raft",
            "the ferryman's event to give his rope and knot and start the Loose Raft's fight (formation "
            "1511)",
            1800, &Playthrough::FerryMet);
        add("ferry-shrouded", "the mist shroud",
            "the raft's Mist Shroud (ability 1513) to raise the barrier (battle-wide effect 1) over it", 1800,
            &Playthrough::FerryShrouded);
        add("ferry-turn1", "Brann's first turn", "the battle menu open for Brann", 3600,
            &Playthrough::FerryThrowerTurn);
        add("ferry-reshrouded", "the shroud again",
            "the raft's second shroud (ability 1514) to put a new barrier in the first one's place", 1800,
            &Playthrough::FerryReshrouded);
        add("ferry-moored", "the raft tied",
            "the Mooring Rope to tie the raft to Brann (condition 515 on the raft: still, busy, linked to "
            "him)",
            1800, &Playthrough::FerryMoored);
        add("ferry-turn2", "Brann's second turn", "the battle menu open for Brann again", 3600,
            &Playthrough::FerryThrowerTurn);
        add("ferry-rope", "the rope held fast",
            "the Ferryman's Knot to lay condition 501 on Brann, its start recording the raft on his "
            "character",
            1800, &Playthrough::FerryRopeFast);
        add("ferry-slipped", "the knot slipped",
            "condition 501's end to free the raft (its tie off, not busy, its gauge from empty) and clear "
            "Brann's "
            "record of it",
            3600, &Playthrough::FerrySlipped);
        add("ferry-won", "the raft moored", kSideFightWonWaitsFor.data(), 9000, &Playthrough::FerryWon);
        return made;
    }();
    return stages;
}

const std::vector<Playthrough::RoadStage>& Playthrough::FerrySongStages() {
    // The ferry landing's walk and the raft's fight, then the music its preparation preloaded.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesWithoutErrands("mistwood");
        AppendRowsNamed(made, FerryStages(), {"ferry-spot", "ferry"});
        made.push_back({{"ferry-song", "the raft's song",
                         "the battle's preparation to have the field's preload set load the music of the "
                         "raft's area",
                         1800},
                        &Playthrough::FerrySongPreloaded});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::FerryReached() {
    return SpotReached(kFerryRoadMap, kFerryStandX, kFerryStandY, kFerryFacingRight);
}

std::optional<std::string> Playthrough::FerryMet() {
    const BattleUnit* raft = FerryRaft();
    if (raft == nullptr || !Seen(kFerryEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the ferryman's event: {} at {}; {}",
                       kFerryFormation, FixedText::OfKey(kFerryRaftKey), FerryHp(*raft),
                       DescribeParty(Party()));
}

std::optional<std::string> Playthrough::FerryShrouded() {
    const BattleUnit* raft = FerryRaft();
    const BarrierEffect* barrier = raft == nullptr ? nullptr : FerryBarrier(*raft);
    if (barrier == nullptr || !Seen(FoePlayed(kFerryShroud, "AttackTask")))
        return std::nullopt;
    return fmt::format("the mist shrouds {}: the barrier (battle-wide effect {}) stands over it, holding {}",
                       SideUnitName(*raft), BarrierEffect::kId, barrier->capacity);
}

std::optional<std::string> Playthrough::FerryReshrouded() {
    const BattleUnit* raft = FerryRaft();
    const BarrierEffect* barrier = raft == nullptr ? nullptr : FerryBarrier(*raft);
    if (barrier == nullptr || !Seen(FoePlayed(kFerryShroudAgain, "AttackTask")))
        return std::nullopt;
    return fmt::format(
        "the mist gathers afresh over {}: the first barrier ended and a new one (battle-wide "
        "effect {}) stands in its place, holding {}",
        SideUnitName(*raft), BarrierEffect::kId, barrier->capacity);
}

std::optional<std::string> Playthrough::FerryTurnOf(const std::string& member) {
    if (FerryRaft() == nullptr || !MenuWindowHost::HasInstance())
        return std::nullopt;
    const MenuWindowHost& host = *MenuWindowHost::Instance();
    const BattleUnit* shown = host.GetCurrentView();
    if (!host.IsReady() || shown == nullptr || SideUnitName(*shown) != member)
        return std::nullopt;
    return fmt::format("the command menu open for {} at {}", member, FerryHp(*shown));
}

std::optional<std::string> Playthrough::FerryThrowerTurn() {
    return FerryTurnOf(kFerryThrower);
}

std::optional<std::string> Playthrough::FerryMoored() {
    const BattleUnit* raft = FerryRaft();
    const BattleUnit* thrower = FerryThrower();
    if (raft == nullptr || thrower == nullptr || !BattleConditionManager::HasBehaviour(*raft, kFerryTie) ||
        !raft->IsBusy() || !raft->GetFlagA() || raft->GetLinkedUnit() != thrower ||
        thrower->auxObjectA.empty() || thrower->auxObjectA.front() != raft)
        return std::nullopt;
    return fmt::format(
        "the rope ties {} to {} (condition {}): the raft is busy and still, linked to {}, and {}'s "
        "first linked unit is the raft",
        SideUnitName(*raft), kFerryThrower, kFerryTie, SideUnitName(*raft->GetLinkedUnit()), kFerryThrower);
}

std::optional<std::string> Playthrough::FerryRopeFast() {
    BattleUnit* raft = FerryRaft();
    BattleUnit* thrower = FerryThrower();
    if (raft == nullptr || thrower == nullptr)
        return std::nullopt;
    const auto* hold = dynamic_cast<const ConditionBehaviour501*>(ConditionBehaviourOf(*thrower, kFerryHold));
    const OwnedCharacter* character = thrower->GetCharacter();
    if (hold == nullptr || character == nullptr || hold->GetBearer() != thrower ||
        hold->GetLinkedUnit() != raft || character->GetLinkedId() != kFerryRaftRecord)
        return std::nullopt;
    const std::int32_t key = BattleUtility::GetParameterKey(raft->GetParameters());
    if (character->GetLinkedKey() != key)
        return std::nullopt;
    return fmt::format(
        "the knot holds the rope fast (condition {} on {}, linked to {}): his character records "
        "the raft's record {} and its key {}; {} still tied (condition {}), busy",
        kFerryHold, kFerryThrower, SideUnitName(*hold->GetLinkedUnit()), character->GetLinkedId(),
        character->GetLinkedKey(), SideUnitName(*raft), kFerryTie);
}

std::optional<std::string> Playthrough::FerrySlipped() {
    const BattleUnit* raft = FerryRaft();
    const BattleUnit* thrower = FerryThrower();
    if (raft == nullptr || thrower == nullptr || thrower->GetCharacter() == nullptr)
        return std::nullopt;
    const OwnedCharacter& character = *thrower->GetCharacter();
    const float gauge = FerryGauge(*raft);
    if (FerryHolds(*thrower, kFerryHold) || FerryHolds(*raft, kFerryTie) || raft->IsBusy() ||
        raft->GetFlagA() || character.GetLinkedId() != 0 || character.GetLinkedKey() != 0 || gauge < 0.0f ||
        gauge >= kFerryFreshGauge)
        return std::nullopt;
    return fmt::format(
        "the knot slipped (condition {} off {}): {} is loose again, its tie (condition {}) off, "
        "not busy, its gauge started again from empty ({:.2f}); {}'s character records no tie",
        kFerryHold, kFerryThrower, SideUnitName(*raft), kFerryTie, gauge, kFerryThrower);
}

std::optional<std::string> Playthrough::FerrySongPreloaded() {
    const Table50Record* area = RecordLookup::Find<Table50Record>(kFerryRaftArea);
    if (FerryRaft() == nullptr || area == nullptr || area->GetInt("musicId") != kFerrySong)
        return std::nullopt;
    const std::shared_ptr<FieldPreloadSet>& preload = FieldSpriteEffectManager::Instance()->GetPreloadSet();
    if (preload == nullptr || preload->soundEntries.empty() || !FerrySongLoaded())
        return std::nullopt;
    std::size_t done = 0;
    for (const std::shared_ptr<AssetRequestBatch>& entry : preload->soundEntries)
        if (entry != nullptr && entry->done)
            ++done;
    if (done != preload->soundEntries.size())
        return std::nullopt;
    return fmt::format(
        "in the raft's battle: its area (table50 row {}, '{}') names music {}; the field's preload set holds "
        "{} sound load{}, each done, and music {} is loaded",
        kFerryRaftArea, area->GetString(0), kFerrySong, done, done == 1 ? "" : "s", kFerrySong);
}

std::optional<std::string> Playthrough::FerryWon() {
    return SideFightWon(kFerryMap, kFerryMooredKey);
}

}  // namespace game
