/*
 * Stores the cues given for the map's layers and effects in the shared layerCues_, where each call
 * overwrites the values it sets. Motion cues address an existing layer by index and throw when it
 * is out of range, while the show, hide, fade and texture cues use a number and kind pair. No fade
 * is timed here: the seconds are only recorded, and completion callbacks run before the call
 * returns. TweenPlaneScale is the exception, as it stores nothing and asks the current map's plane
 * set directly.
 */
#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapPlaneSet.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

// Both ends are checked before the cast, since a negative index would turn into a huge unsigned
// one. With four layers, 0 to 3 are valid, and -1 and 4 throw.
MapLayerCues::Motion& MotionOf(MapLayerCues& cues, std::int32_t layer) {
    if (layer < 0 || layer >= static_cast<std::int32_t>(cues.motion.size()))
        throw eng::IndexOutOfRangeException(fmt::format("The map view has no layer {} to move", layer));
    return cues.motion[static_cast<std::size_t>(layer)];
}

}  // namespace

void FieldMapController::SetLayerOffset(std::int32_t layer, float x, float y) {
    MapLayerCues::Motion& motion = MotionOf(layerCues_, layer);
    motion.offsetX = x;
    motion.offsetY = y;
}

void FieldMapController::SetLayerScrollSpeed(std::int32_t layer, float x, float y) {
    MapLayerCues::Motion& motion = MotionOf(layerCues_, layer);
    motion.speedX = x;
    motion.speedY = y;
}

void FieldMapController::ShowMapLayer(std::int32_t number, std::int32_t kind, float seconds) {
    // The subscript makes the entry on first use, so a layer needs no registration before it is
    // shown or hidden.
    MapLayerCues::MapLayer& layer = layerCues_.layers[{number, kind}];
    layer.shown = true;
    // Zero, negative and NaN times all fail the comparison and are stored as 0; 1.5 stays 1.5.
    layer.fadeSeconds = seconds > 0.0f ? seconds : 0.0f;
}

void FieldMapController::HideMapLayer(std::int32_t number, std::int32_t kind, float seconds) {
    MapLayerCues::MapLayer& layer = layerCues_.layers[{number, kind}];
    layer.shown = false;
    layer.fadeSeconds = seconds > 0.0f ? seconds : 0.0f;
}

void FieldMapController::FadeMapLayer(std::int32_t number, float target, float seconds,
                                      const std::function<void()>& done) {
    // The kind is fixed at 3, so this is the entry that ShowMapLayer and HideMapLayer use for that
    // kind, and they share its fadeSeconds: the last call wins.
    MapLayerCues::MapLayer& layer = layerCues_.layers[{number, 3}];
    layer.fadeValue = target;
    layer.fadeSeconds = seconds > 0.0f ? seconds : 0.0f;
    if (done)
        done();
}

void FieldMapController::SetLayerTextureScroll(std::int32_t number, std::int32_t kind, bool enabled,
                                               float speedX, float speedY) {
    MapLayerCues::MapLayer& layer = layerCues_.layers[{number, kind}];
    layer.drifting = enabled;
    layer.driftX = speedX;
    layer.driftY = speedY;
}

bool FieldMapController::TweenPlaneScale(std::int32_t layerIndex, std::optional<float> from, float to,
                                         float seconds) {
    const FieldEntity* map = GetCurrentMap();
    auto* planes = map != nullptr && map->GetRootObject() != nullptr
                       ? map->GetRootObject()->GetComponent<MapPlaneSet>()
                       : nullptr;
    // False covers a missing map, root or plane set as well as a refusal by the plane set itself.
    return planes != nullptr && planes->TweenOverlayScale(layerIndex, from, to, seconds);
}

void FieldMapController::ApplyEffectStep(const std::string& step, float /*first*/, float /*second*/,
                                         float /*fadeSeconds*/, const std::function<void()>& done) {
    layerCues_.lastEffectStep = step;
    if (done)
        done();
}

void FieldMapController::SetEffectValue(float value) {
    layerCues_.effectValue = value;
}

void FieldMapController::SetTriggerValue(std::optional<std::int32_t> value) {
    layerCues_.triggerValue = value;
}

}  // namespace game
