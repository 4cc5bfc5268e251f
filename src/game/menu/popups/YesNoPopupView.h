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

// The parts of the pointer shop's yes/no popup: the title and the message, three layout labels (the third
// may be missing), and the cancel and confirm buttons with their captions. Main thread only.
class YesNoPopupView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<IconLabelView> title;
    eng::Ref<IconLabelView> message;
    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::Text> secondLabel;
    eng::Ref<eng::Button> cancelButton;
    eng::Ref<eng::Text> cancelLabel;
    eng::Ref<eng::Button> confirmButton;
    eng::Ref<eng::Text> confirmLabel;
    eng::Ref<eng::Text> thirdLabel;

    // Both icon labels cleared and not highlighted; the layout labels hidden, empty and normal.
    void Clear();
    // Clear, then the layout labels shown.
    void Reset();

    std::string TypeName() const override { return "YesNoPopupView"; }
};

}  // namespace game
