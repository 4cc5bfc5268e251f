#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// The parts of a party row of the item use screen: the member's name label. A missing label is skipped.
// Main thread only.
class PartyTargetRowView : public eng::MonoBehaviour {
public:
    // Prefab setting.
    eng::Ref<eng::Text> nameLabel;

    // Activates the name label.
    void ShowLabel();

    std::string TypeName() const override { return "PartyTargetRowView"; }
};

}  // namespace game
