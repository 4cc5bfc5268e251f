#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class IconLabelView;
}  // namespace game

namespace game::title {

// The parts of the shop's count picker: the caption, the article's name, the fixed captions, the unit
// price, the count and the total, the two arrows and the footer. Main thread only.
class QuantityPickerView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::Text> fixedCaptionA;
    eng::Ref<eng::Text> fixedCaptionB;
    eng::Ref<eng::Text> plainTotalMarker;
    eng::Ref<eng::Text> ruleTotalMarker;
    eng::Ref<eng::Text> secondCaption;
    eng::Ref<eng::Text> fixedCaptionC;
    eng::Ref<eng::Text> fixedCaptionD;
    eng::Ref<eng::Text> unitPriceText;
    eng::Ref<eng::Text> countText;
    eng::Ref<eng::Text> totalText;
    eng::Ref<eng::GameObject> minusArrow;
    eng::Ref<eng::GameObject> plusArrow;
    eng::Ref<eng::Text> footerCaption;
    eng::Ref<eng::Text> footerValue;

    // The labels hidden and emptied in their colours, both arrows hidden.
    void Reset();
    // The fixed captions shown with their texts.
    void ShowFixedCaptions();
    // The second caption's text: the alternative one when set.
    void SetCaption(bool alternative);
    // With `all`, the count, the rule-total marker, fixed captions B and C and the unit price emptied.
    void ClearValueTexts(bool all);
    void ShowArrows(bool minus, bool plus);

    std::string TypeName() const override { return "title::QuantityPickerView"; }
};

}  // namespace game::title
