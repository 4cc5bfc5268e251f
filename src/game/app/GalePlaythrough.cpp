// The Gale Drummer on Emberford's east side (a script with the line `stages gale-drummers`): the stages of a
// new game as far as the town, the walk to the drummer's spot, then its battle, whose beats lay one
// condition each on a member that wears off by itself, and its last roll on itself, each with its detector.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/ai/AiController.h"
#include "game/battle/ai/RandomCommandBehaviour.h"
#include "game/battle/ai/SidePatternBehaviour.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/ConditionBehaviour618.h"
#include "game/battle/units/ConditionBehaviour620.h"
#include "game/battle/units/ConditionBehaviour627.h"
#include "game/battle/units/ConditionBehaviour629.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The drummer's formation (the Gale Drummer alone), the event that starts it and its return's line.
constexpr std::int32_t kGaleFormation = 740;
constexpr const char* kDrummerKey = "enemy.gale.drummer";
constexpr const char* kGaleEventStarted = "Event 'emberford_gale' started";
constexpr const char* kGaleQuietKey = "field.gale.quiet";
constexpr const char* kGaleTownMap = "emberford";
// The beats' conditions: the marks, the chance answer, the block chance, the time limit, and the vanishing
// the drummer lays on itself last.
constexpr std::int32_t kBeatMark = 669;
constexpr std::int32_t kHollowMark = 670;
constexpr std::int32_t kRollMark = 656;
constexpr std::int32_t kCallingMark = 623;
constexpr std::int32_t kLullMark = 662;
constexpr std::int32_t kDoubt = 629;
constexpr std::int32_t kShield = 618;
constexpr std::int32_t kHourglass = 621;
constexpr std::int32_t kChangeling = 616;
constexpr std::int32_t kSwept = 659;
constexpr std::int32_t kThunder = 660;
constexpr std::int32_t kDraining = 627;
constexpr std::int32_t kVanishing = 628;
// The echo's trick (the member plays the condition's own command on itself once) and the scattering (the
// member's commands drawn at random while it holds).
constexpr std::int32_t kGaleEcho = 620;
constexpr std::int32_t kGaleScatter = 630;
// Emberford, and the tile east of the drummer's spot (at (19, 9)), facing it (left).
constexpr std::int32_t kGaleTownMapId = 1;
constexpr std::int32_t kGaleSpotX = 20;
constexpr std::int32_t kGaleSpotY = 9;
constexpr std::int32_t kGaleFacingLeft = 8;

// The Gale Drummer of the battle, or null outside it.
BattleUnit* Drummer() {
    return Playthrough::SideFoe(kGaleFormation, kDrummerKey);
}

// A unit as the battle's lines name it, with its HP.
std::string GaleUnit(const BattleUnit& unit) {
    const BattleUnitStatus& status = *unit.GetParameters();
    std::string name = BattleCommandFlow::DescribeUnit(&unit);
    if (!unit.IsPartyUnit())
        name = FixedText::OfKey(kDrummerKey);
    return fmt::format("{} at {}/{} HP", name, status.GetCurrentHp(), status.GetMaxHp());
}

// The unit's condition behaviour of the type, or null.
template <typename Behaviour>
const Behaviour* GaleBehaviour(const BattleUnit& unit) {
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (const auto* found = dynamic_cast<const Behaviour*>(behaviour.get()))
            return found;
    return nullptr;
}

// Whether the unit's body is shown (a unit without a view or body counts as shown).
bool BodyShown(const BattleUnit& unit) {
    const BattleUnitView* view = ConditionUnitParts::View(&unit);
    return view == nullptr || !view->body || view->body->gameObject()->activeSelf();
}

// What a member shows while it holds a beat's condition, and once it is worn off.
std::string MarkedShows(const BattleUnit& unit) {
    return fmt::format("{} marked (the mark keeps it from being knocked out at 0 HP)", GaleUnit(unit));
}

std::string HollowShows(const BattleUnit& unit) {
    return fmt::format("{} holds the empty echo", GaleUnit(unit));
}

std::string RolledShows(const BattleUnit& unit) {
    return fmt::format("{} holds the roll's mark", GaleUnit(unit));
}

std::string CalledShows(const BattleUnit& unit) {
    return fmt::format("{} answers every call", GaleUnit(unit));
}

std::string LulledShows(const BattleUnit& unit) {
    return fmt::format("{} lulled (kept from being knocked out at 0 HP)", GaleUnit(unit));
}

std::string DoubtfulShows(const BattleUnit& unit) {
    const ConditionBehaviour629* doubt = GaleBehaviour<ConditionBehaviour629>(unit);
    return fmt::format("{} answers a command by a {} in 100 chance", GaleUnit(unit),
                       doubt == nullptr ? 0 : doubt->GetChance());
}

std::string ShieldedShows(const BattleUnit& unit) {
    return fmt::format("{} blocks half the physical blows aimed at it ({}% a blow)", GaleUnit(unit),
                       ConditionBehaviour618::kChancePercent);
}

std::string ChangedShows(const BattleUnit& unit) {
    const ConditionBehaviour616* form = GaleBehaviour<ConditionBehaviour616>(unit);
    if (form == nullptr)
        return fmt::format("{} holds no transformation", GaleUnit(unit));
    const std::string key =
        form->GetTransformRecord() == nullptr ? "" : form->GetTransformRecord()->GetString0();
    const bool pattern = dynamic_cast<const SidePatternBehaviour*>(form->GetAiBehaviour().get()) != nullptr;
    return fmt::format("{} takes the form of monster {} ({}), choosing through the form's pattern: {}",
                       GaleUnit(unit), form->GetTransformId(), FixedText::OfKey(key), pattern ? "yes" : "no");
}

std::string ChangedBack(const BattleUnit& unit) {
    return fmt::format("{} is itself again", BattleCommandFlow::DescribeUnit(&unit));
}

std::string StruckShows(const BattleUnit& unit) {
    return fmt::format("{} held by the thunder: busy {}", GaleUnit(unit), unit.IsBusy() ? "yes" : "no");
}

std::string StruckBack(const BattleUnit& unit) {
    return fmt::format("busy {}", unit.IsBusy() ? "yes" : "no");
}

// Whether the unit's controller chooses its commands at random.
bool ChoosesAtRandom(const BattleUnit& unit) {
    const auto* controller = dynamic_cast<const AiController*>(unit.GetController());
    return controller != nullptr &&
           dynamic_cast<const RandomCommandBehaviour*>(controller->GetBehaviour()) != nullptr;
}

std::string EchoedShows(const BattleUnit& unit) {
    const ConditionBehaviour620* echo = GaleBehaviour<ConditionBehaviour620>(unit);
    return fmt::format("{} given command {} to play on itself", GaleUnit(unit),
                       echo == nullptr ? 0 : echo->GetCommandValue());
}

std::string ScatteredShows(const BattleUnit& unit) {
    return fmt::format("{} choosing its commands at random: {}", GaleUnit(unit),
                       ChoosesAtRandom(unit) ? "yes" : "no");
}

std::string ScatteredBack(const BattleUnit& unit) {
    return fmt::format("choosing at random {}", ChoosesAtRandom(unit) ? "still" : "no more");
}

struct GaleBeat {
    std::int32_t conditionId;
    std::string (*held)(const BattleUnit&);
    std::string (*after)(const BattleUnit&);
};

// The beats whose conditions land on a member and wear off by themselves.
constexpr std::array<GaleBeat, 11> kGaleBeats{{
    {kBeatMark, &MarkedShows, nullptr},
    {kHollowMark, &HollowShows, nullptr},
    {kRollMark, &RolledShows, nullptr},
    {kCallingMark, &CalledShows, nullptr},
    {kLullMark, &LulledShows, nullptr},
    {kDoubt, &DoubtfulShows, nullptr},
    {kChangeling, &ChangedShows, &ChangedBack},
    {kThunder, &StruckShows, &StruckBack},
    {kShield, &ShieldedShows, nullptr},
    {kGaleEcho, &EchoedShows, nullptr},
    {kGaleScatter, &ScatteredShows, &ScatteredBack},
}};

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::GaleStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the drummer and its battle.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"gale-spot", "the drummer's spot",
                         "the walk to the tile east of the Gale Drummer's spot at (19, 9), facing it", 1800},
                        &Playthrough::GaleSpotReached});
        made.push_back({{"gale", "the Gale Drummer",
                         "the spot's event to start the Gale Drummer's battle (formation 740)", 1800},
                        &Playthrough::GaleMet});
        made.push_back({{"beat-marked", "the marking beat",
                         "the Marking Beat's mark (condition 669) on a member, and worn off", 3600},
                        &Playthrough::GaleMarked});
        made.push_back({{"beat-hollow", "the hollow beat",
                         "the Hollow Beat's empty echo (condition 670) on a member, and worn off", 3600},
                        &Playthrough::GaleHollow});
        made.push_back({{"beat-rolled", "the drum roll",
                         "the Drum Roll's mark (condition 656) on a member, and worn off", 3600},
                        &Playthrough::GaleRolled});
        made.push_back({{"beat-called", "the calling beat",
                         "the Calling Beat's call (condition 623) on a member, and worn off", 3600},
                        &Playthrough::GaleCalled});
        made.push_back({{"beat-lulled", "the lulling beat",
                         "the Lulling Beat's lull (condition 662) on a member, and worn off", 3600},
                        &Playthrough::GaleLulled});
        made.push_back({{"beat-doubtful", "the doubting beat",
                         "the Doubting Beat's chance answer (condition 629) on a member, and worn off", 3600},
                        &Playthrough::GaleDoubtful});
        made.push_back(
            {{"beat-changed", "the changeling beat",
              "the Changeling Beat's transformation (condition 616) on a member, and worn off", 3600},
             &Playthrough::GaleChanged});
        made.push_back(
            {{"drummer-swept", "the whirlwind roll",
              "the Whirlwind Roll sweeping the drummer out of play (condition 659), and back", 3600},
             &Playthrough::GaleSwept});
        made.push_back({{"beat-struck", "the thunder beat",
                         "the Thunder Beat's hold (condition 660) on a member, and worn off", 3600},
                        &Playthrough::GaleStruck});
        made.push_back({{"beat-timed", "the hourglass beat",
                         "the Hourglass Beat's time limit (condition 621) on a member, run out", 3600},
                        &Playthrough::GaleTimed});
        made.push_back({{"beat-shielded", "the shield roll",
                         "the Shield Roll's block chance (condition 618) on a member, and worn off", 3600},
                        &Playthrough::GaleShielded});
        made.push_back(
            {{"drummer-drained", "the draining roll",
              "the Draining Roll on the drummer (condition 627: its HP drained at an interval), and "
              "worn off",
              3600},
             &Playthrough::GaleDrained});
        made.push_back(
            {{"beat-echoed", "the echoing beat",
              "the Echoing Beat's trick (condition 620) on a member, played on itself, and worn off", 3600},
             &Playthrough::GaleEchoed});
        made.push_back(
            {{"beat-scattered", "the scattering beat",
              "the Scattering Beat's random choosing (condition 630) on a member, and worn off", 3600},
             &Playthrough::GaleScattered});
        made.push_back({{"drummer-vanished", "the vanishing roll",
                         "the Vanishing Roll on the drummer (condition 628: HP 0, its body hidden)", 3600},
                        &Playthrough::GaleVanished});
        made.push_back(
            {{"gale-won", "the drumming faded", kSideFightWonWaitsFor, 5400}, &Playthrough::GaleWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::GaleSpotReached() {
    return SpotReached(kGaleTownMapId, kGaleSpotX, kGaleSpotY, kGaleFacingLeft);
}

std::optional<std::string> Playthrough::GaleMet() {
    const BattleUnit* drummer = Drummer();
    if (drummer == nullptr || !Seen(kGaleEventStarted))
        return std::nullopt;
    galeFrame_ = stageFrame_;
    return fmt::format("in the battle with formation {} from the spot's event ({} foe): {}; {}",
                       kGaleFormation, BattleManager::Instance().GetEnemyUnits().size(), GaleUnit(*drummer),
                       DescribeParty(Party()));
}

void Playthrough::GaleTrack() {
    const BattleUnit* drummer = Drummer();
    if (drummer == nullptr)
        return;
    // A condition lifted by the battle's end (the drummer fallen or vanished) has not worn off.
    const bool standing = drummer->GetParameters()->GetCurrentHp() > 0 &&
                          !BattleConditionManager::HasBehaviour(*drummer, kVanishing);
    for (const GaleBeat& beat : kGaleBeats) {
        auto found = galeHeld_.find(beat.conditionId);
        if (found == galeHeld_.end()) {
            if (const BattleUnit* holder = Playthrough::SideMemberHolding(kGaleFormation, beat.conditionId))
                galeHeld_[beat.conditionId] = {BattleCommandFlow::DescribeUnit(holder), beat.held(*holder)};
            continue;
        }
        if (found->second.size() != 2 || !standing ||
            Playthrough::SideMemberHolding(kGaleFormation, beat.conditionId) != nullptr)
            continue;
        std::string then;
        for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
            if (unit != nullptr && beat.after != nullptr &&
                BattleCommandFlow::DescribeUnit(unit) == found->second[0])
                then = beat.after(*unit);
        found->second.push_back(then);
    }
}

std::optional<std::string> Playthrough::GaleWoreOff(std::int32_t conditionId) {
    GaleTrack();
    const auto found = galeHeld_.find(conditionId);
    if (found == galeHeld_.end() || found->second.size() != 3)
        return std::nullopt;
    const std::vector<std::string>& seen = found->second;
    return fmt::format("condition {} on {}: {}; worn off again{}", conditionId, seen[0], seen[1],
                       seen[2].empty() ? "" : ": " + seen[2]);
}

std::optional<std::string> Playthrough::GaleMarked() {
    return GaleWoreOff(kBeatMark);
}

std::optional<std::string> Playthrough::GaleHollow() {
    return GaleWoreOff(kHollowMark);
}

std::optional<std::string> Playthrough::GaleRolled() {
    return GaleWoreOff(kRollMark);
}

std::optional<std::string> Playthrough::GaleCalled() {
    return GaleWoreOff(kCallingMark);
}

std::optional<std::string> Playthrough::GaleLulled() {
    return GaleWoreOff(kLullMark);
}

std::optional<std::string> Playthrough::GaleDoubtful() {
    return GaleWoreOff(kDoubt);
}

std::optional<std::string> Playthrough::GaleShielded() {
    return GaleWoreOff(kShield);
}

std::optional<std::string> Playthrough::GaleEchoed() {
    // Its holder plays the condition's command (Kiln Warmth, 620) on itself once while it holds.
    std::optional<std::string> worn = GaleWoreOff(kGaleEcho);
    const auto found = galeHeld_.find(kGaleEcho);
    if (!worn ||
        !Seen(fmt::format("Battle: {} orders command {} on 1 target", found->second[0], kGaleEcho)) ||
        !Seen(fmt::format("Battle: {} plays command {} ", found->second[0], kGaleEcho)))
        return std::nullopt;
    return fmt::format("{}; it played command {} on itself while it held", *worn, kGaleEcho);
}

std::optional<std::string> Playthrough::GaleScattered() {
    return GaleWoreOff(kGaleScatter);
}

std::optional<std::string> Playthrough::GaleChanged() {
    return GaleWoreOff(kChangeling);
}

std::optional<std::string> Playthrough::GaleSwept() {
    GaleTrack();
    // The drummer on itself: out of play (its defeat reported, busy, its body hidden) while it holds, in play
    // again once it wears off.
    const BattleUnit* drummer = Drummer();
    if (drummer == nullptr)
        return std::nullopt;
    const bool holds = BattleConditionManager::HasBehaviour(*drummer, kSwept);
    auto found = galeHeld_.find(kSwept);
    if (found == galeHeld_.end()) {
        if (holds)
            galeHeld_[kSwept] = {fmt::format("{} swept out of play: busy {}, its body {}", GaleUnit(*drummer),
                                             drummer->IsBusy() ? "yes" : "no",
                                             BodyShown(*drummer) ? "shown" : "hidden")};
        return std::nullopt;
    }
    if (holds || drummer->GetParameters()->GetCurrentHp() <= 0)
        return std::nullopt;
    return fmt::format("condition {} on the drummer: {}; worn off again: its body {} again, busy {}", kSwept,
                       found->second[0], BodyShown(*drummer) ? "shown" : "hidden",
                       drummer->IsBusy() ? "yes" : "no");
}

std::optional<std::string> Playthrough::GaleDrained() {
    GaleTrack();
    // The drummer on itself: busy while it holds, its HP drained at each interval (it is linked to no unit,
    // so nothing gains what it loses), and worn off with the drummer still standing.
    const BattleUnit* drummer = Drummer();
    if (drummer == nullptr)
        return std::nullopt;
    const std::int32_t hp = drummer->GetParameters()->GetCurrentHp();
    auto found = galeHeld_.find(kDraining);
    if (found == galeHeld_.end()) {
        if (const ConditionBehaviour627* drain = GaleBehaviour<ConditionBehaviour627>(*drummer))
            galeHeld_[kDraining] = {std::to_string(hp), fmt::format("{:.2f}", drain->GetInterval()),
                                    drummer->IsBusy() ? "yes" : "no"};
        return std::nullopt;
    }
    if (BattleConditionManager::HasBehaviour(*drummer, kDraining) || hp <= 0 ||
        BattleConditionManager::HasBehaviour(*drummer, kVanishing))
        return std::nullopt;
    const std::vector<std::string>& seen = found->second;
    if (hp >= std::stoi(seen[0]) || !Seen("over Gale Drummer"))
        return std::nullopt;
    return fmt::format(
        "condition {} on the drummer: busy {}, its HP drained every {} s, {} -> {}/{} HP; worn off again, "
        "busy {}",
        kDraining, seen[2], seen[1], seen[0], hp, drummer->GetParameters()->GetMaxHp(),
        drummer->IsBusy() ? "yes" : "no");
}

std::optional<std::string> Playthrough::GaleStruck() {
    return GaleWoreOff(kThunder);
}

std::optional<std::string> Playthrough::GaleTimed() {
    GaleTrack();
    // The time limit counts the member's own stored time down; a new game's members have none stored, so it
    // runs out at its first counting frame: its start and its end are its lines.
    for (const BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr || unit->GetParameters() == nullptr || Drummer() == nullptr)
            continue;
        const std::string name = BattleCommandFlow::DescribeUnit(unit);
        // Both lines since the battle began (the limit may run out before the stage before is reached).
        bool started = false;
        bool ranOut = false;
        for (const auto& [frame, line] : lines_) {
            if (frame < galeFrame_)
                continue;
            started = started ||
                      line.find(fmt::format("Battle: {} has a time limit of ", name)) != std::string::npos;
            ranOut = ranOut || (started && line.find(fmt::format("Battle: {}'s time limit has run out",
                                                                 name)) != std::string::npos);
        }
        if (!ranOut || BattleConditionManager::HasBehaviour(*unit, kHourglass))
            continue;
        return fmt::format("condition {} on {}: its time limit counted down and ran out", kHourglass,
                           GaleUnit(*unit));
    }
    return std::nullopt;
}

std::optional<std::string> Playthrough::GaleVanished() {
    const BattleUnit* drummer = Drummer();
    if (drummer == nullptr || !BattleConditionManager::HasBehaviour(*drummer, kVanishing) ||
        drummer->GetParameters()->GetCurrentHp() != 0 || BodyShown(*drummer))
        return std::nullopt;
    return fmt::format("condition {} on the drummer: {}, MP {}, its body hidden, out of the fight",
                       kVanishing, GaleUnit(*drummer), drummer->GetParameters()->GetCurrentMp());
}

std::optional<std::string> Playthrough::GaleWon() {
    return SideFightWon(kGaleTownMap, kGaleQuietKey);
}

}  // namespace game
