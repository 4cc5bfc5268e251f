/*
 * Resets a member's status block and puts up its caption groups, passing the label pointers to
 * StatusBlockText and the frame parts to SharedUiBody. A derived Clear calls ClearBlock for the
 * common parts, and the Show methods then bring back one group each. The label lists are left out
 * of ClearBlock, so a variant that wants them reset does so itself.
 */
#include "game/menu/party/PartyStatusView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/menu/party/StatusBlockText.h"

namespace game {

void PartyStatusView::ClearBlock() {
    // The two calls differ in colour: values and separators get the normal text colour, captions
    // their own. A label added to the class has to join one of these lists, or a clear passes it
    // by.
    StatusBlockText::Clear({firstLabel.get(), secondLabel.get(), hpSeparator.get(), currentHp.get(),
                            maxHp.get(), mpSeparator.get(), currentMp.get(), maxMp.get(), firstValue.get(),
                            cappedValue.get(), furtherLabel1.get(), furtherLabel2.get(), extraSeparator.get(),
                            extraValue1.get(), extraValue2.get()},
                           UiColorTable::kNormalText);
    StatusBlockText::Clear({hpCaption.get(), mpCaption.get(), firstValueCaption.get(),
                            cappedValueCaption.get(), furtherCaption.get(), extraCaption.get()},
                           UiColorTable::kCaption);
    SharedUiBody::SetTwoFieldsActive(partA.get(), partB.get(), false);
    SharedUiBody::SetActiveThirdField(framePart.get(), false);
    // Comes after the hiding calls, so the frame part ends up visible.
    SharedUiBody::ShowField(framePart.get());
}

void PartyStatusView::ShowHpGroup() {
    StatusBlockText::ShowPairGroup(hpCaption.get(), StatusBlockText::kHpPlace, hpSeparator.get(),
                                   currentHp.get(), maxHp.get());
}

void PartyStatusView::ShowMpGroup() {
    StatusBlockText::ShowPairGroup(mpCaption.get(), StatusBlockText::kMpPlace, mpSeparator.get(),
                                   currentMp.get(), maxMp.get());
}

void PartyStatusView::ShowFirstValueGroup() {
    StatusBlockText::ShowValueGroup(firstValueCaption.get(), StatusBlockText::kFirstValuePlace,
                                    firstValue.get());
}

void PartyStatusView::ShowCappedValueGroup() {
    StatusBlockText::ShowValueGroup(cappedValueCaption.get(), StatusBlockText::kCappedValuePlace,
                                    cappedValue.get());
}

void PartyStatusView::ShowExtraGroup() {
    StatusBlockText::ShowPairGroup(extraCaption.get(), StatusBlockText::kExtraPlace, extraSeparator.get(),
                                   extraValue1.get(), extraValue2.get());
}

void PartyStatusView::ShowSingleLabel() {
    SharedUiBody::ShowField(firstLabel.get());
}

void PartyStatusView::ShowSeparators() {
    // One empty list is enough to show neither.
    if (labelList1.empty() || labelList2.empty())
        return;
    StatusBlockText::ShowSeparatorLists(labelList1, labelList2);
}

}  // namespace game
