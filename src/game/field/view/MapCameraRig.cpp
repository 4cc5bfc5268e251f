/*
 * Keeps the camera on a target inside a map centred on the origin, which is why the limits are
 * symmetric. Configure must set the map size first, as a size of zero pins a clamped axis to 0.
 * Follow then clamps, moves the transform, and only afterwards calls the moved listeners, the
 * display point listeners and the screen manager, so they see the rig already in place.
 */
#include "game/field/view/MapCameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/MapRect.h"

namespace game {

namespace {
// The widest view the clamp allows for: 64:27 of the view height.
constexpr float kWidestAspect = 2.3703704f;
}  // namespace

// An area with just one non-zero side counts as no area. The transform stays put until the next
// Follow; target, listeners, looping and clamping are kept.
void MapCameraRig::Configure(const TileMapDocument& map, const MapRect& area) {
    if (area.width != 0 && area.height != 0) {
        mapWidth = area.width * map.tilewidth;
        mapHeight = area.height * map.tileheight;
    } else {
        mapWidth = map.width * map.tilewidth;
        mapHeight = map.height * map.tileheight;
    }
    followPosition = eng::Vector3{};
    shift = eng::Vector3{};
    rigPosition = eng::Vector3{};
}

void MapCameraRig::SetOffsets(float a, float b) {
    // To the nearest whole number, a half to the even one (2.5 gives 2).
    offsetA = std::nearbyint(a);
    offsetB = std::nearbyint(b);
    offsetC = 0.0f;
}

void MapCameraRig::ClearAll() {
    onMoved.clear();
    onDisplayPoint.clear();
    target = nullptr;
}

void MapCameraRig::SetMovedListener(MovedListener listener) {
    onMoved.clear();
    AddMovedListener(std::move(listener));
}

void MapCameraRig::AddMovedListener(MovedListener listener) {
    if (listener)
        onMoved.push_back(std::move(listener));
}

void MapCameraRig::SetDisplayPointListener(DisplayPointListener listener) {
    onDisplayPoint.clear();
    AddDisplayPointListener(std::move(listener));
}

void MapCameraRig::AddDisplayPointListener(DisplayPointListener listener) {
    if (listener)
        onDisplayPoint.push_back(std::move(listener));
}

void MapCameraRig::Follow(const eng::Vector3& offset) {
    eng::Component* followed = target.get();
    if (followed == nullptr)
        return;
    const eng::Vector3 desired = followed->transform()->position() + offset;
    float x = desired.x;
    float y = desired.y;
    const float aspect = FieldViewUtil::GetAspectRatio();
    const float viewHeight = viewCamera ? viewCamera->orthographicSize * 2.0f : 0.0f;
    verticalOverflow = 0.0f;
    if (!loopX && clampEnabled) {
        // A 640-pixel map seen 240 high at aspect 1.5 shows 360 pixels, so x stays within 140
        // either way. A map narrower than the view gives 0 and is centred.
        const float half =
            std::max(0.0f, static_cast<float>(mapWidth) - std::min(kWidestAspect, aspect) * viewHeight) *
            0.5f;
        x = std::clamp(x, -half, half);
    }
    if (!loopY && clampEnabled) {
        const float a = (static_cast<float>(mapHeight) - viewHeight) * 0.5f;
        const float b = std::fabs(a);
        const float s = y >= 0.0f ? 1.0f : -1.0f;
        // The limit moved out to the next line of the 16-pixel tile grid (16k - 8).
        const float e = std::ceil((b + 8.0f) * 0.0625f) * 16.0f - 8.0f;
        // Measured on y before it is clamped. With a map 400 high and a view of 240, b is 80 and e
        // is 88: a target at 100 reports 8, one at -100 reports -8, and y stops at 80 or -80.
        verticalOverflow = std::max(0.0f, std::min(std::fabs(y), e) - b) * s;
        const float limit = std::max(0.0f, a);
        y = std::clamp(y, -limit, limit);
    }
    followPosition = eng::Vector3{x, y, transform()->position().z};
    // The shift comes after the clamp, so it can carry the view past the map's limits.
    rigPosition = followPosition + shift;
    transform()->set_position(rigPosition);
    // A copy is walked, so a listener may change the list during the call; it gets the unclamped
    // position.
    for (const MovedListener& listener : std::vector<MovedListener>(onMoved))
        listener(desired, shift, !clampEnabled);
    eng::Vector2 point{followed->transform()->position().x, followed->transform()->position().y};
    if (const auto* reporting = dynamic_cast<const ICameraTarget*>(followed))
        point = reporting->GetDisplayPoint();
    displayPoint = eng::Vector3{point.x, point.y, 0.0f} + offset + shift;
    for (const DisplayPointListener& listener : std::vector<DisplayPointListener>(onDisplayPoint))
        listener(displayPoint);
    ScreenManager::Instance().SetFocusX(displayPoint.x);
}

}  // namespace game
