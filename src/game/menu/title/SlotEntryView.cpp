/*
 * Passes drawing calls on to the slot's cell, which is looked up afresh each time.
 */
#include "game/menu/title/SlotEntryView.h"

#include "engine/core/GameObject.h"
#include "game/menu/title/IconLabelCell.h"
#include "game/menu/title/MemberSlotGroup.h"

namespace game::title {

// Without a cell the anchor is withheld even if it is set, so callers must handle null.
eng::GameObject* SlotEntryView::GetAnchorA() const {
    return cell ? anchorA.get() : nullptr;
}

eng::GameObject* SlotEntryView::GetAnchorB() const {
    return cell ? anchorB.get() : nullptr;
}

void SlotEntryView::SetColor(std::uint32_t packedColour) {
    if (IconLabelCell* view = cell.get())
        view->SetColor(packedColour);
}

void SlotEntryView::SetIcon(eng::Sprite* sprite) {
    if (IconLabelCell* view = cell.get())
        view->SetIcon(sprite);
}

void SlotEntryView::SetOwner(MemberSlotGroup* owner) {
    if (IconLabelCell* view = cell.get())
        view->Bind(owner);
    // Outside the cell check, so group() still answers for a slot without a cell.
    group_ = owner;
}

void SlotEntryView::SetText(const std::string& text) {
    if (IconLabelCell* view = cell.get())
        view->SetText(text);
}

}  // namespace game::title
