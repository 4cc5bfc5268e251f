#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTexture.h"

namespace eng {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera placed in a scene. No geometry is drawn: Render clears the target to the background colour so
// that what is read back is deterministic; the settings the game switches and reads are kept. Positions
// convert through the camera's world position (rotation is not modelled), for orthographic cameras only.
class Camera final : public Behaviour {
public:
    Camera() = default;

    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float depth = 0.0f;
    float nearClipPlane = 0.3f;
    // Bits of the extra textures the camera renders (1 = depth); kept, nothing is drawn.
    std::int32_t depthTextureMode = 0;
    float farClipPlane = 1000.0f;
    std::int32_t cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    // The part of the target drawn into, in fractions of it.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // Null: the camera draws to the screen.
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void set_targetTexture(RenderTexture* texture) { targetTexture_ = texture; }

    // The drawn part of the target (the target texture, else the screen) in pixels, and its width / height.
    Rect pixelRect() const;
    float aspect() const;
    // Screen pixels (x, y) of a world point and its distance in front of the camera (z); the inverse takes
    // the z of the given point as that distance.
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    // The ray from the screen point (x, y) straight into the scene: from the point at the camera's depth,
    // along the camera's forward axis (world +z, as rotation is not modelled).
    Ray ScreenPointToRay(const Vector3& position) const;

    // The first enabled camera of an active object tagged "MainCamera", or null.
    static Camera* main();

    // Clears the target to the background colour (solid colour and skybox) or its depth (depth only), and
    // counts the render.
    void Render();
    int GetRenderCount() const { return renderCount_; }

    std::string TypeName() const override { return "Camera"; }

private:
    Ref<RenderTexture> targetTexture_;
    int renderCount_ = 0;
};

}  // namespace eng
