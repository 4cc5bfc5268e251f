// The ring walk beside the Lantern Shrine's lower hall (a script with the line `stages ring-walk`): the walk
// out to the shrine, then through the lower hall's west door into the ring walk, a cloister whose ends meet
// (its location's wrap mode is 1: the map loops from east to west). The party walks over its west edge and
// back, once round it over its east edge, and out to the lower hall again. Each stage line gives the player's
// tile and what the flat map view's layer renderer keeps of the loop: the window's centre column, the seams
// its wrap tracker has counted and the window offset its chunks draw at, which goes on past the seam rather
// than jumping back by a map's width.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Material.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/MapLayerRenderer.h"
#include "game/field/render/TileLayerMesh.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/MapViewLayer.h"
#include "game/system/input/WrapTracker.h"

namespace game {

namespace {

// The ring walk (location 5) and the lower hall (location 3), the tiles the play stands on and its facings.
constexpr std::int32_t kRingWalkMap = 5;
constexpr std::int32_t kRingWalkHall = 3;
constexpr std::int32_t kRingWalkDoorX = 3;
constexpr std::int32_t kRingWalkRow = 5;
constexpr std::int32_t kRingWalkWestX = 19;
constexpr std::int32_t kRingWalkHallX = 1;
constexpr std::int32_t kRingWalkHallY = 11;
constexpr std::int32_t kRingWalkUp = 1;
constexpr std::int32_t kRingWalkRight = 2;
constexpr std::int32_t kRingWalkLeft = 8;

// The flat map view's layer renderer, or null off the field.
const MapLayerRenderer* RingWalkRenderer() {
    const FieldMapController* field = FieldCapture::Instance().GetMapController();
    const MapViewLayer* view = field != nullptr ? field->GetFlatMapView() : nullptr;
    return view != nullptr ? view->GetLayerRenderer() : nullptr;
}

// Whether the player stands still (no step under way), so the window has followed the last step.
bool RingWalkPlayerStill() {
    const FieldMapController* field = FieldCapture::Instance().GetMapController();
    const FieldActor* player = field != nullptr ? field->GetPlayer() : nullptr;
    return player != nullptr && !player->IsMoving();
}

// The seams the renderer's wrap tracker has counted across the map's x (west negative), none without one.
std::optional<std::int32_t> RingWalkCrossings() {
    const MapLayerRenderer* renderer = RingWalkRenderer();
    const WrapTracker* wrap = renderer != nullptr ? renderer->GetLoopWrapper() : nullptr;
    if (wrap == nullptr)
        return std::nullopt;
    return static_cast<std::int32_t>(wrap->GetCrossings().x);
}

// "the layer renderer loops x (20 x 7 tiles, seams every 320 px): window centre column 3, seams crossed
// 0 across x and 0 across y, window offset x -104"; the window offset is the first chunk's.
std::string DescribeRingWalkRenderer() {
    const MapLayerRenderer* renderer = RingWalkRenderer();
    if (renderer == nullptr)
        return "no layer renderer";
    std::string offset = "no chunk";
    for (const eng::Ref<TileLayerMesh>& chunk : renderer->GetChunks())
        if (chunk != nullptr && chunk->GetMaterial() != nullptr) {
            offset =
                fmt::format("{}", chunk->GetMaterial()->GetFloat(MapLayerRenderer::kWindowOffsetXProperty));
            break;
        }
    const WrapTracker* wrap = renderer->GetLoopWrapper();
    if (wrap == nullptr)
        return fmt::format(
            "the layer renderer does not loop ({} x {} tiles): window centre column {}, window "
            "offset x {}",
            renderer->GetMapWidth(), renderer->GetMapHeight(), renderer->GetCenterColumn(), offset);
    return fmt::format(
        "the layer renderer loops{}{} ({} x {} tiles, seams every {} px): window centre column {}, "
        "seams crossed {} across x and {} across y, window offset x {}",
        renderer->LoopsX() ? " x" : "", renderer->LoopsY() ? " y" : "", renderer->GetMapWidth(),
        renderer->GetMapHeight(), wrap->GetSize().x, renderer->GetCenterColumn(), wrap->GetCrossings().x,
        wrap->GetCrossings().y, offset);
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::RingWalkStages() {
    // A new game out to the shrine as the shrine's side plays walk it, then the ring walk.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = ShrineWalkStages();
        made.push_back({{"ring-entered", "the ring walk",
                         "the party through the lower hall's west door into the ring walk at (3, 5)", 1800},
                        &Playthrough::RingWalkEntered});
        made.push_back({{"ring-west", "over the west edge",
                         "the player four tiles left, over the ring walk's west edge, at (19, 5)", 1800},
                        &Playthrough::RingWalkWest});
        made.push_back({{"ring-back", "back over the west edge",
                         "the player four tiles right, back over the west edge, at (3, 5)", 1800},
                        &Playthrough::RingWalkBack});
        made.push_back({{"ring-round", "once round the ring",
                         "the player twenty tiles right, over the east edge, at (3, 5) again", 1800},
                        &Playthrough::RingWalkRound});
        made.push_back({{"ring-left", "back in the lower hall",
                         "the party through the ring walk's door, back in the lower hall at (1, 11)", 1800},
                        &Playthrough::RingWalkLeft});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::RingWalkEntered() {
    const std::optional<std::string> spot =
        SpotReached(kRingWalkMap, kRingWalkDoorX, kRingWalkRow, kRingWalkUp);
    if (!spot || !MapEnteredSeen(kRingWalkMap) || !RingWalkPlayerStill())
        return std::nullopt;
    if (!RingWalkCrossings()) {
        Stop(fmt::format("failed: the ring walk is entered but its layer renderer does not loop ({})",
                         DescribeRingWalkRenderer()));
        return std::nullopt;
    }
    return fmt::format("{}; {}", *spot, DescribeRingWalkRenderer());
}

std::optional<std::string> Playthrough::RingWalkStanding(std::int32_t x, std::int32_t facing,
                                                         std::int32_t seams, std::string_view failure) {
    const std::optional<std::string> spot = SpotReached(kRingWalkMap, x, kRingWalkRow, facing);
    if (!spot || !RingWalkPlayerStill())
        return std::nullopt;
    if (RingWalkCrossings() != seams) {
        if (!failure.empty())
            Stop(fmt::format("failed: {} ({})", failure, DescribeRingWalkRenderer()));
        return std::nullopt;
    }
    return fmt::format("{}; {}", *spot, DescribeRingWalkRenderer());
}

std::optional<std::string> Playthrough::RingWalkWest() {
    return RingWalkStanding(kRingWalkWestX, kRingWalkLeft, -1,
                            "over the west edge the layer renderer has not counted one seam westwards");
}

std::optional<std::string> Playthrough::RingWalkBack() {
    return RingWalkStanding(kRingWalkDoorX, kRingWalkRight, 0,
                            "back over the west edge the layer renderer's seams do not cancel out");
}

std::optional<std::string> Playthrough::RingWalkRound() {
    // The same tile and facing as the stage before, which counted no seam: the player stands there again
    // once the renderer has counted the seam eastwards.
    return RingWalkStanding(kRingWalkDoorX, kRingWalkRight, 1, "");
}

std::optional<std::string> Playthrough::RingWalkLeft() {
    const std::optional<std::string> spot =
        SpotReached(kRingWalkHall, kRingWalkHallX, kRingWalkHallY, kRingWalkRight);
    if (!spot || !MapEnteredSeen(kRingWalkHall) || !RingWalkPlayerStill())
        return std::nullopt;
    return fmt::format("{}; {}", *spot, DescribeRingWalkRenderer());
}

}  // namespace game
