// The fen on Mistwood Road (a script with the line `stages fen-objects`): the road's stages as far as the
// battle past the gate, then the fen south of the road, whose two step watchers each start their line as the
// party steps in: the pool's (kind 25) once the step has ended, the reeds' (kind 26) at once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/field/render/FieldStepListener.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

// The fen's watchers: their events and their lines.
constexpr const char* kFenPoolEvent = "mistwood_fen_pool";
constexpr const char* kFenReedsEvent = "mistwood_fen_reeds";
constexpr const char* kFenPoolKey = "field.fen.pool";
constexpr const char* kFenReedsKey = "field.fen.reeds";

// The current map's step watcher of that kind starting that event, or null.
const FieldStepListener* FenWatcher(std::int32_t kind, const std::string& event) {
    const FieldMapController* controller = FieldCapture::Instance().GetMapController();
    if (controller == nullptr)
        return nullptr;
    for (const eng::Ref<FieldStepListener>& listener : controller->GetStepListeners())
        if (listener && listener->kind == kind && listener->scriptName == event)
            return listener.get();
    return nullptr;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::FenStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("gate-battle");
        made.push_back(
            {{"fen-pool", "the fen pool",
              "the pool's step watcher (kind 25) to start its line once the party stepped in", 1800},
             &Playthrough::FenPoolStirred});
        made.push_back({{"fen-reeds", "the fen reeds",
                         "the reeds' step watcher (kind 26) to fire its line as the party stepped in", 1800},
                        &Playthrough::FenReedsRustled});
        return made;
    }();
    return stages;
}

// The watcher with the party inside it, its event started and its line shown: the watcher and where the
// party stands.
std::optional<std::string> Playthrough::FenPoolStirred() {
    const FieldStepListener* pool = FenWatcher(FieldMapController::kStepListenerKindA, kFenPoolEvent);
    const std::optional<FieldSpot> spot = Spot();
    if (pool == nullptr || !pool->IsPlayerInside() || !spot || spot->map != kRoadMap ||
        !Seen(fmt::format("Event '{}' started", kFenPoolEvent)) || ShownText(kFenPoolKey).empty())
        return std::nullopt;
    return fmt::format(
        "the pool's step watcher (kind {}, {} x {} pixels) saw the party come in at {}: \"{}\"", pool->kind,
        pool->size.x, pool->size.y, Describe(spot), ShownText(kFenPoolKey));
}

std::optional<std::string> Playthrough::FenReedsRustled() {
    const FieldStepListener* reeds = FenWatcher(FieldMapController::kStepListenerKindB, kFenReedsEvent);
    const FieldStepListener* pool = FenWatcher(FieldMapController::kStepListenerKindA, kFenPoolEvent);
    const std::optional<FieldSpot> spot = Spot();
    if (reeds == nullptr || !reeds->IsPlayerInside() || pool == nullptr || pool->IsPlayerInside() || !spot ||
        spot->map != kRoadMap || !Seen(fmt::format("Event '{}' started", kFenReedsEvent)) ||
        ShownText(kFenReedsKey).empty())
        return std::nullopt;
    return fmt::format(
        "the reeds' step watcher (kind {}) saw the party come in at {}, the pool's left: \"{}\"", reeds->kind,
        Describe(spot), ShownText(kFenReedsKey));
}

}  // namespace game
