/*
 * Finds option rows by kind and panels by id, and applies visibility, an animator flag or a
 * selection to what was found. The group passes visibility on to its living panels, and each panel
 * looks up its own first matching row. When no row matches, the rows and the cursor stay as they
 * are.
 */
#include "game/menu/save/OptionRowPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/LiveRefList.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

OptionPanelRow* OptionRowPanel::FirstOfKind(std::int32_t kind) const {
    return LiveRefList::First(rows, [kind](const OptionPanelRow& row) { return row.kind == kind; });
}

void OptionRowPanel::ShowKindOneRow(bool on) {
    if (OptionPanelRow* row = FirstOfKind(1))
        UiExtensions::SetComponentActive(row, on);
}

void OptionRowPanel::SetKindTwoRowFlag(bool on) {
    if (OptionPanelRow* row = FirstOfKind(2))
        AnimatorUtil::SetBoolSafe(row->animator.get(), kKindTwoFlag, on);
}

void OptionRowPanelGroup::ShowKindOneRows(bool on) {
    for (const eng::Ref<OptionRowPanel>& panel : panels)
        if (eng::Alive(panel.get()))
            panel->ShowKindOneRow(on);
}

std::int32_t OptionRowPanelGroup::PositionOfPanel(std::int32_t panelId) const {
    // An id no panel carries selects the first position.
    return LiveRefList::PositionOfFirst(
               panels, [panelId](const OptionRowPanel& panel) { return panel.id == panelId; })
        .value_or(0);
}

void OptionRowPanelGroup::Select(std::int32_t type, std::int32_t panelId) {
    selectedPosition = PositionOfPanel(panelId);
    OptionRowPanel* panel = LiveRefList::At(panels, selectedPosition);
    if (panel != nullptr && eng::Alive(cursor.get()))
        if (OptionPanelRow* row = panel->FirstOfKind(type))
            cursor->Follow(row->gameObject());
    // The callback gets the requested id even when no panel carries it: with panels 3 and 5,
    // Select(1, 9) stores position 0 yet reports (1, 9).
    if (onSelected)
        onSelected(type, panelId);
}

}  // namespace game
