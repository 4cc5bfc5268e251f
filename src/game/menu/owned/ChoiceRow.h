#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game::owned {

class ChoiceLabel;

// One answer row of the message choice panels: its position and its label. The message choice panels'
// row; the choice popups' ChoiceRow is game::ChoiceRow.
class ChoiceRow : public eng::MonoBehaviour {
public:
    // The row's click receiver: the position its panel numbers it with, and the action the panel installs.
    struct ClickTarget {
        std::int32_t index = 0;
        std::function<void(std::int32_t)> onClick;
    };

    // Prefab settings.
    eng::Ref<ChoiceLabel> label;
    // The row's position in its panel.
    std::int32_t index = 0;
    ClickTarget clickTarget;

    // A click on the row: the installed action with the click target's index (nothing without one).
    void Click();

    // The label emptied, in the normal colour and shown.
    void Reset();
    // Stores the position and shows the text as displayed: line ends and entities normalised, the message
    // markup's tags removed (its particles kept), as every message text is shown.
    void SetText(std::int32_t rowIndex, const std::string& text);
    // The highlight colour when selected, else the normal one.
    void SetSelected(bool selected);

    std::string TypeName() const override { return "owned::ChoiceRow"; }
};

}  // namespace game::owned
