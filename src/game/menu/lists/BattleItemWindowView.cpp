/*
 * Shows, hides, labels and moves the parts of the battle item window through references that are
 * filled from outside. Each operation works alone and needs no particular call order. Parts may be
 * unset: FillCommandMenu in BattleMenuLayout.cpp leaves emptyLabelB, content and both anchors
 * empty, so the code here tests those for null first.
 */
#include "game/menu/lists/BattleItemWindowView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

void BattleItemWindowView::ResetEmptyLabels() {
    for (eng::Text* label : {emptyLabelA.get(), emptyLabelB.get()}) {
        if (label == nullptr)
            continue;
        // The reset comes first because it leaves a label emptied, as ClearEmptyLabels relies on;
        // run afterwards it would wipe the caption.
        UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kNormalText));
        UiViewUtil::SetTextByKeyFormatted(label, MessageKeys::At(MessageKeys::BattleListCaption));
    }
}

void BattleItemWindowView::ClearEmptyLabels() {
    for (eng::Text* label : {emptyLabelA.get(), emptyLabelB.get()})
        if (label != nullptr)
            UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kNormalText));
}

void BattleItemWindowView::SetDescriptionVisible(bool visible) {
    UiExtensions::SetObjectActive(descriptionArea.get(), visible);
    UiExtensions::SetComponentActive(descriptionText.get(), visible);
}

void BattleItemWindowView::SetNoDescriptionVisible(bool visible) {
    UiExtensions::SetObjectActive(noDescription.get(), visible);
}

void BattleItemWindowView::SetMarkAVisible(bool visible) {
    UiExtensions::SetComponentActive(markA.get(), visible);
}

void BattleItemWindowView::SetMarkBVisible(bool visible) {
    UiExtensions::SetComponentActive(markB.get(), visible);
}

void BattleItemWindowView::MoveContent(bool toAnchorA) {
    eng::GameObject* anchor = toAnchorA ? anchorA.get() : anchorB.get();
    // With the content or the wanted anchor unset, the content stays under its present parent.
    if (!content || anchor == nullptr)
        return;
    content->transform()->SetParent(anchor->transform(), false);
    // The offset is cleared after the move because it is measured from the new parent.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(content->transform()))
        rect->set_anchoredPosition(eng::Vector2{});
}

}  // namespace game::lists
