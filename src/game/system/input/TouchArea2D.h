#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "game/system/input/TouchArea.h"

namespace eng {
class Camera;
}

namespace game {

// A touch area hit through a 2-D collider: the screen point is turned into a world point by the UI camera
// (the world camera of the canvases) at the canvas's plane distance, and the collider is tested there.
class TouchArea2D : public TouchArea {
public:
    // The distance used without a canvas.
    static constexpr float kDefaultPlaneDistance = 100.0f;

    // Scene settings.
    eng::Ref<eng::Collider2D> collider2D;
    eng::Ref<eng::Canvas> canvas;

    float GetPlaneDistance() const;
    // False without a collider; otherwise whether the collider overlaps the world point under the position.
    bool HitTestAt(eng::Vector2 position) override;
    // False while the pointer manager reports no contact; otherwise the test at the pointer's position.
    bool HitTest() override;

    // (0, 0, 0) without a camera, else the camera's world point under (x, y) at the distance.
    static eng::Vector3 ScreenToWorld(const eng::Camera* camera, eng::Vector2 position, float distance);
    static bool HasCameraManager();

    std::string TypeName() const override { return "TouchArea2D"; }

protected:
    bool SearchesContacts() const override { return true; }
};

}  // namespace game
