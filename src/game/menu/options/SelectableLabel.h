#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/IPointerClickHandler.h"
#include "game/menu/options/SelectableLabelView.h"

namespace game::options {

// A text a screen marks as its current one by colour (a value row of the title settings' value list, which
// takes the mark off every row and puts it on the current one). Without a view every operation does
// nothing. Its click part (a left click on the label, or Click) reports the label's position to its owner's
// click action. Main thread only.
class SelectableLabel : public eng::MonoBehaviour, public eng::IPointerClickHandler {
public:
    std::shared_ptr<SelectableLabelView> view;
    // Set by the owner: the label's place in its list and what a click does with it.
    std::int32_t position = 0;
    std::function<void(std::int32_t)> clicked;

    void SetText(std::string_view text);
    // The highlight colour while marked, the normal text colour otherwise.
    void SetHighlighted(bool highlighted);
    // The view's Reset: the text empty, hidden and in the normal colour, the root shown.
    void Reset();
    // Reports the position once to the click action (nothing without one).
    void Click();
    void OnPointerClick(const eng::PointerEventData& event) override;

    std::string TypeName() const override { return "options::SelectableLabel"; }
};

}  // namespace game::options
