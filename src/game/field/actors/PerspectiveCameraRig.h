#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/system/input/GroupMember.h"

namespace game {

class CurvedScreenPlane;
class FieldActorVisual;

// The scene objects of the tilted field view, held on the rig object: the sky drawn above the horizon, the
// pivot whose local rotation is (pitch, 0, roll), the counter part that keeps facing the camera as the flat
// view did, the plane that shows the map, the plane in front of it that shows an area's backdrop, the
// perspective camera and the rig's own sprite visual (which takes the player's look while an actor is
// watched). The perspective field camera shapes them; the rig only holds them.
// What the rig visual takes part in the object group registry through while an actor is watched.
class PerspectiveRigMember : public GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
    std::string TypeName() const override { return "PerspectiveRigMember"; }
};

class PerspectiveCameraRig : public eng::MonoBehaviour {
public:
    eng::Ref<CurvedScreenPlane> sky;
    eng::Ref<eng::Transform> pivot;
    eng::Ref<eng::Transform> counterPart;
    eng::Ref<eng::Renderer> mapPlane;
    eng::Ref<eng::Renderer> backdropPlane;
    eng::Ref<eng::Camera> camera;
    eng::Ref<FieldActorVisual> rigVisual;

    // A rig object under the parent with every part made: the pivot holds the camera and the counter part,
    // the counter part the two planes; the sky and the rig visual sit under the rig. The camera draws into
    // no texture until one is given.
    static PerspectiveCameraRig* Build(eng::Transform* parent);

    // Lets the sky go, destroys the map plane's material (its main texture and shader cleared first) and
    // clears the camera's target texture to transparent.
    void Release();

    std::string TypeName() const override { return "PerspectiveCameraRig"; }
};

}  // namespace game
