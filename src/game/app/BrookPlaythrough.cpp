// The brook spring on the Lantern Shrine's first floor (a script with the line `stages brook-conditions`):
// the walk into the shrine, then the Brook Spirit's battle, whose battle event plays two of the brook's
// tricks on the party. The brook's keeping (condition 602) carries Brann through the undertow's knock-out:
// he collapses while the battle stands still, the brook's follow-up (Brook's Return, ability 290) raises him
// and the keeping lets him go. Then the current (condition 424) and the ebb (condition 4) take Cela: while
// she is weak she drinks from the brook (Brook Sip) at each of her turns on her own, and once the ebb has
// passed she chooses for herself again. Last the spray dazes Dorn (condition 630): his commands are drawn at
// random while the spirit's splash strikes him, until the daze wears off; the brook's chill (condition 16)
// lets the spirit grip him, and once it is down it lets him go.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/RandomCommandBehaviour.h"
#include "game/battle/ai/SteadyActionBehaviour.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/units/ConditionBehaviour602.h"
#include "game/data/master/AbilityRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

namespace {

// The spring's formation (the Brook Spirit alone), its name key, the event that starts it, its map and its
// return's line.
constexpr std::int32_t kBrookFormation = 1873;
constexpr const char* kBrookSpiritKey = "enemy.brook.spirit";
constexpr const char* kBrookEventStarted = "Event 'shrine_brook' started";
constexpr const char* kBrookShrineMap = "lantern_shrine_1f";
constexpr const char* kBrookCalmKey = "field.brook.calm";
// The keeping (condition record 1874, condition id 602) on the member of party slot 1, the knock-out the
// undertow lays (condition id 5) and the follow-up that raises the member (ability 290).
constexpr std::int32_t kBrookKeptSlot = 1;
constexpr std::int32_t kBrookKeepingRecord = 1874;
constexpr std::int32_t kBrookKnockOut = 5;
constexpr const char* kBrookKeepKey = "battle.brook.keep";
constexpr const char* kBrookUndertowKey = "battle.brook.undertow";
// The current (condition record 1875, condition id 424) and the ebb (record 1876, condition id 4) on the
// member of party slot 2, and the sip the current's pattern row gives (ability 1874).
constexpr std::int32_t kBrookCaughtSlot = 2;
constexpr std::int32_t kBrookCurrentRecord = 1875;
constexpr std::int32_t kBrookEbbRecord = 1876;
constexpr std::int32_t kBrookSip = 1874;
constexpr const char* kBrookCurrentKey = "battle.brook.current";
// The spray (condition record 1877, condition id 630, 6 s) on the member of party slot 3 and the spirit's
// splash at that member (ability 1875).
constexpr std::int32_t kBrookSprayedSlot = 3;
constexpr std::int32_t kBrookSprayRecord = 1877;
constexpr std::int32_t kBrookSplash = 1875;
constexpr const char* kBrookSprayKey = "battle.brook.spray";
// The chill (condition record 1878, condition id 16, 12 s) on the same member; the spirit's hold grips a
// member chilled for over two seconds (command 337), keeping the member's instance id in its script value 3,
// and lets go (command 356) once it is down, marking that in its script value 2.
constexpr std::int32_t kBrookChillRecord = 1878;
constexpr std::int32_t kBrookGrip = 337;
constexpr std::int32_t kBrookRelease = 356;
constexpr std::int32_t kBrookHeldValue = 3;
constexpr std::int32_t kBrookLetGoValue = 2;
constexpr const char* kBrookChillKey = "battle.brook.chill";

// The party's unit on `slot` in the spring's battle, or null.
const BattleUnit* BrookMember(std::int32_t slot) {
    if (Playthrough::SideFoe(kBrookFormation, kBrookSpiritKey) == nullptr)
        return nullptr;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr && unit->GetSlotIndex() == slot)
            return unit;
    return nullptr;
}

bool BrookHoldsRecord(const BattleUnit& unit, std::int32_t record) {
    return BattleUtility::HasConditionRecordId(*unit.GetParameters(), record);
}

const ConditionBehaviour602* BrookKeeping(const BattleUnit& unit) {
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (const auto* keeping = dynamic_cast<const ConditionBehaviour602*>(behaviour.get()))
            return keeping;
    return nullptr;
}

// The steady behaviour that chooses for the unit, or null while another one does.
const SteadyActionBehaviour* BrookSteadyMind(const BattleUnit& unit) {
    const auto* controller = dynamic_cast<const AiController*>(unit.GetController());
    return controller == nullptr ? nullptr
                                 : dynamic_cast<const SteadyActionBehaviour*>(controller->GetBehaviour());
}

bool BrookDrawsAtRandom(const BattleUnit& unit) {
    const auto* controller = dynamic_cast<const AiController*>(unit.GetController());
    return controller != nullptr &&
           dynamic_cast<const RandomCommandBehaviour*>(controller->GetBehaviour()) != nullptr;
}

bool BrookFlowRuns() {
    const BattleSystemBase* system = BattleManager::Instance().GetBattleSystem();
    return system != nullptr && system->IsRunning();
}

std::string BrookHp(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    return fmt::format("{}/{} HP", status.GetCurrentHp(), status.GetMaxHp());
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::BrookStages() {
    // The walk into the shrine as omen_trial.txt takes it, then the spring's battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back(
            {{"brook", "the Brook Spirit",
              "the brook spring's event to start the Brook Spirit's battle (formation 1873)", 1800},
             &Playthrough::BrookMet});
        made.push_back({{"brook-kept", "the brook's keeping",
                         "the member on party slot 1 kept by the brook (record 1874, condition 602), with "
                         "the keeping's line",
                         1800},
                        &Playthrough::BrookKept});
        made.push_back({{"brook-collapsed", "the collapse",
                         "the kept member knocked out by the undertow and collapsing under the keeping while "
                         "battle time stands still",
                         1800},
                        &Playthrough::BrookCollapsed});
        made.push_back({{"brook-returned", "the brook's return",
                         "the keeping gone and the member raised again by Brook's Return (ability 290), "
                         "battle time running again",
                         1800},
                        &Playthrough::BrookReturned});
        made.push_back(
            {{"brook-caught", "the current",
              "the member on party slot 2 caught by the current (condition 424) and weak with the "
              "ebb (condition 4), the current's steady behaviour choosing Brook Sip for the member",
              1800},
             &Playthrough::BrookCaught});
        made.push_back(
            {{"brook-sipped", "the sip",
              "the caught member drinking from the brook (Brook Sip, ability 1874) on its own", 3600},
             &Playthrough::BrookSipped});
        made.push_back({{"brook-ebbed", "the ebb passed",
                         "the ebb gone from the caught member and the member choosing for itself again, the "
                         "current still held",
                         3600},
                        &Playthrough::BrookEbbed});
        made.push_back(
            {{"brook-sprayed", "the spray",
              "the member on party slot 3 dazed by the spray (condition 630), its commands drawn at "
              "random, and the spirit's Brook Splash (ability 1875) striking it while the daze holds",
              3600},
             &Playthrough::BrookSprayed});
        made.push_back(
            {{"brook-gripped", "the spirit's grip",
              "the same member chilled by the brook (condition 16) for over two seconds and gripped "
              "by the spirit (Brook Grip, command 337), which keeps the member in its script value 3",
              1800},
             &Playthrough::BrookGripped});
        made.push_back({{"brook-cleared", "the spray cleared",
                         "the daze gone from the member and its commands its own again", 3600},
                        &Playthrough::BrookCleared});
        made.push_back({{"brook-let-go", "the grip let go",
                         "the spirit down and letting the member go (Brook Release, command 356)", 3600},
                        &Playthrough::BrookLetGo});
        made.push_back(
            {{"brook-won", "the spring calm", kSideFightWonWaitsFor, 5400}, &Playthrough::BrookWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::BrookMet() {
    const BattleUnit* spirit = SideFoe(kBrookFormation, kBrookSpiritKey);
    if (spirit == nullptr || !Seen(kBrookEventStarted))
        return std::nullopt;
    return fmt::format("in the battle with formation {} from the brook spring's event: {} at {}; {}",
                       kBrookFormation, SideUnitName(*spirit), BrookHp(*spirit), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::BrookKept() {
    const BattleUnit* kept = BrookMember(kBrookKeptSlot);
    if (kept == nullptr || !BrookHoldsRecord(*kept, kBrookKeepingRecord) || BrookKeeping(*kept) == nullptr ||
        ShownText(kBrookKeepKey).empty())
        return std::nullopt;
    return fmt::format("{} kept by the brook (record {}, condition {}) at {}: \"{}\"", SideUnitName(*kept),
                       kBrookKeepingRecord, ConditionBehaviour602::kConditionId, BrookHp(*kept),
                       ShownText(kBrookKeepKey));
}

std::optional<std::string> Playthrough::BrookCollapsed() {
    const BattleUnit* kept = BrookMember(kBrookKeptSlot);
    const ConditionBehaviour602* keeping = kept == nullptr ? nullptr : BrookKeeping(*kept);
    if (keeping == nullptr || !keeping->IsCollapsed() || BrookFlowRuns() ||
        !BattleUtility::UnitHasConditionMatching(kept, kBrookKnockOut))
        return std::nullopt;
    return fmt::format(
        "{} knocked out (condition {}) at {} and collapsing under the keeping, battle time "
        "held; the follow-up {}",
        SideUnitName(*kept), kBrookKnockOut, BrookHp(*kept),
        keeping->IsFollowUpQueued() ? "queued" : "not queued yet");
}

std::optional<std::string> Playthrough::BrookReturned() {
    const BattleUnit* kept = BrookMember(kBrookKeptSlot);
    if (kept == nullptr || BrookHoldsRecord(*kept, kBrookKeepingRecord) || BrookKeeping(*kept) != nullptr ||
        BattleUtility::UnitHasConditionMatching(kept, kBrookKnockOut) ||
        kept->GetParameters()->GetCurrentHp() <= 0 || !BrookFlowRuns() ||
        ShownText(kBrookUndertowKey).empty())
        return std::nullopt;
    return fmt::format("{} raised again at {}, the keeping gone and battle time running: \"{}\"",
                       SideUnitName(*kept), BrookHp(*kept), ShownText(kBrookUndertowKey));
}

std::optional<std::string> Playthrough::BrookCaught() {
    const BattleUnit* caught = BrookMember(kBrookCaughtSlot);
    const SteadyActionBehaviour* mind = caught == nullptr ? nullptr : BrookSteadyMind(*caught);
    if (mind == nullptr || !BrookHoldsRecord(*caught, kBrookCurrentRecord) ||
        !BrookHoldsRecord(*caught, kBrookEbbRecord) || ShownText(kBrookCurrentKey).empty())
        return std::nullopt;
    const AbilityRecord* ability = mind->GetAbility();
    return fmt::format(
        "{} caught by the current (record {}) and weak with the ebb (record {}): the steady "
        "behaviour chooses ability {} on {}: \"{}\"",
        SideUnitName(*caught), kBrookCurrentRecord, kBrookEbbRecord,
        ability == nullptr ? 0 : ability->GetId(), SideUnitNameOrNobody(mind->GetTarget()),
        ShownText(kBrookCurrentKey));
}

std::optional<std::string> Playthrough::BrookSipped() {
    const BattleUnit* caught = BrookMember(kBrookCaughtSlot);
    if (caught == nullptr || BrookSteadyMind(*caught) == nullptr ||
        !Seen(fmt::format("{} plays command {}", SideUnitName(*caught), kBrookSip)))
        return std::nullopt;
    return fmt::format("{} drinks from the brook (ability {}) at {}", SideUnitName(*caught), kBrookSip,
                       BrookHp(*caught));
}

std::optional<std::string> Playthrough::BrookEbbed() {
    const BattleUnit* caught = BrookMember(kBrookCaughtSlot);
    if (caught == nullptr || BrookSteadyMind(*caught) != nullptr ||
        BrookHoldsRecord(*caught, kBrookEbbRecord) || !BrookHoldsRecord(*caught, kBrookCurrentRecord))
        return std::nullopt;
    return fmt::format(
        "the ebb passed from {} (record {} gone), the current (record {}) still held, and {} "
        "chooses again",
        SideUnitName(*caught), kBrookEbbRecord, kBrookCurrentRecord, SideUnitName(*caught));
}

std::optional<std::string> Playthrough::BrookSprayed() {
    const BattleUnit* sprayed = BrookMember(kBrookSprayedSlot);
    if (sprayed == nullptr || !BrookHoldsRecord(*sprayed, kBrookSprayRecord) ||
        !BrookDrawsAtRandom(*sprayed) || ShownText(kBrookSprayKey).empty())
        return std::nullopt;
    const std::string name = SideUnitName(*sprayed);
    for (const std::string& struck : MembersStruckAfter(FoePlayed(kBrookSplash, "AttackTask"), ""))
        if (struck.starts_with(name + " ("))
            return fmt::format(
                "{} dazed by the spray (record {}), the random-command behaviour choosing for "
                "{}, and the splash struck {}, now at {}: \"{}\"",
                name, kBrookSprayRecord, name, struck, BrookHp(*sprayed), ShownText(kBrookSprayKey));
    return std::nullopt;
}

std::optional<std::string> Playthrough::BrookCleared() {
    const BattleUnit* sprayed = BrookMember(kBrookSprayedSlot);
    if (sprayed == nullptr || BrookHoldsRecord(*sprayed, kBrookSprayRecord) || BrookDrawsAtRandom(*sprayed))
        return std::nullopt;
    return fmt::format("the spray gone from {} (record {}) and {} choosing again", SideUnitName(*sprayed),
                       kBrookSprayRecord, SideUnitName(*sprayed));
}

std::optional<std::string> Playthrough::BrookGripped() {
    const BattleUnit* spirit = SideFoe(kBrookFormation, kBrookSpiritKey);
    const BattleUnit* chilled = BrookMember(kBrookSprayedSlot);
    const OwnedCharacter* character = chilled == nullptr ? nullptr : chilled->GetCharacter();
    if (spirit == nullptr || character == nullptr || !BrookHoldsRecord(*chilled, kBrookChillRecord) ||
        spirit->GetParameters()->GetScriptValue(kBrookHeldValue) != character->GetId() ||
        ShownText(kBrookChillKey).empty())
        return std::nullopt;
    const std::string name = SideUnitName(*chilled);
    for (const std::string& struck : MembersStruckAfter(FoePlayed(kBrookGrip, "AttackTask"), ""))
        if (struck.starts_with(name + " ("))
            return fmt::format(
                "{} chilled (record {}, condition 16) and gripped by the spirit: {}, the spirit "
                "holding member {} in its script value {}: \"{}\"",
                name, kBrookChillRecord, struck, character->GetId(), kBrookHeldValue,
                ShownText(kBrookChillKey));
    return std::nullopt;
}

std::optional<std::string> Playthrough::BrookLetGo() {
    const BattleUnit* spirit = SideFoe(kBrookFormation, kBrookSpiritKey);
    if (spirit == nullptr || spirit->GetParameters()->GetCurrentHp() > 0 ||
        spirit->GetParameters()->GetScriptValue(kBrookLetGoValue) != 1 ||
        !Seen(FoePlayed(kBrookRelease, "AttackTask")))
        return std::nullopt;
    return fmt::format("{} down at {} and letting go (command {}), its script value {} set to 1",
                       SideUnitName(*spirit), BrookHp(*spirit), kBrookRelease, kBrookLetGoValue);
}

std::optional<std::string> Playthrough::BrookWon() {
    return SideFightWon(kBrookShrineMap, kBrookCalmKey);
}

}  // namespace game
