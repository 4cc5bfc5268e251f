#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PointerEventData.h"

namespace game {

// Relays a click on a screen part to the primary action when it was made with the mouse button bound to the
// decide action (left or right), and to the secondary action otherwise; a middle click also runs the middle
// action. With no mouse binding for decide (the player bound it to keys only) every click counts as not
// matching and runs the secondary action. Missing callbacks are skipped. The engine's pointer event module
// sends it the clicks on its part.
class ClickRelay : public eng::MonoBehaviour, public eng::IPointerClickHandler {
public:
    void OnPointerClick(const eng::PointerEventData& event) override;

    std::function<void()> primaryAction;
    std::function<void(const std::any&)> primaryWithArgument;
    std::function<void()> secondaryAction;
    std::function<void()> middleAction;
    std::any argument;

    std::string TypeName() const override { return "ClickRelay"; }
};

}  // namespace game
