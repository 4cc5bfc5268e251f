/*
 * Sits between a row's type and its view: it looks up the title and passes plain-look changes to
 * the toggles, skipping empty toggle entries.
 */
#include "game/ui/managers/IconToggleRowPresenter.h"

#include <array>

#include "game/core/MessageKeys.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

std::string IconToggleRowPresenter::GetTitle(std::int32_t type) {
    // The message-key places of the titles of types 1 to 5.
    static constexpr std::array<std::int32_t, 5> kToggleRowTitles{449, 451, 453, 452, 450};
    // The range test guards the array index below: type 2 reads index 1, key place 451. An empty
    // title comes back for other types or before the MessageTable exists.
    if (type < 1 || type > 5 || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(
        MessageKeys::At(kToggleRowTitles[static_cast<std::size_t>(type - 1)]), true);
}

void IconToggleRowPresenter::Refresh() {
    if (!view)
        return;
    // The view's refresh resets the title label, so the title must be written after it.
    view->Refresh();
    UiViewUtil::SetText(view->titleLabel.get(), GetTitle(type));
}

void IconToggleRowPresenter::ShowAllPlain(bool plain) {
    if (!view)
        return;
    for (const eng::Ref<IconToggleView>& toggle : view->toggles)
        if (toggle)
            toggle->ShowPlain(plain);
}

// Toggles of other kinds keep their look, so calls for several kinds add up until
// ShowAllPlain(false).
void IconToggleRowPresenter::ShowPlainById(IconKind id) {
    if (!view)
        return;
    for (const eng::Ref<IconToggleView>& toggle : view->toggles)
        if (toggle && toggle->toggleId == id)
            toggle->ShowPlain(true);
}

}  // namespace game
