#include "game/menu/popups/MenuListPage.h"

#include <utility>

namespace game {

eng::Routine MenuListPage::ScrollToRowRoutine(std::int32_t rowId, std::function<void()> done) {
    const eng::Ref<RecyclingListView> view = list;
    if (view && view->GetRowById(rowId) == nullptr) {
        // The start side: the item's line at the list's top.
        view->ScrollToIndex(rowId, 0);
        co_yield nullptr;
    }
    if (done)
        done();
}

}  // namespace game
