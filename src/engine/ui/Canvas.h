#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace eng {

// The root of a UI tree. Nothing is drawn; the camera its content is drawn with is kept (the game object's
// layer decides whether any camera sees it).
class Canvas final : public Behaviour {
public:
    Canvas() = default;

    // How far in front of the world camera the canvas stands.
    float planeDistance = 100.0f;

    Camera* worldCamera() const { return worldCamera_.get(); }
    void set_worldCamera(Camera* camera) { worldCamera_ = camera; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int value) { sortingOrder_ = value; }

    std::string TypeName() const override { return "Canvas"; }

private:
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
};

}  // namespace eng
