#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class LabeledButton;

// The parts of the member detail page: captions, the listed record texts, the capped and refreshed values,
// the kind name and the kind value's text, the two stepping buttons, the rule part, the page root and the
// third button (the way into the member's slot lists). Missing parts are skipped. Main thread only.
class MemberDetailView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> captionA;
    std::vector<eng::Ref<eng::Text>> recordTexts;
    eng::Ref<eng::Text> captionB;
    eng::Ref<eng::Text> cappedValueText;
    eng::Ref<eng::Text> captionC;
    eng::Ref<eng::Text> refreshedValueText;
    eng::Ref<eng::Text> extraCaptionA;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Text> extraCaptionB;
    eng::Ref<eng::Text> valueKeyText;
    eng::Ref<eng::Button> stepButtonA;
    eng::Ref<eng::Button> stepButtonB;
    eng::Ref<eng::GameObject> ruleObjectA;
    eng::Ref<eng::GameObject> pageRoot;
    eng::Ref<LabeledButton> thirdButton;

    // The five captions in the caption colour with their fixed texts, every value and record text emptied in
    // the normal text colour, the third button captioned.
    void Reset();
    // Reset, then the five captions, the value texts and the record texts shown.
    void Show();

    std::string TypeName() const override { return "MemberDetailView"; }
};

}  // namespace game
