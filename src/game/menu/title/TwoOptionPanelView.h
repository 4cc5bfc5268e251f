#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {
class IconLabelView;
}  // namespace game

namespace game::title {

// The parts of the shop's two-option question: the two names with their icons, the text pieces of the
// question between and after them, and the two option captions. Main thread only.
class TwoOptionPanelView : public eng::MonoBehaviour {
public:
    // Prefab settings; the third part label may be missing.
    eng::Ref<IconLabelView> firstName;
    eng::Ref<IconLabelView> secondName;
    eng::Ref<eng::Text> firstPart;
    eng::Ref<eng::Text> secondPart;
    eng::Ref<eng::Text> firstOption;
    eng::Ref<eng::Text> secondOption;
    eng::Ref<eng::Text> thirdPart;

    // Both names cleared and highlighted; the five labels hidden, emptied and in the normal colour.
    void Clear();
    // Clear, then the part labels and the option captions shown again.
    void ClearAndShow();

    std::string TypeName() const override { return "title::TwoOptionPanelView"; }
};

}  // namespace game::title
