/*
 * Forwards a row's icon, colour and text to the cell's view, doing nothing when the view is
 * missing.
 */
#include "game/menu/title/IconLabelCell.h"

#include "engine/core/Component.h"
#include "game/menu/title/IconLabelCellView.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game::title {

void IconLabelCell::Bind(eng::Component* row) {
    // The label is cleared directly rather than through the view's setters, so a cell bound again
    // drops its earlier content before the new owner fills it.
    if (IconLabelCellView* view = holder.get())
        if (IconLabelView* label = view->iconLabel.get())
            label->Clear();
    owner = row;
}

void IconLabelCell::SetIcon(eng::Sprite* sprite) {
    if (IconLabelCellView* view = holder.get())
        view->SetIcon(sprite);
}

void IconLabelCell::SetColor(std::uint32_t packedColour) {
    if (IconLabelCellView* view = holder.get())
        view->SetColor(packedColour);
}

void IconLabelCell::SetText(const std::string& text) {
    if (IconLabelCellView* view = holder.get())
        view->SetText(text);
}

}  // namespace game::title
