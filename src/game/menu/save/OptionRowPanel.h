#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class MenuCursor;

// One option row of a panel: its entry's kind (1 or 2) and label, and the animator its look is set on.
class OptionPanelRow : public eng::MonoBehaviour {
public:
    std::int32_t kind = 0;
    std::string label;
    eng::Ref<eng::Animator> animator;

    std::string TypeName() const override { return "OptionPanelRow"; }
};

// A menu panel with an id and option rows of kind 1 or 2: the first kind-1 row is shown or hidden, the first
// kind-2 row's animator flag set. Main thread only.
class OptionRowPanel : public eng::MonoBehaviour {
public:
    // The animator flag of the kind-2 row.
    static constexpr const char* kKindTwoFlag = "Marked";

    std::int32_t id = 0;
    std::vector<eng::Ref<OptionPanelRow>> rows;

    static bool IsKindOne(const OptionPanelRow* row) { return row != nullptr && row->kind == 1; }
    static bool IsKindTwo(const OptionPanelRow* row) { return row != nullptr && row->kind == 2; }

    // The first row of the kind, none when the panel has none.
    OptionPanelRow* FirstOfKind(std::int32_t kind) const;
    // The first kind-1 row shown or hidden; nothing without one.
    void ShowKindOneRow(bool on);
    // The first kind-2 row's animator flag; nothing without the row or its animator.
    void SetKindTwoRowFlag(bool on);

    std::string TypeName() const override { return "OptionRowPanel"; }
};

// A group of option row panels: a selected position, a cursor and a selection callback (type, id).
class OptionRowPanelGroup : public eng::MonoBehaviour {
public:
    using Selected = std::function<void(std::int32_t type, std::int32_t id)>;

    std::vector<eng::Ref<OptionRowPanel>> panels;
    eng::Ref<MenuCursor> cursor;
    Selected onSelected;
    std::int32_t selectedPosition = 0;

    // Every panel's first kind-1 row shown or hidden.
    void ShowKindOneRows(bool on);
    // The position of the first panel with the id, 0 when none has it.
    std::int32_t PositionOfPanel(std::int32_t panelId) const;
    // The position of the panel with the id (0 when none has it) selected, the cursor on that panel's first
    // row of the type (kept where it is without one), then the callback told (type, id).
    void Select(std::int32_t type, std::int32_t panelId);

    std::string TypeName() const override { return "OptionRowPanelGroup"; }
};

}  // namespace game
