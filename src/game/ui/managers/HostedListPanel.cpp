/*
 * Scrolls a hosted list to an item through EntrySelectScreen, in a coroutine that never yields.
 */
#include "game/ui/managers/HostedListPanel.h"

#include <utility>

#include "engine/core/Object.h"
#include "game/ui/managers/EntrySelectScreen.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

eng::Routine HostedListPanel::ScrollToRowNow(RecyclingListView* listView, std::int32_t index,
                                             std::function<void()> onDone) {
    const eng::Ref<RecyclingListView> list(listView);
    if (eng::Alive(list.get()) && list->GetRowById(index) == nullptr)
        EntrySelectScreen::ScrollToRow(list.get(), index, nullptr, 1);
    // Outside the test above, so a caller waiting on onDone is told even when the list is gone.
    if (onDone)
        onDone();
    co_return;
}

}  // namespace game
