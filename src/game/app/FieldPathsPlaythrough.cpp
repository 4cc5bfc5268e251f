// Emberford's field paths (a script with the line `stages field-paths`): the stages of a new game as far as
// its opening scene; then a step left with the menu key pressed while the player walks, which the field
// keeps until the step has ended and then opens the menu; and the menu closed again, the player still on
// the step's tile.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

constexpr std::int32_t kPathsTownMap = 1;
// The step the menu key is pressed in: from the start (12, 14) to (11, 14), which leaves the player facing
// left.
constexpr std::int32_t kPathsStepX = 11;
constexpr std::int32_t kPathsStepY = 14;
constexpr std::int32_t kPathsFacingLeft = 8;

FieldActor* PathsPlayer() {
    FieldMapController* map = FieldCapture::Instance().GetMapController();
    return map != nullptr ? map->GetPlayer() : nullptr;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::FieldPathsStages() {
    // A new game as the playthrough starts it, then the step with the menu key.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back(
            {{"menu-after-step", "the menu after the step",
              "the menu key pressed mid-step: the menu opened once the step to (11, 14) had ended", 1200},
             &Playthrough::PathsMenuAfterStep});
        made.push_back(
            {{"menu-closed", "the menu closed", "the menu closed again, the player at (11, 14)", 1200},
             &Playthrough::PathsMenuClosed});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::PathsMenuAfterStep() {
    if (!Seen("Menu: opened"))
        return std::nullopt;
    const std::optional<FieldSpot> spot = Spot();
    const FieldActor* player = PathsPlayer();
    if (!spot || player == nullptr)
        return std::nullopt;
    // The step was not cut short: the menu came with the player standing on the step's tile.
    if (player->IsMoving() || spot->map != kPathsTownMap || spot->x != kPathsStepX ||
        spot->y != kPathsStepY || spot->facing != kPathsFacingLeft) {
        Stop(fmt::format("failed: the menu opened with the player {}{}", Describe(spot),
                         player->IsMoving() ? ", still walking" : ""));
        return std::nullopt;
    }
    return fmt::format("the menu opened after the step had ended: {}", Describe(spot));
}

std::optional<std::string> Playthrough::PathsMenuClosed() {
    if (!Seen("Menu: closed") || !MenuClosed())
        return std::nullopt;
    return SpotReached(kPathsTownMap, kPathsStepX, kPathsStepY, kPathsFacingLeft);
}

}  // namespace game
