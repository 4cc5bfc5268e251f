// The wardens' plinth on the Lantern Shrine's first floor (a script with the line `stages wardens`): the
// whole road's stages as far as the shrine, then the twin wardens' trial, a fight whose battle event plays
// the story fight's guard routines: both wardens' guards raised, the younger's state read and the elder's
// guard lowered, the guard handed back to the elder on its signal and lowered on the younger, the party
// weighed (every member out of action, a member fled) and braced, and the younger's sandglass run out while
// the elder stands. Each stage reads the wardens' conditions and script values, the battle event's locals,
// the members' stances and the lines the beats leave.
#include <algorithm>
#include <array>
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
constexpr std::int32_t kTwinWardenFormation = 1601;
constexpr const char* kTwinWardenElderKey = "enemy.warden.elder";
constexpr const char* kTwinWardenYoungerKey = "enemy.warden.younger";
constexpr const char* kTwinWardenEventStarted = "Event 'shrine_warden' started";
constexpr const char* kTwinWardenMap = "lantern_shrine_1f";
constexpr const char* kTwinWardenRestKey = "field.warden.rest";
// The battle event's lines, one after each beat.
constexpr const char* kTwinWardenRaiseKey = "battle.warden.raise";
constexpr const char* kTwinWardenWatchKey = "battle.warden.watch";
constexpr const char* kTwinWardenWeighKey = "battle.warden.weigh";
constexpr const char* kTwinWardenSandKey = "battle.warden.sand";
constexpr const char* kTwinWardenFallKey = "battle.warden.fall";
// The downed phase: the script value every warden keeps it in, its last step, and the commands the fallen
// warden plays (Last Toll and Crumble as it drops, Stone Sleep once it has fallen).
constexpr std::int32_t kTwinWardenPhaseValue = 11;
constexpr std::int32_t kTwinWardenPhaseDone = 2;
constexpr std::array<const char*, 3> kTwinWardenDownedCommands{"1123", "1124", "735"};
constexpr const char* kTwinWardenPassKey = "battle.warden.pass";
// The guard (condition 625, the stone hold) and the script value its raising marks on every foe.
constexpr std::int32_t kTwinWardenGuard = 625;
constexpr std::int32_t kTwinWardenGuardMark = 14;
// The younger's watch (its script value 1) and the elder's signal to take the guard back (its script
// value 9), as their slot scripts set them.
constexpr std::int32_t kTwinWardenWatchValue = 1;
constexpr std::int32_t kTwinWardenWatch = 2;
constexpr std::int32_t kTwinWardenSignalValue = 9;
// The battle event's locals: every member out (0), a member fled (1), the slot a guard routine names (2) and
// the sandglass's step (3); what the sandglass leaves in local 2 once it has run out.
constexpr std::int32_t kTwinWardenAllOutLocal = 0;
constexpr std::int32_t kTwinWardenFlagLocal = 1;
constexpr std::int32_t kTwinWardenSlotLocal = 2;
constexpr std::int32_t kTwinWardenStepLocal = 3;
constexpr std::int32_t kTwinWardenSandRunOut = 3;

BattleUnit* TwinWardenElder() {
    return Playthrough::SideFoe(kTwinWardenFormation, kTwinWardenElderKey);
}

BattleUnit* TwinWardenYounger() {
    return Playthrough::SideFoe(kTwinWardenFormation, kTwinWardenYoungerKey);
}

std::int32_t TwinWardenLocal(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, index);
}

bool TwinWardenGuarded(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    return status != nullptr && BattleUtility::HasCondition(status->Conditions(), kTwinWardenGuard);
}

// Both wardens in the trial with the guard on each as asked, or false.
bool TwinWardenGuardsAre(bool elder, bool younger) {
    const BattleUnit* first = TwinWardenElder();
    const BattleUnit* second = TwinWardenYounger();
    return first != nullptr && second != nullptr && TwinWardenGuarded(*first) == elder &&
           TwinWardenGuarded(*second) == younger;
}

std::string TwinWardenGuardText(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    return fmt::format("{} {} HP {}", Playthrough::SideUnitName(unit),
                       status == nullptr ? 0 : status->GetCurrentHp(),
                       TwinWardenGuarded(unit) ? "guarded (condition 625)" : "unguarded");
}

std::string TwinWardenGuards() {
    return fmt::format("{}, {}", TwinWardenGuardText(*TwinWardenElder()),
                       TwinWardenGuardText(*TwinWardenYounger()));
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
        made.push_back({{"warden-downed", "a warden downed",
                         "a warden brought down to go through its downed phase (Last Toll, Crumble and Stone "
                         "Sleep played) and the battle event to show its fall",
                         5400},
                        &Playthrough::WardensDowned});
        made.push_back(
            {{"wardens-won", "the wardens at rest", kSideFightWonWaitsFor, 5400}, &Playthrough::WardensWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::WardensMet() {
    const BattleUnit* elder = TwinWardenElder();
    const BattleUnit* younger = TwinWardenYounger();
    if (elder == nullptr || younger == nullptr || !Seen(kTwinWardenEventStarted))
        return std::nullopt;
    return fmt::format(
        "in the battle with formation {} from the wardens' event: {} on slot {} at {} HP, {} on "
        "slot {} at {} HP; {}",
        kTwinWardenFormation, FixedText::OfKey(kTwinWardenElderKey), elder->GetSlotIndex(),
        elder->GetParameters()->GetCurrentHp(), FixedText::OfKey(kTwinWardenYoungerKey),
        younger->GetSlotIndex(), younger->GetParameters()->GetCurrentHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::WardensGuardsRaised() {
    if (!SiegeShown(kTwinWardenRaiseKey) || !TwinWardenGuardsAre(true, true))
        return std::nullopt;
    const BattleUnit& elder = *TwinWardenElder();
    const BattleUnit& younger = *TwinWardenYounger();
    if (Playthrough::SideFoeValue(elder, kTwinWardenGuardMark) != 1 ||
        Playthrough::SideFoeValue(younger, kTwinWardenGuardMark) != 1)
        return std::nullopt;
    return fmt::format("{}; script value {} marked on both; the queue's normal actions held: {}",
                       TwinWardenGuards(), kTwinWardenGuardMark,
                       BattleManager::Instance().GetActionQueue().IsNormalQueueEnabled() ? "no" : "yes");
}

std::optional<std::string> Playthrough::WardensElderForward() {
    if (!SiegeShown(kTwinWardenWatchKey) || !TwinWardenGuardsAre(false, true))
        return std::nullopt;
    const BattleUnit& younger = *TwinWardenYounger();
    if (Playthrough::SideFoeValue(younger, kTwinWardenWatchValue) != kTwinWardenWatch ||
        TwinWardenLocal(kTwinWardenSlotLocal) != 0)
        return std::nullopt;
    return fmt::format(
        "{}; the younger's watch (script value {}) is {}, and the slot it named (local {}) "
        "cleared",
        TwinWardenGuards(), kTwinWardenWatchValue, kTwinWardenWatch, kTwinWardenSlotLocal);
}

std::optional<std::string> Playthrough::WardensPartyWeighed() {
    if (TwinWardenElder() == nullptr || !SiegeShown(kTwinWardenWeighKey) ||
        TwinWardenLocal(kTwinWardenAllOutLocal) != 0 || TwinWardenLocal(kTwinWardenFlagLocal) != 0)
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
        kTwinWardenAllOutLocal, TwinWardenLocal(kTwinWardenAllOutLocal), kTwinWardenFlagLocal,
        TwinWardenLocal(kTwinWardenFlagLocal), fmt::join(braced, ", "));
}

std::optional<std::string> Playthrough::WardensSandRunOut() {
    // The sandglass runs out only while the elder stands: its HP above 0.
    const BattleUnit* elder = TwinWardenElder();
    const BattleUnit* younger = TwinWardenYounger();
    if (elder == nullptr || younger == nullptr || !SiegeShown(kTwinWardenSandKey) ||
        elder->GetParameters()->GetCurrentHp() <= 0 ||
        Playthrough::SideFoeValue(*younger, kTwinWardenWatchValue) != 0 ||
        TwinWardenLocal(kTwinWardenSlotLocal) != kTwinWardenSandRunOut ||
        TwinWardenLocal(kTwinWardenStepLocal) != 0)
        return std::nullopt;
    return fmt::format(
        "the younger's watch (script value {}) ended, local {} is {} and the sandglass's step "
        "(local {}) 0; {}",
        kTwinWardenWatchValue, kTwinWardenSlotLocal, kTwinWardenSandRunOut, kTwinWardenStepLocal,
        TwinWardenGuards());
}

std::optional<std::string> Playthrough::WardensGuardPassed() {
    if (!SiegeShown(kTwinWardenPassKey) || !TwinWardenGuardsAre(true, false))
        return std::nullopt;
    if (Playthrough::SideFoeValue(*TwinWardenElder(), kTwinWardenSignalValue) != 0 ||
        TwinWardenLocal(kTwinWardenSlotLocal) != 0)
        return std::nullopt;
    return fmt::format("{}; the elder's signal (script value {}) answered and cleared", TwinWardenGuards(),
                       kTwinWardenSignalValue);
}

std::optional<std::string> Playthrough::WardensDowned() {
    const BattleUnit* elder = TwinWardenElder();
    const BattleUnit* younger = TwinWardenYounger();
    if (elder == nullptr || younger == nullptr || !SiegeShown(kTwinWardenFallKey) ||
        Playthrough::SideFoeValue(*elder, kTwinWardenPhaseValue) != kTwinWardenPhaseDone ||
        Playthrough::SideFoeValue(*younger, kTwinWardenPhaseValue) != kTwinWardenPhaseDone)
        return std::nullopt;
    std::vector<std::string> played;
    for (const char* command : kTwinWardenDownedCommands) {
        if (!Seen(fmt::format("a foe plays command {} ", command)))
            return std::nullopt;
        played.push_back(command);
    }
    std::vector<std::string> fallen;
    for (const BattleUnit* unit : {elder, younger})
        if (unit->GetParameters()->GetCurrentHp() <= 0)
            fallen.push_back(SideUnitName(*unit));
    if (fallen.empty())
        return std::nullopt;
    return fmt::format("{} down: commands {} played, every warden's downed phase (script value {}) at {}; {}",
                       fmt::join(fallen, ", "), fmt::join(played, ", "), kTwinWardenPhaseValue,
                       kTwinWardenPhaseDone, TwinWardenGuards());
}

std::optional<std::string> Playthrough::WardensWon() {
    return SideFightWon(kTwinWardenMap, kTwinWardenRestKey);
}

}  // namespace game
