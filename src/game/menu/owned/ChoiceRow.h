#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game::owned {

class ChoiceLabel;

// One answer row of the message choice panels: its position and its label. The message choice panels'
// row; the choice popups' ChoiceRow is game::ChoiceRow.
class ChoiceRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<ChoiceLabel> label;
    // The row's position in its panel (its click target's index).
    std::int32_t index = 0;

    // The label emptied, in the normal colour and shown.
    void Reset();
    void SetText(std::int32_t rowIndex, const std::string& text);
    // The highlight colour when selected, else the normal one.
    void SetSelected(bool selected);

    std::string TypeName() const override { return "owned::ChoiceRow"; }
};

}  // namespace game::owned
