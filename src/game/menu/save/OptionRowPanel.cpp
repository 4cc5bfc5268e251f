#include "game/menu/save/OptionRowPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

OptionPanelRow* OptionRowPanel::FirstOfKind(std::int32_t kind) const {
    for (const eng::Ref<OptionPanelRow>& row : rows)
        if (row && row->kind == kind)
            return row.get();
    return nullptr;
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
        if (panel)
            panel->ShowKindOneRow(on);
}

std::int32_t OptionRowPanelGroup::PositionOfPanel(std::int32_t panelId) const {
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i] && panels[i]->id == panelId)
            return static_cast<std::int32_t>(i);
    return 0;
}

void OptionRowPanelGroup::Select(std::int32_t type, std::int32_t panelId) {
    selectedPosition = PositionOfPanel(panelId);
    OptionRowPanel* panel = static_cast<std::size_t>(selectedPosition) < panels.size()
                                ? panels[static_cast<std::size_t>(selectedPosition)].get()
                                : nullptr;
    if (panel != nullptr && cursor)
        if (OptionPanelRow* row = panel->FirstOfKind(type))
            cursor->Follow(row->gameObject());
    if (onSelected)
        onSelected(type, panelId);
}

}  // namespace game
