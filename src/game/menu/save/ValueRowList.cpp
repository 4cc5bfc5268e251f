/*
 * Keeps the rows of a recycling list in step with one current value. RefreshRows binds a row's
 * button to OnRowClicked, which stores the row's value, lets Select repaint the held rows and then
 * reports the index through rowAction. Rows are looked up by position, and positions without a row
 * are skipped.
 */
#include "game/menu/save/ValueRowList.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/DeferredCallRoutine.h"
#include "game/core/UiExtensions.h"
#include "game/menu/save/ValueRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game::save {

ValueRow* ValueRowList::RowAt(std::int32_t position) const {
    eng::GameObject* object = listView ? listView->GetRowById(position) : nullptr;
    return object != nullptr ? object->GetComponent<ValueRow>() : nullptr;
}

void ValueRowList::RefreshRows(ValueRow& row) {
    if (cursor)
        UiExtensions::SetObjectActive(cursor->gameObject(), listView && listView->GetRowById(cursorIndex_));
    row.SetSelected(row.value == currentValue);
    for (std::int32_t i = 0; i < entryCount; ++i)
        if (ValueRow* held = RowAt(i))
            held->index = i;
    if (!row.clickAction) {
        // The action is stored in the row and may outlast the list, so it captures Refs and tests
        // both at click time.
        eng::Ref<ValueRowList> list(this);
        eng::Ref<ValueRow> self(&row);
        row.clickAction = [list, self] {
            if (list && self)
                list->OnRowClicked(*self);
        };
    }
    if (row.button) {
        // Clearing first keeps a row that is refreshed repeatedly from running its action several
        // times per click.
        row.button->onClick.RemoveAllListeners();
        row.button->onClick.AddListener(row.clickAction);
    }
}

void ValueRowList::OnRowClicked(ValueRow& row) {
    // Set before Select, which compares each held row's value with it.
    currentValue = row.value;
    const std::int32_t index = row.index;
    Select(true, index);
    if (rowAction)
        rowAction(index);
}

void ValueRowList::Select(bool /*animate*/, std::int32_t index) {
    cursorIndex_ = index;
    for (std::int32_t i = 0; i < entryCount; ++i)
        if (ValueRow* held = RowAt(i))
            held->SetSelected(held->value == currentValue);
}

void ValueRowList::RunNextFrame(std::function<void()> action) {
    StartCoroutine(DeferredCallRoutine(std::move(action)));
}

}  // namespace game::save
