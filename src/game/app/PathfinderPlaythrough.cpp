// The pathfinder's plays. Tap walking through Emberford (a script with the line `stages pathfinder`): a new
// game on a touch device as far as its opening scene, the options page's tap-to-move row turned on, and then
// the town crossed by fingers: a tap on a free tile walks the route the field plans there, a tap on the
// notice board walks up to it and reads it, a tap while a route is walked ends the walk where the player
// stands, and a key pressed while a tapped route is walked takes over from it. The sighting post on Mistwood
// Road (`stages pathfinder-sight`): the post's event sets the view's three timed steps going from the event
// side while its line shows, and its second line comes once they have run out.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/math/Vector.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/TapMoveHandler.h"
#include "game/field/view/ViewMotionTasks.h"

namespace game {

namespace {

constexpr std::int32_t kTownMap = 1;
// The free tile the first tap walks to, two west and three north of the town's start at (12, 14).
constexpr std::int32_t kWalkX = 10;
constexpr std::int32_t kWalkY = 11;
// The notice board (map object 28) and the event its talk starts.
constexpr const char* kNoticeStarted = "Event 'emberford_notice' started";
constexpr const char* kNoticeEnded = "Event 'emberford_notice' ended";
// The far tile of the walk a second tap ends.
constexpr std::int32_t kFarX = 20;
constexpr std::int32_t kFarY = 10;

// Where the notice board's reader stood and how many routes the tap handler had planned by then: the
// stopped walk starts from there.
struct PathfinderReadSpot {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t plans = 0;
};
PathfinderReadSpot pathfinderRead;
// Where the walk the second tap ended left the player: the walk a key takes over starts from there.
PathfinderReadSpot pathfinderStop;

// The sighting post (map object 154 on Mistwood Road at (19, 1)), its event and its two lines.
constexpr std::int32_t kSightRoadMap = 2;
constexpr const char* kSightStarted = "Event 'mistwood_pathfinder' started";
constexpr const char* kSightEnded = "Event 'mistwood_pathfinder' ended";
constexpr const char* kSightKey = "field.pathfinder.sight";
constexpr const char* kMarksKey = "field.pathfinder.marks";
// The post's event queues three view steps: the climb, the turn and the third view value.
constexpr std::size_t kSightSteps = 3;

FieldMapController* TownMap() {
    return FieldCapture::Instance().GetMapController();
}

TapMoveHandler* TapHandler() {
    FieldMapController* map = TownMap();
    return map == nullptr
               ? nullptr
               : dynamic_cast<TapMoveHandler*>(map->GetControlHandler(FieldMapController::kTapMoveSlot));
}

// The player standing (no step under way, none queued) on the current map.
const FieldActor* StandingPlayer() {
    FieldMapController* map = TownMap();
    const FieldActor* player = map != nullptr ? map->GetPlayer() : nullptr;
    if (player == nullptr || player->IsMoving() || player->HasQueuedPath())
        return nullptr;
    return player;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::PathfinderStages() {
    // The road's new game as far as its opening scene, then the town walked by taps.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"tap-walking", "tap walking",
                         "the options page's tap-to-move row turned on and the menu closed", 1800},
                        &Playthrough::TapWalkingOn});
        made.push_back({{"tap-walked", "a tile tapped",
                         "the player walked by a tap to the free tile (10, 11) and standing there", 1200},
                        &Playthrough::TileTapped});
        made.push_back({{"tap-read", "the notice board tapped",
                         "a tap on the notice board to walk the player up to it and start its talk", 1200},
                        &Playthrough::NoticeTapped});
        made.push_back(
            {{"tap-stopped", "a walk stopped",
              "a tap while the player walks a tapped route to end the walk short of (20, 10)", 1800},
             &Playthrough::TapWalkStopped});
        made.push_back(
            {{"tap-overridden", "a key over a tapped walk",
              "a key pressed while a tapped route east is walked to drop the route and walk west", 1200},
             &Playthrough::TapWalkOverridden});
        return made;
    }();
    return stages;
}

const std::vector<Playthrough::RoadStage>& Playthrough::PathfinderSightStages() {
    // A new game out onto Mistwood Road, then the sighting post's view steps.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back({{"sighted", "the sighting post",
                         "the post's event to run the view's three steps while its line shows", 1800},
                        &Playthrough::PostSighted});
        made.push_back({{"sight-settled", "the view settled",
                         "the view's steps run out, the post's second line shown and its event ended", 1200},
                        &Playthrough::SightSettled});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TapWalkingOn() {
    const TapMoveHandler* tap = TapHandler();
    if (!FieldMapController::IsTapToMove() || tap == nullptr || !tap->IsActive() || !MenuClosed() ||
        StandingPlayer() == nullptr)
        return std::nullopt;
    return fmt::format("tap walking on, the tap handler active; {}", Describe(Spot()));
}

std::optional<std::string> Playthrough::TileTapped() {
    const TapMoveHandler* tap = TapHandler();
    const std::optional<FieldSpot> spot = Spot();
    if (tap == nullptr || StandingPlayer() == nullptr || !spot || spot->map != kTownMap ||
        spot->x != kWalkX || spot->y != kWalkY || tap->HasArrivalAction())
        return std::nullopt;
    return fmt::format("walked by a tap without a key: {} ({} routes planned)", Describe(spot),
                       tap->GetPlanCount());
}

std::optional<std::string> Playthrough::NoticeTapped() {
    const TapMoveHandler* tap = TapHandler();
    const std::optional<FieldSpot> spot = Spot();
    if (tap == nullptr || !spot || !Seen(kNoticeStarted))
        return std::nullopt;
    pathfinderRead = {spot->x, spot->y, tap->GetPlanCount()};
    return fmt::format("walked up to the notice board by a tap and read it: {}", Describe(spot));
}

std::optional<std::string> Playthrough::TapWalkStopped() {
    const TapMoveHandler* tap = TapHandler();
    const std::optional<FieldSpot> spot = Spot();
    if (tap == nullptr || !Seen(kNoticeEnded) || StandingPlayer() == nullptr || !spot ||
        tap->HasArrivalAction())
        return std::nullopt;
    const bool moved = spot->x != pathfinderRead.x || spot->y != pathfinderRead.y;
    if (!moved || tap->GetPlanCount() <= pathfinderRead.plans || (spot->x == kFarX && spot->y == kFarY))
        return std::nullopt;
    pathfinderStop = {spot->x, spot->y, tap->GetPlanCount()};
    return fmt::format("the walk from ({}, {}) to ({}, {}) ended by the second tap at {}", pathfinderRead.x,
                       pathfinderRead.y, kFarX, kFarY, Describe(spot));
}

std::optional<std::string> Playthrough::TapWalkOverridden() {
    const TapMoveHandler* tap = TapHandler();
    const std::optional<FieldSpot> spot = Spot();
    if (tap == nullptr || StandingPlayer() == nullptr || !spot || tap->HasArrivalAction() ||
        !tap->GetRoute().empty() || tap->GetPlanCount() <= pathfinderStop.plans ||
        spot->y != pathfinderStop.y || spot->x >= pathfinderStop.x)
        return std::nullopt;
    return fmt::format(
        "the tapped route east from ({}, {}) dropped by the key, which walked the player west to {}",
        pathfinderStop.x, pathfinderStop.y, Describe(spot));
}

std::optional<std::string> Playthrough::PostSighted() {
    const FieldMapController* map = TownMap();
    const ViewMotionTasks* rig = map != nullptr ? map->GetPerspectiveRig() : nullptr;
    const std::optional<FieldSpot> spot = Spot();
    if (rig == nullptr || !spot || spot->map != kSightRoadMap || !Seen(kSightStarted) ||
        ShownText(kSightKey).empty() || rig->GetActiveCount() != kSightSteps)
        return std::nullopt;
    return fmt::format(
        "the view's {} steps run on the field's motion rig (climb direction {}, turn direction {}) "
        "while \"{}\" shows; {}",
        rig->GetActiveCount(), rig->GetClimbDirection(), rig->GetTurnDirection(), ShownText(kSightKey),
        Describe(spot));
}

std::optional<std::string> Playthrough::SightSettled() {
    const FieldMapController* map = TownMap();
    const ViewMotionTasks* rig = map != nullptr ? map->GetPerspectiveRig() : nullptr;
    if (rig == nullptr || rig->GetActiveCount() != 0 || ShownText(kMarksKey).empty() || !Seen(kSightEnded))
        return std::nullopt;
    return fmt::format(
        "the view stands again (no step running, climb direction {}, turn direction {}): \"{}\"",
        rig->GetClimbDirection(), rig->GetTurnDirection(), ShownText(kMarksKey));
}

}  // namespace game
