// The field map controller's display pass: where each view object is drawn relative to the main field
// camera, and its map-window marker for the map camera.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/MapCameraRig.h"

namespace game {

namespace {

// Returns null for a missing manager or camera, which lets the layout choose a fallback.
eng::Camera* ManagedCamera(std::int32_t index) {
    if (!CameraManager::HasInstance() || CameraManager::Instance() == nullptr)
        return nullptr;
    return CameraManager::Instance()->GetCamera(index).get();
}

eng::Vector2 Flat(const eng::Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

void FieldMapController::FollowScroll() {
    // The tilted views switch the rig's follow off.
    if (MapCameraRig* rig = cameraFollow_.get(); rig != nullptr && rig->enabled())
        rig->Follow(eng::Vector3{scrollPosition_.x, scrollPosition_.y, 0.0f});
}

// Redoes the layout and does not itself alter the scroll position. The captures and the layer
// scale callback call it after the camera or screen has changed.
void FieldMapController::ClampToMap() {
    LayOutViewObjects();
}

// Rebuilds the list that LayOutViewObjects walks, so a newly added actor is placed only after this
// has run. The player comes first and is skipped among the map objects, which keeps it from being
// listed twice.
void FieldMapController::CollectDisplayObjects() {
    displayObjects_.clear();
    FieldActor* player = player_.get();
    if (player != nullptr && eng::Alive(player))
        displayObjects_.emplace_back(&ViewObjectDisplay::Ensure(*player));
    for (const eng::Ref<eng::Component>& object : mapObjects_)
        if (auto* actor = dynamic_cast<FieldActor*>(object.get());
            actor != nullptr && actor != player && eng::Alive(actor))
            displayObjects_.emplace_back(&ViewObjectDisplay::Ensure(*actor));
}

void FieldMapController::LayOutViewObjects() {
    MapCameraRig* rig = cameraFollow_.get();
    const FieldActor* player = player_.get();
    // Without any one of these the layout stops, and the earlier display positions stay in place.
    if (rig == nullptr || player == nullptr || GetCurrentMap() == nullptr || displayObjects_.empty())
        return;
    ViewObjectLayout::Frame frame;
    const eng::Camera* main = ManagedCamera(0);
    // The fallback order is camera 0, then the rig's view camera, then the rig's own position.
    if (main == nullptr)
        main = rig->viewCamera.get();
    frame.camera = main != nullptr ? Flat(main->transform()->position()) : Flat(rig->transform()->position());
    const eng::Camera* mapCamera = ManagedCamera(13);
    // Without camera 13 the markers are laid out from the main camera's position.
    frame.mapCamera = mapCamera != nullptr ? Flat(mapCamera->transform()->position()) : frame.camera;
    // A tile is 16 units wide, so a map of 40 tiles measures 640.
    frame.mapWidth = static_cast<float>(GetMapWidth()) * 16.0f;
    frame.mapHeight = static_cast<float>(GetMapHeight()) * 16.0f;
    frame.loopX = rig->loopX;
    frame.loopY = rig->loopY;
    const float size = main != nullptr ? main->orthographicSize : 0.0f;
    // Half the visible width and height plus a fixed extra. Size 112 with aspect 1.5 gives 168 and
    // 112 before the extra; with no camera only the extra remains.
    frame.marginMain = {FieldViewUtil::GetAspectRatio() * size + ViewObjectLayout::kMarginExtra,
                        size + ViewObjectLayout::kMarginExtra};
    const eng::Vector3 at = player->transform()->position();
    // Tells which side of the origin the player is on. Exactly 0 counts as positive, so the sign
    // is never 0.
    frame.signX = at.x < 0.0f ? -1.0f : 1.0f;
    frame.signY = at.y < 0.0f ? -1.0f : 1.0f;
    frame.lift = rig->verticalOverflow;
    frame.layerFactors = &viewLayerFactors;

    for (const eng::Ref<ViewObjectDisplay>& entry : displayObjects_) {
        ViewObjectDisplay* display = entry.get();
        // An actor may have been destroyed since the list was collected.
        if (display == nullptr || !eng::Alive(display))
            continue;
        ViewObjectLayout::Item item;
        item.position = display->transform()->position();
        item.layer = display->gameObject()->layer();
        // A sprite child overrides the kind stored on the display.
        item.kind = display->sprite ? ViewObjectLayout::DepthKind::SpriteChild : display->kind;
        // Without a body the item keeps its default bodyY.
        if (const auto* actor = display->gameObject()->GetComponent<FieldActor>();
            actor != nullptr && actor->body)
            item.bodyY = actor->body->localPosition().y;
        item.sortBias = display->sortBias;
        item.spriteY = display->sprite ? display->sprite->localPosition().y : 0.0f;
        item.detached = display->detached;
        item.hasMarker = static_cast<bool>(display->marker);
        ViewObjectLayout::Place(frame, item);
        display->displayPosition = item.display;
        // A detached object takes its new display position, but its marker stays put and the
        // cached position keeps the value from before it was detached.
        if (item.detached)
            continue;
        if (eng::Transform* marker = display->marker.get())
            marker->set_position(item.marker);
        display->cachedDisplayPosition = item.display;
    }
}

}  // namespace game
