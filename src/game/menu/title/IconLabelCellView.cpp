/*
 * Forwards a cell's icon, colour and text to its icon label; a missing label is passed over for
 * the icon but is an error for the other two.
 */
#include "game/menu/title/IconLabelCellView.h"

#include "engine/core/Errors.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game::title {

namespace {
// Checks the reference before dereferencing it, so SetColor and SetText need no check of their
// own.
IconLabelView& CellLabel(const eng::Ref<IconLabelView>& label) {
    if (!label)
        throw eng::NullReferenceException("IconLabelCellView: the cell has no icon label");
    return *label.get();
}
}  // namespace

void IconLabelCellView::SetIcon(eng::Sprite* sprite) {
    if (IconLabelView* view = iconLabel.get())
        view->SetIcon(sprite);
}

void IconLabelCellView::SetColor(std::uint32_t packedColour) {
    CellLabel(iconLabel).SetColor(packedColour);
}

void IconLabelCellView::SetText(const std::string& text) {
    TextMarkup::SetTextStripped(&CellLabel(iconLabel), text, false);
}

}  // namespace game::title
