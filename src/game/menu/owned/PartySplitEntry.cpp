/*
 * Turns a character into the figure and number of one screen entry, reaching both through the
 * view. The view and the figure are tested for being alive at each use, since either may be
 * missing or destroyed while the entry remains.
 */
#include "game/menu/owned/PartySplitEntry.h"

#include "engine/ui/Text.h"
#include "game/menu/owned/PartySplitEntryView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/SpriteAnimationRow.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void PartySplitEntry::Clear() {
    if (PartySplitEntryView* view = entryView.get(); eng::Alive(view))
        view->Clear();
}

ConditionDisplay* PartySplitEntry::Graphic() const {
    PartySplitEntryView* view = entryView.get();
    ConditionDisplay* graphic = eng::Alive(view) ? view->GetMemberGraphic() : nullptr;
    return eng::Alive(graphic) ? graphic : nullptr;
}

void PartySplitEntry::SetCharacter(const OwnedCharacter* character) {
    // The id is kept before the figure is looked up, so shownId() answers even for an entry
    // without a figure.
    shownId_ = character != nullptr ? character->GetId() : 0;
    ConditionDisplay* graphic = Graphic();
    if (graphic == nullptr)
        return;
    // The frame is set before the figure is shown, so a hidden figure does not come up with the
    // former character's picture. With no character the row keeps its frame.
    if (character != nullptr)
        if (SpriteAnimationRow* row = graphic->GetRow(); eng::Alive(row))
            row->SetFrame(character->GetCharacterId(), character->GetProgressId(),
                          SpriteAnimationRow::kDefaultKey, nullptr);
    SetGraphicVisible(character != nullptr);
}

void PartySplitEntry::SetGraphicVisible(bool visible) {
    ConditionDisplay* graphic = Graphic();
    if (graphic == nullptr)
        return;
    if (visible) {
        UiViewUtil::Show(graphic);
        if (SpriteAnimationRow* row = graphic->GetRow(); eng::Alive(row))
            UiViewUtil::Show(row);
    } else {
        // The same order as in PartySplitEntryView::Clear: the figure's own Hide first, then the
        // widget hide. The row is not hidden separately.
        graphic->Hide();
        UiViewUtil::Hide(graphic);
    }
}

void PartySplitEntry::SetNumberVisible(bool visible) {
    if (PartySplitEntryView* view = entryView.get(); eng::Alive(view))
        (visible ? UiViewUtil::Show : UiViewUtil::Hide)(view->GetNumberLabel());
}

void PartySplitEntry::SetNumber(std::int32_t number) {
    if (PartySplitEntryView* view = entryView.get(); eng::Alive(view))
        UiViewUtil::SetNumber(view->GetNumberLabel(), number);
}

lists::RowClickTarget* PartySplitEntry::GetClickTarget() {
    PartySplitEntryView* view = entryView.get();
    return eng::Alive(view) ? &view->GetClickTarget() : nullptr;
}

}  // namespace game
