#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/menu/popups/ChoicePanelBase.h"

namespace eng {
class Component;
}  // namespace eng

namespace game {

// A small panel of rows whose texts are two fixed messages (row i shows key i). A first click on a row
// selects it; a second confirms it, through the kind-2 callback on a row of kind 2 and the confirm callback
// on any other. Main thread only.
class FixedChoicePanel : public ChoicePanelBase {
public:
    // Row i's fixed text key.
    std::array<std::int32_t, 2> keys;

    // Prefab settings.
    eng::Ref<eng::Component> highlightMark;

    // Set by the owner.
    IndexAction onSelect;
    IndexAction onKind2Confirm;
    IndexAction onConfirm;

    FixedChoicePanel();

    // Every row with a key readied and given its text, then the cursor under the first row.
    // InvalidOperationException without rows.
    void Initialize();
    void OnRowClicked(std::int32_t index);
    void OnKind2RowClicked(std::int32_t index);
    // The highlight mark shown, then the row selected.
    void ShowCursorAt(std::int32_t index);
    void HideMark();

    std::string TypeName() const override { return "FixedChoicePanel"; }
};

}  // namespace game
