/*
 * Computes where an object and its map marker are drawn, without keeping any state: the inputs
 * come from the frame and the item, and the results go back into the item. The display place is
 * the offset from the camera, wrapped, then scaled by the layer factor, and the depth is taken
 * from that final y. The marker starts again from the world position, so the layer factor does not
 * affect it.
 */
#include "game/field/view/ViewObjectLayout.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The map is centred on 0. For a map size of 800, half is (800 - 544) / 2 = 128, so a camera at
// 200 is held at 128; a map of 400 gives 0.
float ClampAxis(float camera, bool loops, float mapSize) {
    if (loops)
        return camera;
    const float half = std::max(0.0f, mapSize - ViewObjectLayout::kMapViewSize) * 0.5f;
    return std::clamp(camera, -half, half);
}

// One map size further on the player's side when the object is more than a map size from the view edge
// there; only on a map wider than the view with its margins.
float ViewObjectLayoutWrap(float relative, bool loops, float mapSize, float margin, float sign,
                           float reference, float position) {
    // With map size 1000, margin 300, sign 1, reference 400 and position -450, the distance is
    // 1150, so the relative -850 becomes 150, on the near side of the seam.
    if (loops && mapSize > 2.0f * margin && std::fabs(margin * sign + reference - position) > mapSize)
        return relative + sign * mapSize;
    return relative;
}

}  // namespace

eng::Vector2 ViewObjectLayout::ClampReference(const Frame& frame) {
    return {ClampAxis(frame.camera.x, frame.loopX, frame.mapWidth),
            ClampAxis(frame.camera.y, frame.loopY, frame.mapHeight)};
}

// Floor keeps rows the same height on both sides of 0: 40 gives 2 * floor(2.5) = 4, and -1 gives
// -2 where truncation would give 0.
float ViewObjectLayout::RowDepth(float y) {
    // nearbyint rounds halves to the even integer in the default rounding mode.
    return 2.0f * std::floor(std::nearbyint(y) * 0.0625f);
}

void ViewObjectLayout::Place(const Frame& frame, Item& item) {
    if (item.detached) {
        item.display = eng::Vector3{0.0f, 0.0f, 0.0f};
        return;
    }
    const eng::Vector3& p = item.position;
    float rx = ViewObjectLayoutWrap(p.x - frame.camera.x, frame.loopX, frame.mapWidth, frame.marginMain.x,
                                    frame.signX, frame.camera.x, p.x);
    float ry = ViewObjectLayoutWrap(p.y - frame.camera.y, frame.loopY, frame.mapHeight, frame.marginMain.y,
                                    frame.signY, frame.camera.y, p.y);
    if (frame.layerFactors != nullptr)
        if (const auto factor = frame.layerFactors->find(item.layer); factor != frame.layerFactors->end()) {
            // Scaled after the wrap, whose comparison needs unscaled world distances.
            rx *= factor->second.x;
            ry *= factor->second.y;
        }
    const float sink = item.kind == DepthKind::SpriteChild ? std::min(item.spriteY, 0.0f) : 0.0f;
    float depth = 0.0f;
    switch (item.kind) {
        case DepthKind::FrontRow:
            depth = RowDepth(-frame.marginMain.y - 48.0f);
            break;
        case DepthKind::Actor:
            // The body height goes in before the rounding to a row and the bias comes off
            // afterwards, so a fractional bias can order objects within one row.
            depth = RowDepth(ry - 16.0f + sink + (item.bodyY + 2.0f) + frame.lift) - item.sortBias;
            break;
        case DepthKind::Plain:
        case DepthKind::SpriteChild:
            depth = RowDepth(ry - 16.0f + sink + frame.lift);
            break;
    }
    item.display = eng::Vector3{rx, ry, depth};
    if (!item.hasMarker)
        return;
    const eng::Vector2 reference = ClampReference(frame);
    const float marginSub = kMapViewSize + kMarginExtra;
    // The marker's wrap does not look at the loop flags.
    const float sx = ViewObjectLayoutWrap(p.x + frame.mapCamera.x - reference.x, true, frame.mapWidth,
                                          marginSub, frame.signX, reference.x, p.x);
    const float sy = ViewObjectLayoutWrap(p.y + frame.mapCamera.y - reference.y, true, frame.mapHeight,
                                          marginSub, frame.signY, reference.y, p.y);
    // sy contains the map camera's y; taking it out leaves the row relative to the reference, so
    // moving the map camera does not change the sorting.
    item.marker = eng::Vector3{sx, sy, RowDepth(sy - frame.mapCamera.y - 16.0f + sink)};
}

}  // namespace game
