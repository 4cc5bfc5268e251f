/*
 * Keeps one selected index for a list and places a single highlight object on the matching row, or
 * hides it when the index fits none.
 */
#include "game/menu/lists/MenuListScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void MenuListScreen::Reset() {
    selected_ = kNone;
    UiViewUtil::HideObject(highlight.get());
}

void MenuListScreen::SetSelectedIndex(std::int32_t index) {
    selected_ = index;
    eng::GameObject* row = index >= 0 && static_cast<std::size_t>(index) < rows.size()
                               ? rows[static_cast<std::size_t>(index)].get()
                               : nullptr;
    eng::GameObject* mark = highlight.get();
    if (mark == nullptr)
        return;
    if (row == nullptr) {
        UiViewUtil::HideObject(mark);
        return;
    }
    // The position is copied once here, so a row that moves later needs another SetSelectedIndex
    // call.
    mark->transform()->set_position(row->transform()->position());
    UiViewUtil::ShowObject(mark);
}

}  // namespace game
