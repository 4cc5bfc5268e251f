#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"

namespace eng {
class Texture2D;
}

namespace game {

class FieldMapController;

// Turns one rendering of the field's map view into a readable texture (the map overview's picture, save
// thumbnails) and keeps the latest; the field scene hands it the map controller while it runs. One instance
// per engine; main thread only.
class FieldCapture {
public:
    using SizeAdjuster = std::function<void(float, float, float&, float&, float&)>;

    static FieldCapture& Instance();

    // The tile size and the step the field driver keeps here; the captures do not use them.
    std::int32_t tileSize = 16;
    float step = 0.00625f;

    void SetView(FieldMapController* controller) { controller_ = controller; }
    void SetMapController(FieldMapController* controller) { controller_ = controller; }
    FieldMapController* GetMapController() const { return controller_; }
    eng::Texture2D* GetTexture() const { return texture_.get(); }

    // The whole capture of the map (FieldMapController::CaptureMap at the scale with the mask and loop kind,
    // not centred) as an RGB texture (point-filtered), replacing the previous capture. Without a map
    // controller, or in a view mode that renders nothing, a NullReferenceException.
    eng::Texture2D* Capture(float scale, std::int32_t cullingMask, std::int32_t loopKind,
                            const SizeAdjuster& adjuster = nullptr);
    // The field's still image: the whole capture with the capture camera's own mask and the loop flags kept.
    eng::Texture2D* CaptureImage(float scale, const SizeAdjuster& adjuster = nullptr) {
        return Capture(scale, 0, -1, adjuster);
    }
    // Only the area of the capture (centred when `centred` is non-zero); an area reaching outside it is an
    // ArgumentOutOfRangeException naming both, and leaves no capture.
    eng::Texture2D* CaptureRect(const eng::Rect& area, float scale, std::int32_t cullingMask,
                                std::int32_t loopKind, std::int32_t centred);
    // Drops the map controller and destroys the capture.
    void Release();

private:
    eng::Texture2D* Copy(const eng::Rect* area, float scale, std::int32_t cullingMask, std::int32_t loopKind,
                         bool centred, const SizeAdjuster& adjuster);
    void DestroyTexture();

    FieldMapController* controller_ = nullptr;
    eng::Ref<eng::Texture2D> texture_;
};

}  // namespace game
