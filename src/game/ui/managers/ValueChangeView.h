#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

// A signed value with a title, a caption and an up or down mark: above 0 the increase mark in the increase
// colour, below 0 the decrease mark in the decrease colour, 0 no mark in the normal colour; the number is
// always the absolute value. Main thread only.
class ValueChangeView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::Text> markLabel;
    eng::Ref<eng::Text> valueLabel;

    // All hidden and empty; the title in the heading colour, the others normal.
    void Reset();
    // Reset, all shown, the fixed caption.
    void Clear();
    void SetCaption();
    void SetValueText(std::int32_t value);
    void SetValueColour(std::int32_t value);

    std::string TypeName() const override { return "ValueChangeView"; }
};

}  // namespace game
