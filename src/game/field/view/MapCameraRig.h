#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace game {

struct TileMapDocument;
struct MapRect;

// What a followed object reports beyond its position: the point the view should keep in sight.
class ICameraTarget {
public:
    virtual ~ICameraTarget() = default;
    virtual eng::Vector2 GetDisplayPoint() const = 0;
};

// Moves the field map's orthographic camera after a target (the player or a scripted focus). Configured per
// map with the map's size in pixels and its looping axes, it keeps the view inside the map on axes that do
// not loop, reports how far the target stands beyond the vertical limit (counted up to the next 16-pixel tile
// line), moves its transform and tells its listeners and the screen manager where it went. Main thread only.
class MapCameraRig : public eng::MonoBehaviour {
public:
    // (the target's position plus the offset, the shift, whether clamping is off)
    using MovedListener = std::function<void(const eng::Vector3&, const eng::Vector3&, bool)>;
    using DisplayPointListener = std::function<void(const eng::Vector3&)>;

    // The map's size in pixels from the area (tiles) when its width and height are both non-zero, else from
    // the whole map; the follow position, shift and rig position back to the origin.
    void Configure(const TileMapDocument& map, const MapRect& area);
    void SetLooping(bool x, bool y) {
        loopX = x;
        loopY = y;
    }
    void SetClampEnabled(bool enabled) { clampEnabled = enabled; }
    void SetTarget(eng::Component* value) { target = value; }
    void ClearTarget() { target = nullptr; }
    // Drops the listeners and the target.
    void ClearAll();

    // Setting replaces the list, adding appends; listeners are called in order.
    void SetMovedListener(MovedListener listener);
    void AddMovedListener(MovedListener listener);
    void SetDisplayPointListener(DisplayPointListener listener);
    void AddDisplayPointListener(DisplayPointListener listener);

    // Places the rig on the target's position plus the offset, clamped to the map; nothing without a live
    // target.
    void Follow(const eng::Vector3& offset);

    // The two follow offsets, rounded to whole numbers (halves to even); the third offset is cleared.
    void SetOffsets(float a, float b);

    std::string TypeName() const override { return "MapCameraRig"; }

    eng::Ref<eng::Camera> viewCamera;
    eng::Vector3 followPosition;
    eng::Vector3 shift;
    eng::Vector3 rigPosition;
    std::int32_t mapWidth = 0;
    std::int32_t mapHeight = 0;
    bool loopX = false;
    bool loopY = false;
    bool clampEnabled = true;
    // Set by the field's scripts: the follow keeps its x.
    bool horizontalLock = false;
    float offsetA = 0.0f;
    float offsetB = 0.0f;
    float offsetC = 0.0f;
    eng::Vector3 displayPoint;
    float verticalOverflow = 0.0f;
    std::vector<MovedListener> onMoved;
    std::vector<DisplayPointListener> onDisplayPoint;
    eng::Ref<eng::Component> target;
};

}  // namespace game
