#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Graphic;
class Text;
}  // namespace eng

namespace game::title {

// The labels of one before-and-after parameter line: the name, a mark, the old and the new value, the rise
// indicator (a graphic that tilts) and two extra labels.
class StatChangeRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::Text> markLabel;
    eng::Ref<eng::Text> oldValueLabel;
    eng::Ref<eng::Text> newValueLabel;
    eng::Ref<eng::Graphic> riseIndicator;
    eng::Ref<eng::Text> extraLabel1;
    eng::Ref<eng::Text> extraLabel2;

    // Every part hidden; the name empty in the caption colour, the mark's text in the caption colour, both
    // values empty, the extra labels' text in the normal and the increase colour.
    void Reset();
    // Reset, then the old value, the new value and the name shown.
    void ResetAndShow();
    // The indicator's colour (a colour table entry), tilt about z in degrees, and visibility.
    void SetIndicator(std::int32_t colourEntry, float degrees, bool visible);
    // The lines every before-and-after row draws alike. The parameter's name (its kind's name key), both
    // values and the rise look: a rise shows the new value and the indicator in the increase colour, tilted
    // 45 degrees; otherwise both are hidden in the normal colour, untilted (the old value keeps what Reset or
    // ApplyMode gave it).
    void ShowValues(std::int32_t parameterType, std::int32_t oldValue, std::int32_t newValue);
    // Without values only the first extra label shows; with values both values, the indicator and the mark,
    // and the second extra label when emphasised. The name then in the normal colour.
    void ApplyMode(bool showValues, bool emphasise);
    // The name in the normal colour; the values, indicator, mark and extra labels hidden.
    void HideValues();

    std::string TypeName() const override { return "StatChangeRowView"; }
};

// One parameter of a before-and-after comparison. A rise shows the new value and the indicator in the
// increase colour, tilted 45 degrees; an unchanged or lower value shows only the old value. Main thread only.
class StatChangeRow : public eng::MonoBehaviour {
public:
    // Which parameter the row shows (a prefab setting).
    std::int32_t parameterType = 0;
    eng::Ref<StatChangeRowView> view;

    std::int32_t GetParameterType() const { return parameterType; }
    void SetName(const std::string& text);
    void Reset();
    // The parameter's name, both values, and the rise look (only the new value label's and the indicator's
    // visibility change: the old value keeps what Reset or SetMode gave it).
    void SetValues(std::int32_t oldValue, std::int32_t newValue);
    // Without values only the first extra label shows; with values both values, the indicator and the
    // mark, and the second extra label when emphasised.
    void SetMode(bool showValues, bool emphasise);
    // The name in the normal colour; the values, indicator, mark and extra labels hidden.
    void Clear();
    // Shows the row's object (a comparison page lays its rows out one per frame).
    void Show();

    std::string TypeName() const override { return "StatChangeRow"; }
};

}  // namespace game::title
