#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The parts of the pointer shop's detail panel: where the row list is made, the two anchors the body slides
// between, the body, and the frame drawn round the party's rows. Main thread only.
class ShopDetailPanelView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Transform> listParent;
    eng::Ref<eng::Transform> startAnchor;
    eng::Ref<eng::Transform> endAnchor;
    eng::Ref<eng::Transform> body;
    eng::Ref<eng::GameObject> frame;

    std::string TypeName() const override { return "ShopDetailPanelView"; }
};

}  // namespace game
