#pragma once

#include <cstdint>
#include <map>

#include "engine/math/Vector.h"

namespace game {

// Where the field draws its objects: each object's display place relative to the main field camera (wrapped
// across the seams of a looping map, scaled by its layer's parallax factor) with a depth that sorts it by
// its screen row, and the place of its map-window marker for the map camera, whose reference point is held
// inside the map so that the map view fits. A value class; the field map controller fills a frame once per
// call and places every view object with it.
class ViewObjectLayout {
public:
    // How an object's depth is found.
    enum class DepthKind {
        Plain,        // by its row
        Actor,        // by its row, its body height and its sort bias
        SpriteChild,  // by its row, sunk by its sprite's height below 0
        FrontRow,     // always in front: the row 48 units below the view
    };

    // The inputs read once per call (world units; 16 a tile).
    struct Frame {
        eng::Vector2 camera;     // the main field camera
        eng::Vector2 mapCamera;  // the map window's camera
        float mapWidth = 0.0f;
        float mapHeight = 0.0f;
        bool loopX = false;
        bool loopY = false;
        // Half the main view plus 32 on each axis.
        eng::Vector2 marginMain;
        // The sign of the player's x and y (1 for 0).
        float signX = 1.0f;
        float signY = 1.0f;
        // The camera rig's vertical offset from its latest placement.
        float lift = 0.0f;
        // The parallax factor by game object layer; a missing layer is (1, 1).
        const std::map<std::int32_t, eng::Vector2>* layerFactors = nullptr;
    };

    // One object: its inputs and what the layout writes.
    struct Item {
        eng::Vector3 position;
        std::int32_t layer = 0;
        DepthKind kind = DepthKind::Plain;
        float bodyY = 0.0f;
        float sortBias = 0.0f;
        float spriteY = 0.0f;
        bool detached = false;
        bool hasMarker = false;
        // Written: the display place (its z the depth) and the marker's place (its z the marker's depth).
        eng::Vector3 display;
        eng::Vector3 marker;
    };

    // The map view's size, the fixed view's size plus 32 on each axis.
    static constexpr float kMapViewSize = 544.0f;
    static constexpr float kMarginExtra = 32.0f;

    // The map camera's reference point: the main camera held so far inside the map that the map view fits
    // (the camera's own value on a looping axis; 0 on a map narrower than the map view).
    static eng::Vector2 ClampReference(const Frame& frame);
    // A detached object is drawn at the origin (its marker is left as it was); any other gets its display
    // place and depth and, with a marker, the marker's place and depth.
    static void Place(const Frame& frame, Item& item);
    // Two per 16-unit row of the rounded (halves to even) height: a lower row gives a smaller depth.
    static float RowDepth(float y);
};

}  // namespace game
