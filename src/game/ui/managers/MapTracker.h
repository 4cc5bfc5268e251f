#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class IFieldMapSource;

// Follows one field actor on the map it stands on and gives the area map its drawing position and heading.
// The drawing spans 800 units on each axis, y growing downward, a tile's centre used. The actor is kept as an
// engine reference (a destroyed actor counts as missing); its facing is read when it is an IFacingSource. The
// map source is the field's and outlives the tracker's use of it. Main thread only.
class MapTracker {
public:
    static constexpr float kMapSize = 800.0f;
    static constexpr float kTilePixels = 16.0f;

    MapTracker() = default;
    MapTracker(const MapTracker&) = delete;
    MapTracker& operator=(const MapTracker&) = delete;
    virtual ~MapTracker() = default;

    // x = (tile x × 16 + 8) ÷ (width × 16) × 800, or 800 for a width of 0 or less; y likewise with the
    // height. Only x and y of `out` are written.
    static void TileToMapPosition(eng::Vector3& out, float tileX, float tileY, float width, float height);
    // The value held within ±e/2, e = max(0, map − view): a view centre kept inside a map along one axis.
    static float HoldInsideMap(float value, float mapPixels, float viewPixels);

    virtual void Set(IFieldMapSource* mapSource, eng::Component* actor);
    virtual void Clear();

    // The actor's tile on the drawing, kept as the position; the position unchanged without an actor or map.
    eng::Vector3 GetMapPosition();
    // 3 facing left, else 2 facing up (y below 0), else 1 facing right, else 0; 0 without an actor.
    virtual std::int32_t GetHeading() const;

    IFieldMapSource* GetMapSource() const { return mapSource; }
    eng::Component* GetActor() const { return actor.get(); }

    IFieldMapSource* mapSource = nullptr;
    eng::Ref<eng::Component> actor;
    eng::Vector3 position{0.0f, 0.0f, 0.0f};
};

}  // namespace game
