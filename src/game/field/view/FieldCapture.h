#pragma once

#include <cstdint>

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
    static FieldCapture& Instance();

    // The tile size and the step the field driver keeps here; the captures do not use them.
    std::int32_t tileSize = 16;
    float step = 0.00625f;

    void SetView(FieldMapController* controller) { controller_ = controller; }
    void SetMapController(FieldMapController* controller) { controller_ = controller; }
    FieldMapController* GetMapController() const { return controller_; }
    eng::Texture2D* GetTexture() const { return texture_.get(); }

    // The whole rendering at the scale as an RGB texture (point-filtered), replacing the previous capture.
    // Without a map controller (or a rendering) a NullReferenceException.
    eng::Texture2D* Capture(float scale, std::int32_t cullingMask, std::int32_t a, eng::Object* extra);
    // Only the area of the rendering; an area reaching outside it is an ArgumentOutOfRangeException naming
    // both, and leaves no capture.
    eng::Texture2D* CaptureRect(const eng::Rect& area, float scale, std::int32_t cullingMask, std::int32_t a,
                                std::int32_t b);
    // Drops the map controller and destroys the capture.
    void Release();

private:
    eng::Texture2D* Copy(const eng::Rect* area, float scale, std::int32_t cullingMask, std::int32_t a,
                         std::int32_t b, eng::Object* extra);
    void DestroyTexture();

    FieldMapController* controller_ = nullptr;
    eng::Ref<eng::Texture2D> texture_;
};

}  // namespace game
