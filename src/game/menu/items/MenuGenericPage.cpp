/*
 * Passes the title's text and the page's visibility on to the UiExtensions helpers, keeping no
 * state besides the title reference.
 */
#include "game/menu/items/MenuGenericPage.h"

#include "game/core/UiExtensions.h"

namespace game::items {

void MenuGenericPage::SetTitle(std::string_view text) {
    UiExtensions::SetTextSafe(title.get(), text);
}

void MenuGenericPage::SetVisible(bool visible) {
    UiExtensions::SetComponentActive(this, visible);
}

}  // namespace game::items
