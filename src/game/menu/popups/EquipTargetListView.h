#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;

// The parts of the pointer shop's equipment target list: the offered item's name with its icon, five header
// labels (the fifth shows the item's value), the decide button with its caption, the description of what
// the chosen slot holds, and a footer. Missing parts are skipped. Main thread only.
class EquipTargetListView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<IconLabelView> iconLabel;
    eng::Ref<eng::Text> label1;
    eng::Ref<eng::Text> label2;
    eng::Ref<eng::Text> label3;
    eng::Ref<eng::Text> label4;
    eng::Ref<eng::Text> label5;
    eng::Ref<eng::Button> decideButton;
    eng::Ref<eng::Text> decideLabel;
    eng::Ref<eng::Text> descriptionLabel;
    eng::Ref<eng::Text> footer;

    // The name cleared in the normal colour; every label hidden, empty and normal.
    void Clear();
    // Clear, then labels 1, 2, 4 and 5, the description, the decide caption (the yes/no popup's confirm
    // text) and the footer shown; label 3 stays hidden.
    void Reset();

    std::string TypeName() const override { return "EquipTargetListView"; }
};

}  // namespace game
