#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/field/view/ViewObjectLayout.h"

namespace game {

class FieldActor;

// Where a field object is drawn, apart from where it logically stands: the display place the field map
// controller lays out each frame relative to the main field camera (its z the depth that sorts it by screen
// row), the cached copy of it, and the object's map-window marker (a transform the map camera draws, when it
// has one). A detached object is drawn at the origin.
class ViewObjectDisplay : public eng::MonoBehaviour {
public:
    // The display of the actor's game object, added the first time (the actor's depth rule).
    static ViewObjectDisplay& Ensure(FieldActor& actor);

    std::string TypeName() const override { return "ViewObjectDisplay"; }

    ViewObjectLayout::DepthKind kind = ViewObjectLayout::DepthKind::Plain;
    bool detached = false;
    // The actor's view flag: on in the flat view (the field map controller sets every actor's together).
    bool viewFlag = true;
    // Half a row per unit: a larger bias draws the object behind others of its row.
    float sortBias = 0.0f;
    // The separate sprite of a sprite-child object (its local y sinks the depth below 0).
    eng::Ref<eng::Transform> sprite;
    eng::Ref<eng::Transform> marker;
    eng::Vector3 displayPosition;
    eng::Vector3 cachedDisplayPosition;
};

}  // namespace game
