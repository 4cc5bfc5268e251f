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
class PressHoldEvents;

// The parts of the pointer shop's quantity popup: the prompt, the product name, the money and count
// captions, the count and the total, the two arrows, the two answers (the first cancels, the second
// decides), the press-and-hold areas over the arrows, and a value with its caption. Missing parts are
// skipped. Main thread only.
class QuantityPopupView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> promptLabel;
    eng::Ref<IconLabelView> nameLabel;
    eng::Ref<eng::Text> moneyCaption;
    eng::Ref<eng::Text> secondCaption;
    eng::Ref<eng::Text> countLabel;
    eng::Ref<eng::Text> totalLabel;
    eng::Ref<eng::Button> upArrow;
    eng::Ref<eng::Button> downArrow;
    eng::Ref<eng::Button> firstAnswer;
    eng::Ref<eng::Text> firstAnswerLabel;
    eng::Ref<eng::Button> secondAnswer;
    eng::Ref<eng::Text> secondAnswerLabel;
    eng::Ref<PressHoldEvents> upHold;
    eng::Ref<PressHoldEvents> downHold;
    eng::Ref<eng::Text> valueCaption;
    eng::Ref<eng::Text> valueLabel;

    // Every label hidden and empty, the money caption in the caption colour and the others in the normal
    // one.
    void Clear();
    // Clear, the name cleared, then every label shown with the fixed captions.
    void Init();
    void SetName(const std::string& text);
    void ShowCountCaptions();
    void ShowValueCaption();

    std::string TypeName() const override { return "QuantityPopupView"; }
};

}  // namespace game
