#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"

namespace eng {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera placed in a scene. Nothing is rendered; the settings the game switches and reads are kept.
class Camera final : public Behaviour {
public:
    Camera() = default;

    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float depth = 0.0f;
    std::int32_t cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};

    // Null: the camera draws to the screen.
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void set_targetTexture(RenderTexture* texture) { targetTexture_ = texture; }

    std::string TypeName() const override { return "Camera"; }

private:
    Ref<RenderTexture> targetTexture_;
};

}  // namespace eng
