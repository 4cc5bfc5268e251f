#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ConditionDisplay;

// The parts of a party row of the item use screen: the member's name label, the click part (a button and
// its animator), the condition display (the member's sprite) and the anchor the target cursor sits on. A
// missing part is skipped. Main thread only.
class PartyTargetRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<ConditionDisplay> conditionDisplay;
    eng::Ref<eng::GameObject> anchor;

    // Activates the name label.
    void ShowLabel();
    // The name label reset: hidden, emptied, in the normal text colour.
    void Clear();

    std::string TypeName() const override { return "PartyTargetRowView"; }
};

}  // namespace game
