#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Camera;
}  // namespace eng

namespace game {

class ChartMapView;

// The chart's pointer: a point on the chart that follows the mouse through the chart's camera (while the
// mouse moves) and the direction inputs, which the map view hovers markers by. The hold flag is set while
// its input gate's hold action is held. Main thread only.
class ChartPointer : public eng::Component {
public:
    // How far a direction input moves the pointer in a second.
    static constexpr float kStepPerSecond = 240.0f;

    ChartMapView* mapView = nullptr;
    bool hold = false;

    void SetCamera(eng::Camera* camera);
    eng::Camera* GetCamera() const { return camera_.get(); }

    const eng::Vector2& GetPosition() const { return position_; }
    void SetPosition(const eng::Vector2& position) { position_ = position; }
    // One step of the pointer: the mouse's new place when it moved, else the direction inputs.
    void Step(float deltaSeconds);
    // What the input gate passes on when it closes while the hold action is held or released.
    void OnGateClosed() { hold = false; }

    std::string TypeName() const override { return "ChartPointer"; }

private:
    eng::Ref<eng::Camera> camera_;
    eng::Vector2 position_{};
    eng::Vector3 lastMouse_{};
    bool mouseSeen_ = false;
};

}  // namespace game
