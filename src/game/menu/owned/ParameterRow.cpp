/*
 * Passes a parameter line's text and visibility on to its view, with the numbers turned into
 * decimal text; Fill runs the setters in turn to cover a whole record.
 */
#include "game/menu/owned/ParameterRow.h"

#include <string>

#include "game/menu/owned/ParameterRowView.h"

namespace game::owned {

void ParameterRow::Set(const std::string& name, std::int32_t firstValue) {
    if (!view)
        return;
    view->SetName(name);
    view->SetFirstValue(std::to_string(firstValue));
}

void ParameterRow::SetSecondValue(std::int32_t value) {
    if (view)
        view->SetSecondValue(std::to_string(value));
}

void ParameterRow::SetSecondVisible(bool visible) {
    if (view)
        view->SetSecondVisible(visible);
}

void ParameterRow::SetMarkVisible(bool visible) {
    if (view)
        view->SetMarkVisible(visible);
}

void ParameterRow::SetEmpty() {
    if (view)
        view->SetEmpty();
}

void ParameterRow::Fill(const std::string& name, std::int32_t firstValue, std::int32_t secondValue,
                        bool markShown, bool secondShown) {
    Set(name, firstValue);
    SetSecondValue(secondValue);
    SetMarkVisible(markShown);
    // The second value's text is written either way; with a second kind of 0 it is hidden even
    // when secondShown is true.
    SetSecondVisible(secondKind != 0 && secondShown);
}

}  // namespace game::owned
