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
}  // namespace game

namespace game::lists {

// The parts of the key-driven lists' count popup: the caption, the title, two fixed labels, the count and the
// maximum, the two answer buttons with their labels, the plus and minus buttons and their press-and-hold
// parts. Main thread only.
class QuantityPopupView : public eng::MonoBehaviour {
public:
    // The fixed labels' message keys.
    static constexpr int kFirstFixedKey = 195;
    static constexpr int kSecondFixedKey = 13;

    // Prefab settings.
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<IconLabelView> title;
    eng::Ref<eng::Text> firstFixedLabel;
    eng::Ref<eng::Text> countLabel;
    eng::Ref<eng::Text> maximumLabel;
    eng::Ref<eng::Text> secondFixedLabel;
    eng::Ref<eng::Button> buttonA;
    eng::Ref<eng::Text> buttonALabel;
    eng::Ref<eng::Button> buttonB;
    eng::Ref<eng::Text> buttonBLabel;
    eng::Ref<eng::Button> plusButton;
    eng::Ref<eng::Button> minusButton;
    eng::Ref<PressHoldEvents> plusPress;
    eng::Ref<PressHoldEvents> minusPress;

    // The title cleared; the five labels hidden, emptied and in the normal colour.
    void Reset();
    // Reset, the five labels shown and the two fixed labels given their texts.
    void ResetAndShow();

    std::string TypeName() const override { return "lists::QuantityPopupView"; }
};

}  // namespace game::lists
