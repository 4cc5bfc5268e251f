/*
 * Runs the shared empty state first, then shows the value caption.
 */
#include "game/menu/party/SlotEntryListView.h"

namespace game {

void SlotEntryListView::ShowEmpty() {
    EntryListViewBase::ShowEmpty();
    ShowValueCaption();
}

}  // namespace game
