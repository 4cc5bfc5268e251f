// Tap walking through Emberford (a script with the line `stages pathfinder`): a new game on a touch device as
// far as its opening scene, the options page's tap-to-move row turned on, and then the town crossed by
// fingers alone: a tap on a free tile walks the route the field plans there, a tap on the notice board walks
// up to it and reads it, and a tap while a route is walked ends the walk where the player stands.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/math/Vector.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/TapMoveHandler.h"

namespace game {

namespace {

constexpr std::int32_t kTownMap = 1;
// The free tile the first tap walks to (round the frog's corner from the town's start at (12, 14)).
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

FieldMapController* TownMap() {
    return FieldCapture::Instance().GetMapController();
}

TapMoveHandler* TapHandler() {
    FieldMapController* map = TownMap();
    return map == nullptr
               ? nullptr
               : dynamic_cast<TapMoveHandler*>(map->GetControlHandler(FieldMapController::kTapMoveSlot));
}

// The player standing (no step under way, none queued) on the town's map.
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
    return fmt::format("the walk from ({}, {}) to ({}, {}) ended by the second tap at {}", pathfinderRead.x,
                       pathfinderRead.y, kFarX, kFarY, Describe(spot));
}

}  // namespace game
