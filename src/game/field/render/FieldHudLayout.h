#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// The scene's placing of the field's on-screen display: for the minimap window (pair 0) and windows 1 to 15
// (pairs 1 to 15) one anchor per screen layout (first: the layout option set, second: clear), the parents the
// HUD builds its windows under, the three parts the HUD modes switch and the four parts of the default HUD.
class FieldHudLayout : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kAnchorPairs = 16;

    std::string TypeName() const override { return "FieldHudLayout"; }

    std::array<std::pair<eng::Ref<eng::Transform>, eng::Ref<eng::Transform>>, kAnchorPairs> anchors;
    eng::Ref<eng::GameObject> mapWindowContainer;
    eng::Ref<eng::Transform> areaPanelParent;
    eng::Ref<eng::Transform> thirdWindowParent;
    eng::Ref<eng::Transform> fourthWindowParent;
    eng::Ref<eng::Transform> minimapParent;
    std::array<eng::Ref<eng::GameObject>, 3> modeParts;
    std::array<eng::Ref<eng::GameObject>, 4> defaultParts;
};

}  // namespace game
