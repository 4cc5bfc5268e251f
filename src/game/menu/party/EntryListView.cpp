/*
 * Runs the shared reset first, then hides the header object, which the base lacks.
 */
#include "game/menu/party/EntryListView.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"

namespace game {

void EntryListView::Reset() {
    EntryListViewBase::Reset();
    UiExtensions::SetObjectActive(header.get(), false);
}

}  // namespace game
