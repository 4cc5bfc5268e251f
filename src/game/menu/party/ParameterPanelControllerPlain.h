#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/menu/controllers/ParameterPanelController.h"

namespace eng {
class CanvasGroup;
}

namespace game {

class MenuPanelOwner;

namespace items {
class RowListView;
}

// The parameter panel of a menu window: shown at alpha 1 in place, hidden at alpha 0 off screen (at
// (10000, 10000, 0)) and still active, so its screen keeps stepping it. Back closes the window it was opened
// from, or leaves a deriving screen's state 2 for state 1, or raises the close event. Main thread only.
class ParameterPanelControllerPlain : public ParameterPanelController {
public:
    static constexpr float kHiddenOffset = 10000.0f;

    // Prefab settings.
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<items::RowListView> rowView;

    // The panel's window kept, then the base's initialisation.
    void Initialize(MenuPanelOwner* owner);
    void SetShown(bool shown) override;
    bool Back() override;

    MenuPanelOwner* owner() const { return owner_; }

    std::string TypeName() const override { return "ParameterPanelControllerPlain"; }

protected:
    void ResetRowView() override;

private:
    MenuPanelOwner* owner_ = nullptr;
};

}  // namespace game
