#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class RawImage;
class Texture;
}  // namespace eng

namespace game {

// The full-screen picture a device camera's live image shows on: its raw image, the part of the image shown
// (a crop taken equally off both sides of each axis) and the camera that draws it. Main thread only.
class CameraFeedDisplay : public eng::MonoBehaviour {
public:
    eng::Ref<eng::RawImage> image;
    eng::Ref<eng::Camera> camera;

    void SetVisible(bool visible);
    bool IsVisible() const;
    // Shows the image between x and 1 - x across and between y and 1 - y down.
    void SetCrop(float x, float y);
    void SetTexture(eng::Texture* texture);
    eng::Camera* GetCamera() const { return camera.get(); }

    std::string TypeName() const override { return "CameraFeedDisplay"; }
};

}  // namespace game
