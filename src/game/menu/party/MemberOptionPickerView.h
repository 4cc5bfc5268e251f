#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class RecyclingListView;

// The parts of the pointer option picker: the recycling list of option rows, the description, the decide
// button and its label, the cost caption and number. Every part may be missing. Main thread only.
class MemberOptionPickerView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<RecyclingListView> scroll;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Button> decideButton;
    eng::Ref<eng::Text> decideLabel;
    eng::Ref<eng::Text> costCaption;
    eng::Ref<eng::Text> costNumber;

    // The description and the button label emptied in the normal colour, the label given place 215; the cost
    // caption (place 455, caption colour) and the empty cost number hidden.
    void Clear();
    // Clear, then the description and the button label shown.
    void Show();
    // The cost caption and number together.
    void SetCostVisible(bool visible);

    std::string TypeName() const override { return "MemberOptionPickerView"; }
};

}  // namespace game
