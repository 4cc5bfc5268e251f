// The herald's pageant on Emberford's south lane (a script with the line `stages herald-pageant`): the stages
// of a new game as far as the town, the walk to the herald, then the pageant's battle, in which the herald
// calls his players onto the stage one by one and each enters in its own way, each of its stages
// with its detector.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The pageant's formation (the herald alone, his players called in by his slot script), his name key, the
// event that starts it and the return event's line.
constexpr std::int32_t kHeraldFormation = 1783;
constexpr const char* kHeraldKey = "enemy.herald.herald";
constexpr const char* kHeraldEventStarted = "Event 'emberford_herald' started";
constexpr const char* kHeraldBowsKey = "field.herald.bows";
// Emberford, and the tile right of the herald (at (8, 15)), facing left.
constexpr std::int32_t kHeraldTownMap = 1;
constexpr const char* kHeraldTownName = "emberford";
constexpr std::int32_t kHeraldStandX = 9;
constexpr std::int32_t kHeraldStandY = 15;
constexpr std::int32_t kHeraldFacingLeft = 8;
// The states of a foe's actor the pageant shows: the entrance (the step in), motion 7's fade in, motion 8's
// brightening and motion 11's state.
constexpr std::int32_t kHeraldEntranceState = 2;
constexpr std::int32_t kHeraldFadeInState = 3;
constexpr std::int32_t kHeraldBrightenState = 4;
// Motion 11's state, which a foe's actor holds once the motion is shown (nothing of the foe's ends it).
constexpr std::int32_t kHeraldMotion11State = 68;

// How far above where it stands the dropping entrance begins.
constexpr float kHeraldDropHeight = 105.0f;

// The players of the pageant by their name keys (each record's int 3 its entrance kind).
constexpr const char* kHeraldPageKey = "enemy.herald.lantern_page";
constexpr const char* kHeraldJesterKey = "enemy.herald.jester";
constexpr const char* kHeraldKiteRiderKey = "enemy.herald.kite_rider";
constexpr const char* kHeraldMaidenKey = "enemy.herald.mist_maiden";
constexpr const char* kHeraldMummerKey = "enemy.herald.shadow_mummer";
constexpr const char* kHeraldConjurerKey = "enemy.herald.ember_conjurer";
constexpr const char* kHeraldDoubleKey = "enemy.herald.masked_double";

// The foe's view and its actor, or none outside the pageant.
struct HeraldActor {
    BattleUnit* unit = nullptr;
    const EnemyUnitView* view = nullptr;
    EnemyAnimator* animator = nullptr;
};

// The player of `key` whose record carries entrance kind `entrance`, with its view and actor.
std::optional<HeraldActor> HeraldActorOf(const char* key, std::int32_t entrance) {
    BattleUnit* unit = Playthrough::SideFoe(kHeraldFormation, key);
    UnitMotionController* motion = ConditionUnitParts::Motion(unit);
    if (unit == nullptr || motion == nullptr)
        return std::nullopt;
    auto* animator = dynamic_cast<EnemyAnimator*>(motion->GetActorStateMachine());
    const auto* view = dynamic_cast<const EnemyUnitView*>(FindActorView(unit->GetView().get()));
    if (animator == nullptr || view == nullptr || animator->monster == nullptr ||
        animator->entranceKind != entrance)
        return std::nullopt;
    return HeraldActor{unit, view, animator};
}

std::string HeraldPoint(const eng::Vector3& point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

float HeraldFadeLevel(const EnemyUnitView& view) {
    return view.body != nullptr ? view.body->GetFloat(BattleSpriteRenderer::kFadeLevelProperty) : 0.0f;
}

// The facts of an actor the stages print: its unit, its states and where its view stands.
std::string DescribeHeraldActor(const HeraldActor& actor) {
    const BattleUnitStatus& status = *actor.unit->GetParameters();
    return fmt::format("{} at {}/{} HP, actor state {} (before it {}), standing at {}, fade level {:.2f}",
                       Playthrough::SideUnitName(*actor.unit), status.GetCurrentHp(), status.GetMaxHp(),
                       actor.animator->GetCurrentState(), actor.animator->GetPreviousState(),
                       HeraldPoint(actor.view->GetActorLocalPosition()), HeraldFadeLevel(*actor.view));
}

// A stepping entrance (kinds 2 to 4): the player called in, its entrance begun at `start` and ended where it
// stands (the target), with the start to the left of it (kinds 2 and 3) or above it (kind 4).
std::optional<std::string> HeraldSteppedIn(const char* key, std::int32_t kind) {
    const std::optional<HeraldActor> actor = HeraldActorOf(key, kind);
    if (!actor)
        return std::nullopt;
    const EnemyAnimator& animator = *actor->animator;
    const eng::Vector3 start = animator.startPosition;
    const eng::Vector3 target = animator.targetPosition;
    const bool fromTheLeft = start.x < target.x && start.y == target.y;
    const bool fromAbove = start.x == target.x && start.y == target.y + kHeraldDropHeight;
    if (animator.GetCurrentState() == kHeraldEntranceState || !(kind == 4 ? fromAbove : fromTheLeft) ||
        actor->view->GetActorLocalPosition() != target)
        return std::nullopt;
    return fmt::format("entrance kind {}: from {} to {}, {:.0f} {}; {}", kind, HeraldPoint(start),
                       HeraldPoint(target), kind == 4 ? start.y - target.y : target.x - start.x,
                       kind == 4 ? "down" : "to the right", DescribeHeraldActor(*actor));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::HeraldStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to the herald and the pageant.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"herald", "the herald", "the walk to the herald, facing him at (8, 15)", 1800},
                        &Playthrough::HeraldReached});
        made.push_back({{"herald-met", "the pageant",
                         "the herald's event to start the pageant's battle (formation 1783)", 1800},
                        &Playthrough::HeraldMet});
        made.push_back(
            {{"page-entered", "the Lantern Page's entrance",
              "the Lantern Page stepped in from half the stage's width to its left (entrance 2)", 1800},
             &Playthrough::HeraldPageEntered});
        made.push_back({{"jester-entered", "the Jester's entrance",
                         "the Jester run in from beyond the stage's left edge (entrance 3)", 1800},
                        &Playthrough::HeraldJesterEntered});
        made.push_back({{"kite-entered", "the Kite Rider's entrance",
                         "the Kite Rider dropped in from above (entrance 4)", 1800},
                        &Playthrough::HeraldKiteRiderEntered});
        made.push_back({{"maiden-entered", "the Mist Maiden's entrance",
                         "the Mist Maiden faded in (entrance 5, motion 7)", 1800},
                        &Playthrough::HeraldMaidenEntered});
        made.push_back({{"mummer-entered", "the Shadow Mummer's entrance",
                         "the Shadow Mummer brightening out of the dark (entrance 6, motion 8)", 1800},
                        &Playthrough::HeraldMummerBrightening});
        made.push_back({{"conjurer-entered", "the Ember Conjurer's entrance",
                         "the Ember Conjurer appeared where it stands (entrance 7)", 1800},
                        &Playthrough::HeraldConjurerAppeared});
        made.push_back({{"double-entered", "the Masked Double's entrance",
                         "the Masked Double holding motion 11's state (entrance 8)", 1800},
                        &Playthrough::HeraldDoubleEntered});
        made.push_back(
            {{"herald-won", "the pageant over", kSideFightWonWaitsFor, 20000}, &Playthrough::HeraldWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::HeraldReached() {
    return SpotReached(kHeraldTownMap, kHeraldStandX, kHeraldStandY, kHeraldFacingLeft);
}

std::optional<std::string> Playthrough::HeraldMet() {
    const BattleUnit* herald = SideFoe(kHeraldFormation, kHeraldKey);
    if (herald == nullptr || !Seen(kHeraldEventStarted))
        return std::nullopt;
    const BattleUnitStatus& status = *herald->GetParameters();
    return fmt::format("in the battle with formation {} from the herald's event: the herald at {}/{} HP; {}",
                       kHeraldFormation, status.GetCurrentHp(), status.GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::HeraldPageEntered() {
    return HeraldSteppedIn(kHeraldPageKey, 2);
}

std::optional<std::string> Playthrough::HeraldJesterEntered() {
    return HeraldSteppedIn(kHeraldJesterKey, 3);
}

std::optional<std::string> Playthrough::HeraldKiteRiderEntered() {
    return HeraldSteppedIn(kHeraldKiteRiderKey, 4);
}

std::optional<std::string> Playthrough::HeraldMaidenEntered() {
    // Entrance kind 5 is motion 7: the look cleared, then the fade in over a second, and the maiden idle.
    const std::optional<HeraldActor> actor = HeraldActorOf(kHeraldMaidenKey, 5);
    if (!actor || actor->animator->GetCurrentState() == kHeraldFadeInState ||
        actor->animator->effectTimer <= 1.0f || HeraldFadeLevel(*actor->view) < 1.0f)
        return std::nullopt;
    return fmt::format("entrance kind 5: faded in over {:.2f} s; {}", actor->animator->effectTimer,
                       DescribeHeraldActor(*actor));
}

std::optional<std::string> Playthrough::HeraldMummerBrightening() {
    // Entrance kind 6 is motion 8: the body dark, then brightening while it fades in.
    const std::optional<HeraldActor> actor = HeraldActorOf(kHeraldMummerKey, 6);
    if (!actor || actor->animator->GetCurrentState() != kHeraldBrightenState ||
        actor->animator->effectTimer <= 0.0f || actor->view->body == nullptr)
        return std::nullopt;
    const eng::Color colour = actor->view->body->GetColor(BattleSpriteRenderer::kBodyColorProperty);
    if (colour.r >= 1.0f)
        return std::nullopt;
    return fmt::format("entrance kind 6: brightening for {:.2f} s, its body at {:.2f} grey; {}",
                       actor->animator->effectTimer, colour.r, DescribeHeraldActor(*actor));
}

std::optional<std::string> Playthrough::HeraldConjurerAppeared() {
    // Entrance kind 7: the appearance waits on the conjurer's own effect (none), and it stands where it is.
    const std::optional<HeraldActor> actor = HeraldActorOf(kHeraldConjurerKey, 7);
    if (!actor || actor->animator->GetCurrentState() == kHeraldEntranceState ||
        actor->view->GetActorLocalPosition() != actor->animator->targetPosition)
        return std::nullopt;
    return fmt::format("entrance kind 7: standing where it appeared; {}", DescribeHeraldActor(*actor));
}

std::optional<std::string> Playthrough::HeraldDoubleEntered() {
    // Entrance kind 8 is motion 11: its state holds, for no hook of the foe's actor ends it.
    const std::optional<HeraldActor> actor = HeraldActorOf(kHeraldDoubleKey, 8);
    if (!actor || actor->animator->GetCurrentState() != kHeraldMotion11State)
        return std::nullopt;
    return fmt::format("entrance kind 8: motion 11's state; {}", DescribeHeraldActor(*actor));
}

std::optional<std::string> Playthrough::HeraldWon() {
    return SideFightWon(kHeraldTownName, kHeraldBowsKey);
}

}  // namespace game
