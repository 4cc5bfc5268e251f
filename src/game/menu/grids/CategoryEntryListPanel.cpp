/*
 * Adapts the shared catalogue list to one category's entries. The constructor sets the rules by
 * which the base list behaves differently here, and the remaining methods add the category header,
 * the jump from outside and the frame step.
 */
#include "game/menu/grids/CategoryEntryListPanel.h"

#include <utility>

#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/setup/CatalogueCategory.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/tasks/TaskRunner.h"  // the list's runner, destroyed with the panel
#include "game/ui/widgets/MenuCursor.h"

namespace game::grids {

CategoryEntryListPanel::CategoryEntryListPanel() {
    rules_.reportIndex = true;
    rules_.thirdButtonBlocksDecide = false;
    rules_.showCursorOnEntries = true;
    rules_.wheelOnlyWhileMoving = true;
    rules_.topPosition = kTopPosition;
}

void CategoryEntryListPanel::Setup(setup::CatalogueResources* resources, CursorChange onCursorChange,
                                   Decided onDecide) {
    SetupList(resources, std::move(onCursorChange), std::move(onDecide));
}

void CategoryEntryListPanel::SetHeader(const setup::CatalogueCategory& category) {
    // Both an unset lookup and an unknown id end as null, which leaves the previous header text
    // standing.
    const MasterRecord* record = categoryRecords ? categoryRecords(category.id) : nullptr;
    if (record == nullptr)
        return;
    const std::string& key = record->GetString(0);
    UiExtensions::SetTextSafe(headerLabel.get(),
                              MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key);
}

void CategoryEntryListPanel::JumpTo(std::int32_t index) {
    if (MenuCursor* moved = cursor())
        moved->SetIndex(index);
    // The selection is put off until the row exists. It is passed no index, so the cursor has to
    // be moved before it runs.
    WaitForRow(index, [this] { SelectCurrent(0, false); });
    PlaySe(kMoveSound);
}

void CategoryEntryListPanel::Frame() {
    Tick();
    UpdateTasks();
}

}  // namespace game::grids
