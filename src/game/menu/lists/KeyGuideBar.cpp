#include "game/menu/lists/KeyGuideBar.h"

#include "game/core/UiExtensions.h"

namespace game {

void KeyGuideBar::SetEntries(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    UiExtensions::SetComponentActive(this, true);
}

void KeyGuideBar::Clear() {
    entries_.clear();
    UiExtensions::SetComponentActive(this, false);
}

}  // namespace game
