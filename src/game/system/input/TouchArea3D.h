#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/physics3d/BoxCollider.h"
#include "game/system/input/TouchArea.h"

namespace game {

// A touch area hit through a 3-D collider: a ray from the screen point through the main view camera (hit
// channel not 0) or the UI camera (channel 0). Nothing is hit while a UI object is selected.
class TouchArea3D : public TouchArea {
public:
    // Scene settings.
    eng::Ref<eng::BoxCollider> collider3D;
    std::int32_t hitChannel = 1;

    // False without a collider, while the event system has a selected object, or without a camera;
    // otherwise whether the ray through the point meets a collider of this object.
    bool HitTestAt(eng::Vector2 position) override;
    // False while the pointer manager reports no contact; otherwise whether the manager's cached hits of the
    // channel hold this object (there is no cache, so false: the area claims contacts through HitTestAt).
    bool HitTest() override;

    std::string TypeName() const override { return "TouchArea3D"; }

protected:
    bool SearchesContacts() const override { return true; }
};

}  // namespace game
