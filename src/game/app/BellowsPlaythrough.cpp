// The Bellows Keeper of Emberford's north yard (a script with the line `stages bellows-keeper`): the stages
// of a new game as far as the town, the walk to the old forge bellows, then the keeper's battle, whose battle
// event plays a scene beside the fight: the party spun about by the keeper's gust, then drawn through the
// smoke in two orders, the keeper's gauge emptied, Brann at the bellows, a member turned to stone and cured,
// every member marked by the wheeze, the keeper sunk into the coals and risen again with its HP back, the
// haze over the party, the party turned back to the keeper and brought back to what it came with; then its
// second act: cold ash creeping up Cela and blown off her again, and the bellows slowing to a heavy beat, so
// that a held key hurries the blows no more, and racing again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/messages/FixedText.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

// The bellows' formation (the Bellows Keeper), the event that starts it and its return's line.
constexpr std::int32_t kBellowsFormation = 940;
constexpr const char* kBellowsKey = "enemy.bellows.keeper";
constexpr const char* kBellowsEventStarted = "Event 'emberford_bellows' started";
constexpr const char* kBellowsQuietKey = "field.bellows.quiet";
// The battle event's lines, one after each beat of its scene.
constexpr const char* kBellowsGlowKey = "battle.bellows.glow";
constexpr const char* kBellowsSmokeKey = "battle.bellows.smoke";
constexpr const char* kBellowsSwirlKey = "battle.bellows.swirl";
constexpr const char* kBellowsSettleKey = "battle.bellows.settle";
constexpr const char* kBellowsFlareKey = "battle.bellows.flare";
constexpr const char* kBellowsDraughtKey = "battle.bellows.draught";
constexpr const char* kBellowsStepKey = "battle.bellows.step";
constexpr const char* kBellowsStoneKey = "battle.bellows.stone";
constexpr const char* kBellowsThawKey = "battle.bellows.thaw";
constexpr const char* kBellowsWheezeKey = "battle.bellows.echo";
constexpr const char* kBellowsSinkKey = "battle.bellows.sink";
constexpr const char* kBellowsRiseKey = "battle.bellows.rise";
constexpr const char* kBellowsRefillKey = "battle.bellows.refill";
constexpr const char* kBellowsHazeKey = "battle.bellows.haze";
constexpr const char* kBellowsCoolKey = "battle.bellows.cool";
constexpr const char* kBellowsWarmthKey = "battle.bellows.warmth";
constexpr const char* kBellowsCreepKey = "battle.bellows.creep";
constexpr const char* kBellowsClearKey = "battle.bellows.clear";
constexpr const char* kBellowsHurryKey = "battle.bellows.hurry";
constexpr const char* kBellowsSteadyKey = "battle.bellows.steady";
// The member the cold ash creeps up (Cela, on party slot 2) and the creeping stone's condition id.
constexpr std::int32_t kBellowsCreepSlot = 2;
constexpr std::int32_t kBellowsCreepCondition = 404;
// The members the scene names by character number (Ada and Brann), the party slot the soot stones, the
// stone's and the wheeze's condition ids, and the shared int the keeper's HP is kept in.
constexpr std::int32_t kBellowsFirstNumber = 1;
constexpr std::int32_t kBellowsSecondNumber = 2;
constexpr std::int32_t kBellowsStoneSlot = 1;
constexpr std::int32_t kBellowsStoneCondition = 11;
constexpr std::int32_t kBellowsWheezeCondition = 670;
constexpr std::int32_t kBellowsKeptHpIndex = 3;
// The draw order's base queue, the depth Brann steps forward to and the height the keeper sinks to.
constexpr int kBellowsBaseQueue = 3000;
constexpr float kBellowsStepDepth = -10.0f;
constexpr float kBellowsSunkHeight = 75.0f;
// The keeper's gauge, emptied as it sinks, is below this while the sinking's line shows (it fills again
// from 0 in the frames the line takes to open).
constexpr float kBellowsStilledGauge = 10.0f;
// The timer the keeper's flames flare and gutter on.
constexpr const char* kBellowsToggleTimer = "battle_first_enemy_toggle";
// Emberford, and the tile below the bellows (at (9, 2)), facing up.
constexpr std::int32_t kBellowsTownMap = 1;
constexpr const char* kBellowsTownName = "emberford";
constexpr std::int32_t kBellowsStandX = 9;
constexpr std::int32_t kBellowsStandY = 3;
constexpr std::int32_t kBellowsFacingUp = 1;

BattleUnit* BellowsFoe() {
    return Playthrough::SideFoe(kBellowsFormation, kBellowsKey);
}

// The unit view behind a host view object, or null.
BattleUnitView* BellowsViewOf(eng::Object* shown) {
    auto* object = dynamic_cast<eng::GameObject*>(shown);
    return object == nullptr ? nullptr : object->GetComponent<BattleUnitView>();
}

// The party unit of the character number in the bellows' battle, or null.
BattleUnit* BellowsMember(std::int32_t number) {
    if (BellowsFoe() == nullptr)
        return nullptr;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
        if (character != nullptr && character->GetCharacterId() == number)
            return unit;
    }
    return nullptr;
}

BattleUnitView* BellowsMemberView(const BattleUnit* unit) {
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    BattleUnitView* view = character == nullptr
                               ? nullptr
                               : BellowsViewOf(BattleManager::Instance().GetScriptBridge().GetPartyMemberView(
                                     character->GetId()));
    return view != nullptr && view->body ? view : nullptr;
}

BattleUnitView* BellowsFoeView() {
    const BattleUnit* foe = BellowsFoe();
    return foe == nullptr
               ? nullptr
               : BellowsViewOf(BattleManager::Instance().GetScriptBridge().GetEnemyView(foe->GetSlotIndex()));
}

// The render queue of the member's body sprite (-1 when it shows none).
int BellowsQueueOf(std::int32_t number) {
    const BattleUnitView* view = BellowsMemberView(BellowsMember(number));
    return view == nullptr || view->body->GetMaterial() == nullptr ? -1
                                                                   : view->body->GetMaterial()->renderQueue;
}

std::string BellowsName(const BattleUnit* unit) {
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    return character == nullptr ? std::string() : character->GetName();
}

// Whether every party member's body sprite shows the orientation.
bool BellowsPartyFacing(std::int32_t mode) {
    const std::vector<BattleUnit*> party = BattleManager::Instance().GetPartyUnits();
    for (const BattleUnit* unit : party) {
        const BattleUnitView* view = BellowsMemberView(unit);
        if (view == nullptr || view->body->displayMode != mode)
            return false;
    }
    return !party.empty();
}

// The party unit on the slot in the bellows' battle, or null.
BattleUnit* BellowsOnSlot(std::int32_t slot) {
    if (BellowsFoe() == nullptr)
        return nullptr;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetSlotIndex() == slot)
            return unit;
    return nullptr;
}

float BellowsGaugeOf(const BattleUnit& unit) {
    const auto* time = dynamic_cast<const BattleTimeSystem*>(BattleManager::Instance().GetBattleSystem());
    return time == nullptr ? -1.0f : time->GetGauge(unit);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::BellowsStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the bellows and their battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"bellows", "the old bellows",
                         "the walk to the old forge bellows, facing the Bellows Keeper at (9, 2)", 1800},
                        &Playthrough::BellowsReached});
        made.push_back({{"bellows-met", "the Bellows Keeper",
                         "the bellows' event to start the Bellows Keeper's battle (formation 940)", 1800},
                        &Playthrough::BellowsMet});
        made.push_back({{"spun-about", "spun about",
                         "the battle event's gust to turn every member's figure about", 1800},
                        &Playthrough::BellowsGlowed});
        made.push_back({{"smoke-drawn", "drawn through the smoke",
                         "the battle event to draw Brann behind Ada, then Ada behind Brann", 1800},
                        &Playthrough::BellowsDrawn});
        made.push_back({{"smoke-settled", "the smoke settled",
                         "the battle event to settle the smoke with Ada drawn in front of the rest", 1800},
                        &Playthrough::BellowsSettled});
        made.push_back({{"draught", "the draught",
                         "the battle event to empty the keeper's gauge while Brann's is kept", 1800},
                        &Playthrough::BellowsDraught});
        made.push_back({{"at-the-bellows", "Brann at the bellows",
                         "the battle event to bring Brann's figure forward to work the bellows", 1800},
                        &Playthrough::BellowsWorked});
        made.push_back(
            {{"flaring", "the flames flaring",
              "the battle event to set the keeper's flames flaring and guttering on their timer", 1800},
             &Playthrough::BellowsFlaring});
        made.push_back({{"sooted", "stone and thaw",
                         "the battle event to turn a member to stone and the forge's heat to cure it", 1800},
                        &Playthrough::BellowsThawed});
        made.push_back({{"wheeze", "the wheeze",
                         "the battle event to mark every member with the wheeze (condition 670)", 1800},
                        &Playthrough::BellowsWheezed});
        made.push_back({{"sunk", "sunk into the coals",
                         "the battle event to sink the keeper into the coals and hide it", 1800},
                        &Playthrough::BellowsSunk});
        made.push_back(
            {{"risen", "risen again",
              "the battle event to raise the keeper out of the coals with the HP it had as it sank", 1800},
             &Playthrough::BellowsRisen});
        made.push_back(
            {{"turned-back", "turned back",
              "the battle event to lift the haze and turn the party back to face the keeper", 1800},
             &Playthrough::BellowsCooled});
        made.push_back({{"warmed", "the forge's warmth",
                         "the battle event to bring the party back to the HP and MP it came with", 1800},
                        &Playthrough::BellowsWarmed});
        made.push_back({{"ash-creeping", "the creeping ash",
                         "the battle event to set the creeping stone (condition 404) on Cela", 1800},
                        &Playthrough::BellowsCreeping});
        made.push_back({{"ash-blown", "the ash blown off",
                         "the battle event to end the creeping stone's hold on Cela", 1800},
                        &Playthrough::BellowsAshBlown});
        made.push_back({{"old-rhythm", "the heavy beat",
                         "the battle event to take away the hurry a held key gives the battle's blows", 1800},
                        &Playthrough::BellowsSteadied});
        made.push_back({{"bellows-racing", "the bellows racing",
                         "the battle event to let a held key hurry the battle's blows again", 1800},
                        &Playthrough::BellowsRacing});
        made.push_back(
            {{"bellows-won", "the bellows still", kSideFightWonWaitsFor, 5400}, &Playthrough::BellowsWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::BellowsReached() {
    return SpotReached(kBellowsTownMap, kBellowsStandX, kBellowsStandY, kBellowsFacingUp);
}

std::optional<std::string> Playthrough::BellowsMet() {
    const BattleUnit* keeper = BellowsFoe();
    if (keeper == nullptr || !Seen(kBellowsEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *keeper->GetParameters();
    return fmt::format("in the battle with formation {} from the bellows' event: {} at {}/{} HP; {}",
                       kBellowsFormation, FixedText::OfKey(kBellowsKey), status.GetCurrentHp(),
                       status.GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::BellowsGlowed() {
    if (BellowsFoe() == nullptr || ShownText(kBellowsGlowKey).empty() || !BellowsPartyFacing(1))
        return std::nullopt;
    return fmt::format("\"{}\": every member's figure turned about (orientation 1)",
                       ShownText(kBellowsGlowKey));
}

std::optional<std::string> Playthrough::BellowsDrawn() {
    // The smoke's order (Brann's queue below Ada's) is seen while its line shows, the swirl's after it.
    if (!ShownText(kBellowsSmokeKey).empty() && ShownText(kBellowsSwirlKey).empty() &&
        BellowsQueueOf(kBellowsSecondNumber) == kBellowsBaseQueue + 1 &&
        BellowsQueueOf(kBellowsFirstNumber) == kBellowsBaseQueue + 2)
        bellowsSmokeSeen_ = true;
    if (!bellowsSmokeSeen_ || ShownText(kBellowsSwirlKey).empty() ||
        BellowsQueueOf(kBellowsFirstNumber) != kBellowsBaseQueue + 2 ||
        BellowsQueueOf(kBellowsSecondNumber) != kBellowsBaseQueue + 3)
        return std::nullopt;
    return fmt::format(
        "the smoke drew {} (queue {}) behind {} (queue {}), then the swirl {} (queue {}) behind "
        "{} (queue {})",
        BellowsName(BellowsMember(kBellowsSecondNumber)), kBellowsBaseQueue + 1,
        BellowsName(BellowsMember(kBellowsFirstNumber)), kBellowsBaseQueue + 2,
        BellowsName(BellowsMember(kBellowsFirstNumber)), BellowsQueueOf(kBellowsFirstNumber),
        BellowsName(BellowsMember(kBellowsSecondNumber)), BellowsQueueOf(kBellowsSecondNumber));
}

std::optional<std::string> Playthrough::BellowsSettled() {
    const int first = BellowsQueueOf(kBellowsFirstNumber);
    const int second = BellowsQueueOf(kBellowsSecondNumber);
    if (ShownText(kBellowsSettleKey).empty() || first != kBellowsBaseQueue + 1 || second != kBellowsBaseQueue)
        return std::nullopt;
    return fmt::format("\"{}\": {} at queue {}, in front of {} at queue {}", ShownText(kBellowsSettleKey),
                       BellowsName(BellowsMember(kBellowsFirstNumber)), first,
                       BellowsName(BellowsMember(kBellowsSecondNumber)), second);
}

std::optional<std::string> Playthrough::BellowsDraught() {
    const BattleUnit* keeper = BellowsFoe();
    const BattleUnit* second = BellowsMember(kBellowsSecondNumber);
    if (keeper == nullptr || second == nullptr || ShownText(kBellowsDraughtKey).empty())
        return std::nullopt;
    return fmt::format("\"{}\": the keeper's gauge at {:.0f} while {}'s is at {:.0f}",
                       ShownText(kBellowsDraughtKey), BellowsGaugeOf(*keeper), BellowsName(second),
                       BellowsGaugeOf(*second));
}

std::optional<std::string> Playthrough::BellowsWorked() {
    const BattleUnitView* view = BellowsMemberView(BellowsMember(kBellowsSecondNumber));
    if (view == nullptr || ShownText(kBellowsStepKey).empty() ||
        view->body->gameObject()->transform()->localPosition().z != kBellowsStepDepth)
        return std::nullopt;
    return fmt::format("{}'s figure stands forward at depth {} at the bellows: \"{}\"",
                       BellowsName(BellowsMember(kBellowsSecondNumber)), kBellowsStepDepth,
                       ShownText(kBellowsStepKey));
}

std::optional<std::string> Playthrough::BellowsFlaring() {
    if (BellowsFoe() == nullptr || ShownText(kBellowsFlareKey).empty() ||
        !TimerManager::Instance().HasTimer(kBellowsToggleTimer))
        return std::nullopt;
    return fmt::format("\"{}\": the keeper's animation toggles on its timer ({})",
                       ShownText(kBellowsFlareKey), kBellowsToggleTimer);
}

std::optional<std::string> Playthrough::BellowsThawed() {
    const BattleUnit* stoned = nullptr;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetSlotIndex() == kBellowsStoneSlot)
            stoned = unit;
    if (BellowsFoe() == nullptr || stoned == nullptr)
        return std::nullopt;
    if (!ShownText(kBellowsStoneKey).empty() && ShownText(kBellowsThawKey).empty() &&
        BattleUtility::UnitHasConditionMatching(stoned, kBellowsStoneCondition))
        bellowsStoneSeen_ = true;
    if (!bellowsStoneSeen_ || ShownText(kBellowsThawKey).empty() ||
        BattleUtility::UnitHasConditionMatching(stoned, kBellowsStoneCondition))
        return std::nullopt;
    return fmt::format("the soot turned {} to stone (condition {}) and \"{}\"", BellowsName(stoned),
                       kBellowsStoneCondition, ShownText(kBellowsThawKey));
}

std::optional<std::string> Playthrough::BellowsWheezed() {
    if (BellowsFoe() == nullptr || ShownText(kBellowsWheezeKey).empty())
        return std::nullopt;
    std::vector<std::string> marked;
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && BattleUtility::UnitHasConditionMatching(unit, kBellowsWheezeCondition))
            marked.push_back(BellowsName(unit));
    if (marked.size() != BattleManager::Instance().GetPartyUnits().size())
        return std::nullopt;
    return fmt::format("\"{}\": {} hold the wheeze (condition {})", ShownText(kBellowsWheezeKey),
                       fmt::join(marked, ", "), kBellowsWheezeCondition);
}

std::optional<std::string> Playthrough::BellowsSunk() {
    const BattleUnit* keeper = BellowsFoe();
    const BattleUnitView* view = BellowsFoeView();
    if (keeper == nullptr || view == nullptr || ShownText(kBellowsSinkKey).empty() ||
        BellowsGaugeOf(*keeper) >= kBellowsStilledGauge)
        return std::nullopt;
    return fmt::format("\"{}\": the keeper's figure sunk to height {}, its gauge at {:.0f}, its {} HP kept",
                       ShownText(kBellowsSinkKey), view->gameObject()->transform()->localPosition().y,
                       BellowsGaugeOf(*keeper),
                       ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kBellowsKeptHpIndex));
}

std::optional<std::string> Playthrough::BellowsRisen() {
    // Risen above where it sank, and its HP back at what the battle event kept of it as it sank.
    const BattleUnit* keeper = BellowsFoe();
    const BattleUnitView* view = BellowsFoeView();
    const std::int32_t kept = ScriptVariables::Instance().Get(ScriptVariableKind::VInt, kBellowsKeptHpIndex);
    if (keeper == nullptr || view == nullptr || ShownText(kBellowsRiseKey).empty() ||
        ShownText(kBellowsRefillKey).empty() || keeper->GetParameters()->GetCurrentHp() != kept ||
        view->gameObject()->transform()->localPosition().y <= kBellowsSunkHeight)
        return std::nullopt;
    const BattleUnitStatus& status = *keeper->GetParameters();
    return fmt::format(
        "\"{}\": the keeper stands at height {}; \"{}\": {}/{} HP, the {} HP it had as it sank",
        ShownText(kBellowsRiseKey), view->gameObject()->transform()->localPosition().y,
        ShownText(kBellowsRefillKey), status.GetCurrentHp(), status.GetMaxHp(), kept);
}

std::optional<std::string> Playthrough::BellowsCooled() {
    if (BellowsFoe() == nullptr || ShownText(kBellowsHazeKey).empty() || ShownText(kBellowsCoolKey).empty() ||
        !BellowsPartyFacing(0))
        return std::nullopt;
    return fmt::format("\"{}\" then \"{}\": every member's figure faces the keeper again (orientation 0)",
                       ShownText(kBellowsHazeKey), ShownText(kBellowsCoolKey));
}

std::optional<std::string> Playthrough::BellowsWarmed() {
    if (BellowsFoe() == nullptr || ShownText(kBellowsWarmthKey).empty())
        return std::nullopt;
    return fmt::format("\"{}\": {}", ShownText(kBellowsWarmthKey), DescribeRest(Party()));
}

std::optional<std::string> Playthrough::BellowsCreeping() {
    // Seen while the creep's line shows: the next command ends the behaviour again.
    const BattleUnit* crept = BellowsOnSlot(kBellowsCreepSlot);
    if (crept == nullptr || ShownText(kBellowsCreepKey).empty() || !ShownText(kBellowsClearKey).empty() ||
        !BattleConditionManager::HasBehaviour(*crept, kBellowsCreepCondition))
        return std::nullopt;
    bellowsCreepSeen_ = true;
    return fmt::format("\"{}\": {} holds the creeping stone (condition {})", ShownText(kBellowsCreepKey),
                       BellowsName(crept), kBellowsCreepCondition);
}

std::optional<std::string> Playthrough::BellowsAshBlown() {
    const BattleUnit* crept = BellowsOnSlot(kBellowsCreepSlot);
    if (!bellowsCreepSeen_ || crept == nullptr || ShownText(kBellowsClearKey).empty() ||
        BattleConditionManager::HasBehaviour(*crept, kBellowsCreepCondition))
        return std::nullopt;
    return fmt::format("\"{}\": {} holds no creeping stone (condition {}) any more",
                       ShownText(kBellowsClearKey), BellowsName(crept), kBellowsCreepCondition);
}

std::optional<std::string> Playthrough::BellowsSteadied() {
    // Seen while the heavy beat's line shows (a battle starts with the hurry allowed, and the race after it
    // allows it again).
    if (BellowsFoe() == nullptr || ShownText(kBellowsSteadyKey).empty() ||
        !ShownText(kBellowsHurryKey).empty() || BattleManager::Instance().IsHoldSkipAllowed())
        return std::nullopt;
    bellowsSteadySeen_ = true;
    return fmt::format("\"{}\": a held key hurries the battle's blows no more", ShownText(kBellowsSteadyKey));
}

std::optional<std::string> Playthrough::BellowsRacing() {
    if (!bellowsSteadySeen_ || BellowsFoe() == nullptr || ShownText(kBellowsHurryKey).empty() ||
        !BattleManager::Instance().IsHoldSkipAllowed())
        return std::nullopt;
    return fmt::format("\"{}\": a held key may hurry the battle's blows again", ShownText(kBellowsHurryKey));
}

std::optional<std::string> Playthrough::BellowsWon() {
    return SideFightWon(kBellowsTownName, kBellowsQuietKey);
}

}  // namespace game
