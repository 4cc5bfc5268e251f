#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/system/input/PointerState.h"

namespace game {

class TouchArea;

// An on-screen object that the pointer manager offers pointer 0 each frame: it drives its touch area (which
// it disables, so the engine does not run it as well), sizes the area's colliders to its screen rectangle and
// says whether it is touched, for the manager's top receiver order. Registers with the manager when it starts
// and leaves it when it goes; the manager skips it while its object is inactive. Main thread only.
class PointerReceiver : public eng::MonoBehaviour {
public:
    // Scene settings.
    eng::Ref<eng::RectTransform> rect;
    std::int32_t order = 1;
    eng::Ref<eng::BoxCollider2D> collider2D;
    eng::Ref<eng::BoxCollider> collider3D;
    std::int32_t hitChannel = 1;
    eng::Ref<TouchArea> touchArea;

    // Binds the touch area (the 3-D collider's, else the 2-D collider's, else its own object's) and sizes it.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sets the rectangle's size and place and the colliders' sizes.
    void ApplySize(eng::Vector3 size, eng::Vector3 localPosition);
    // Hands the pointer (pointer 0 when none) to the touch area: its hit test, then its press tracking.
    void HandlePointer(std::shared_ptr<PointerState> pointer);
    // The area's hit with its pointer pressed or held; false without an area.
    bool IsTouched() const;
    void SetActive(bool active);

    std::string TypeName() const override { return "PointerReceiver"; }

private:
    bool registered_ = false;
};

}  // namespace game
