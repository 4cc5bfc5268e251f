// The wardens' plinth on the Lantern Shrine's first floor (a script with the line `stages wardens`): the
// whole road's stages as far as the shrine, then the twin wardens' trial, a fight whose battle event plays
// the story fight's guard routines: both wardens' guards raised, the younger's state read and the elder's
// guard lowered, the guard handed back to the elder on its signal and lowered on the younger, the party
// weighed (every member out of action, a member fled) and braced, and the younger's sandglass run out while
// the elder stands. Each stage reads the wardens' conditions and script values, the battle event's locals,
// the members' stances and the lines the beats leave.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The wardens' formation, its two foes, the event that starts it and its return's line.
constexpr std::int32_t kWardenFormation = 1601;
constexpr const char* kWardenElderKey = "enemy.warden.elder";
constexpr const char* kWardenYoungerKey = "enemy.warden.younger";
constexpr const char* kWardenEventStarted = "Event 'shrine_warden' started";
constexpr const char* kWardenMap = "lantern_shrine_1f";
constexpr const char* kWardenRestKey = "field.warden.rest";
// The battle event's lines, one after each beat.
constexpr const char* kWardenRaiseKey = "battle.warden.raise";
constexpr const char* kWardenWatchKey = "battle.warden.watch";
constexpr const char* kWardenWeighKey = "battle.warden.weigh";
constexpr const char* kWardenSandKey = "battle.warden.sand";
constexpr const char* kWardenPassKey = "battle.warden.pass";
// The guard (condition 625, the stone hold) and the script value its raising marks on every foe.
constexpr std::int32_t kWardenGuard = 625;
constexpr std::int32_t kWardenGuardMark = 14;
// The younger's watch (its script value 1) and the elder's signal to take the guard back (its script
// value 9), as their slot scripts set them.
constexpr std::int32_t kWardenWatchValue = 1;
constexpr std::int32_t kWardenWatch = 2;
constexpr std::int32_t kWardenSignalValue = 9;
// The battle event's locals: every member out (0), a member fled (1), the slot a guard routine names (2) and
// the sandglass's step (3); what the sandglass leaves in local 2 once it has run out.
constexpr std::int32_t kWardenAllOutLocal = 0;
constexpr std::int32_t kWardenFlagLocal = 1;
constexpr std::int32_t kWardenSlotLocal = 2;
constexpr std::int32_t kWardenStepLocal = 3;
constexpr std::int32_t kWardenSandRunOut = 3;

BattleUnit* WardenElder() {
    return Playthrough::SideFoe(kWardenFormation, kWardenElderKey);
}

BattleUnit* WardenYounger() {
    return Playthrough::SideFoe(kWardenFormation, kWardenYoungerKey);
}

std::int32_t WardenLocal(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, index);
}

bool WardenGuarded(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    return status != nullptr && BattleUtility::HasCondition(status->Conditions(), kWardenGuard);
}

std::int32_t WardenValue(const BattleUnit& unit, std::int32_t index) {
    const BattleUnitStatus* status = unit.GetParameters();
    return status == nullptr ? 0 : status->GetScriptValue(index);
}

// Both wardens in the trial with the guard on each as asked, or false.
bool WardenGuardsAre(bool elder, bool younger) {
    const BattleUnit* first = WardenElder();
    const BattleUnit* second = WardenYounger();
    return first != nullptr && second != nullptr && WardenGuarded(*first) == elder &&
           WardenGuarded(*second) == younger;
}

std::string WardenGuardText(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    return fmt::format("{} {} HP {}", Playthrough::SideUnitName(unit),
                       status == nullptr ? 0 : status->GetCurrentHp(),
                       WardenGuarded(unit) ? "guarded (condition 625)" : "unguarded");
}

std::string WardenGuards() {
    return fmt::format("{}, {}", WardenGuardText(*WardenElder()), WardenGuardText(*WardenYounger()));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::WardenStages() {
    // The whole road as far as the shrine's first floor, then the wardens' trial.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("shrine");
        made.push_back(
            {{"wardens", "the wardens", "the wardens' event to start their trial (formation 1601)", 1800},
             &Playthrough::WardensMet});
        made.push_back(
            {{"guards-raised", "the guards raised",
              "the battle event to put condition 625 on both wardens and mark their script value 14", 1800},
             &Playthrough::WardensGuardsRaised});
        made.push_back(
            {{"elder-forward", "the elder forward",
              "the battle event to read the younger warden's state and lower the guard on the elder's slot",
              1800},
             &Playthrough::WardensElderForward});
        made.push_back(
            {{"guard-passed", "the guard passed",
              "the elder's signal to take the guard back and the younger's guard to be lowered", 1800},
             &Playthrough::WardensGuardPassed});
        made.push_back({{"party-weighed", "the party weighed",
                         "the battle event to check the party (none out of action, none fled) and brace "
                         "every member",
                         1800},
                        &Playthrough::WardensPartyWeighed});
        made.push_back(
            {{"sand-run-out", "the sand run out",
              "the younger warden's sandglass to run its 20 s of battle time and end its watch", 3600},
             &Playthrough::WardensSandRunOut});
        made.push_back(
            {{"wardens-won", "the wardens at rest", kSideFightWonWaitsFor, 5400}, &Playthrough::WardensWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::WardensMet() {
    const BattleUnit* elder = WardenElder();
    const BattleUnit* younger = WardenYounger();
    if (elder == nullptr || younger == nullptr || !Seen(kWardenEventStarted))
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the wardens' event: {} on slot {} at {} HP, {} on "
        "slot {} at {} HP; {}",
        kWardenFormation, FixedText::OfKey(kWardenElderKey), elder->GetSlotIndex(),
        elder->GetParameters()->GetCurrentHp(), FixedText::OfKey(kWardenYoungerKey), younger->GetSlotIndex(),
        younger->GetParameters()->GetCurrentHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::WardensGuardsRaised() {
    if (!SiegeShown(kWardenRaiseKey) || !WardenGuardsAre(true, true))
        return std::nullopt;
    const BattleUnit& elder = *WardenElder();
    const BattleUnit& younger = *WardenYounger();
    if (WardenValue(elder, kWardenGuardMark) != 1 || WardenValue(younger, kWardenGuardMark) != 1)
        return std::nullopt;
    return fmt::format("{}; script value {} marked on both; the queue's normal actions held: {}",
                       WardenGuards(), kWardenGuardMark,
                       BattleManager::Instance().GetActionQueue().IsNormalQueueEnabled() ? "no" : "yes");
}

std::optional<std::string> Playthrough::WardensElderForward() {
    if (!SiegeShown(kWardenWatchKey) || !WardenGuardsAre(false, true))
        return std::nullopt;
    const BattleUnit& younger = *WardenYounger();
    if (WardenValue(younger, kWardenWatchValue) != kWardenWatch || WardenLocal(kWardenSlotLocal) != 0)
        return std::nullopt;
    return fmt::format(
        "{}; the younger's watch (script value {}) is {}, and the slot it named (local {}) "
        "cleared",
        WardenGuards(), kWardenWatchValue, kWardenWatch, kWardenSlotLocal);
}

std::optional<std::string> Playthrough::WardensPartyWeighed() {
    if (WardenElder() == nullptr || !SiegeShown(kWardenWeighKey) || WardenLocal(kWardenAllOutLocal) != 0 ||
        WardenLocal(kWardenFlagLocal) != 0)
        return std::nullopt;
    std::vector<std::string> braced;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const auto* motion =
            unit == nullptr ? nullptr : dynamic_cast<const UnitMotionController*>(unit->GetMotionControl());
        if (motion == nullptr || !motion->IsStanceD())
            return std::nullopt;
        braced.push_back(SideUnitName(*unit));
    }
    if (braced.empty())
        return std::nullopt;
    return fmt::format(
        "none out of action (local {} {}), none fled (local {} {}); braced in the other idle "
        "stance: {}",
        kWardenAllOutLocal, WardenLocal(kWardenAllOutLocal), kWardenFlagLocal, WardenLocal(kWardenFlagLocal),
        fmt::join(braced, ", "));
}

std::optional<std::string> Playthrough::WardensSandRunOut() {
    // The sandglass runs out only while the elder stands: its HP above 0.
    const BattleUnit* elder = WardenElder();
    const BattleUnit* younger = WardenYounger();
    if (elder == nullptr || younger == nullptr || !SiegeShown(kWardenSandKey) ||
        elder->GetParameters()->GetCurrentHp() <= 0 || WardenValue(*younger, kWardenWatchValue) != 0 ||
        WardenLocal(kWardenSlotLocal) != kWardenSandRunOut || WardenLocal(kWardenStepLocal) != 0)
        return std::nullopt;
    return fmt::format(
        "the younger's watch (script value {}) ended, local {} is {} and the sandglass's step "
        "(local {}) 0; {}",
        kWardenWatchValue, kWardenSlotLocal, kWardenSandRunOut, kWardenStepLocal, WardenGuards());
}

std::optional<std::string> Playthrough::WardensGuardPassed() {
    if (!SiegeShown(kWardenPassKey) || !WardenGuardsAre(true, false))
        return std::nullopt;
    if (WardenValue(*WardenElder(), kWardenSignalValue) != 0 || WardenLocal(kWardenSlotLocal) != 0)
        return std::nullopt;
    return fmt::format("{}; the elder's signal (script value {}) answered and cleared", WardenGuards(),
                       kWardenSignalValue);
}

std::optional<std::string> Playthrough::WardensWon() {
    return SideFightWon(kWardenMap, kWardenRestKey);
}

}  // namespace game
