/*
 * Brings the parts of the party split screen into a known blank state, from which the screen fills
 * them. Reset hides and empties the labels, then writes the fixed captions, so these are ready but
 * unseen; ResetAndShow does the same and then makes the labels visible. PartyBlock lets the screen
 * pick a slot list by party number.
 */
#include "game/menu/owned/PartySplitView.h"

#include <initializer_list>

#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/PartySplitEntry.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// Dead references are skipped, so a prefab may leave out any label.
void ResetLabels(std::initializer_list<eng::Text*> labels, std::int32_t colour) {
    for (eng::Text* label : labels)
        if (eng::Alive(label))
            UiViewUtil::ResetLabel(label, UiColorTable::Get(colour));
}
}  // namespace

void PartySplitView::Reset() {
    if (KeyGuideBar* guide = keyGuide.get(); eng::Alive(guide))
        guide->Clear();
    ResetLabels({titleLabel.get(), captionLabel.get(), recordLabel1.get(), recordLabel2.get(),
                 recordLabel3.get(), optionalValue1.get(), recordLabel5.get(), recordLabel4.get(),
                 optionalValue2.get(), captionLabelB.get(), optionalCaption2.get(), recordNameLabel.get()},
                UiColorTable::kNormalText);
    ResetLabels({captionLabelA.get(), optionalCaption1.get(), captionLabelC.get()}, UiColorTable::kCaption);
    for (eng::GameObject* cover : {partyCover1.get(), partyCover2.get(), partyCover3.get()})
        UiViewUtil::HideObject(cover);
    // The fixed texts must come after the label reset above, which would empty them again.
    UiViewUtil::SetText(titleLabel.get(), FixedText::Get(MessageKeys::PartySplitTitle));
    UiViewUtil::SetText(captionLabelB.get(), FixedText::Get(MessageKeys::ValueSeparator));
    UiViewUtil::SetText(optionalCaption2.get(), FixedText::Get(MessageKeys::ValueSeparator));
    UiViewUtil::SetText(captionLabelA.get(), FixedText::Get(MessageKeys::HpCaption));
    UiViewUtil::SetText(optionalCaption1.get(), FixedText::Get(MessageKeys::CostCaption));
    UiViewUtil::SetText(captionLabelC.get(), FixedText::Get(MessageKeys::SlotValueCaption));
    // The list holds pointers to the six vectors, so none of them is copied for the loop.
    for (const Entries* entries :
         {&rosterEntries, &partyBlock1, &partyBlock2, &partyBlock3, &altBlock, &sharedBlock})
        for (const eng::Ref<PartySplitEntry>& entry : *entries)
            if (PartySplitEntry* shown = entry.get(); eng::Alive(shown))
                shown->Clear();
}

void PartySplitView::ResetAndShow() {
    // Reset hides the labels, so it has to run before they are shown. The list below names the
    // same 15 labels as the two lists in Reset; one added only there would stay hidden.
    Reset();
    for (eng::Text* label :
         {titleLabel.get(), captionLabel.get(), recordLabel1.get(), recordLabel2.get(), recordLabel3.get(),
          recordLabel4.get(), recordLabel5.get(), recordNameLabel.get(), optionalValue1.get(),
          optionalValue2.get(), captionLabelA.get(), captionLabelB.get(), captionLabelC.get(),
          optionalCaption1.get(), optionalCaption2.get()})
        if (eng::Alive(label))
            UiViewUtil::Show(label);
}

// The pointer leads into this view and must not outlive it. The two lists of the alternate layout
// cannot be reached through here.
const PartySplitView::Entries* PartySplitView::PartyBlock(int party) const {
    switch (party) {
        case 1:
            return &partyBlock1;
        case 2:
            return &partyBlock2;
        case 3:
            return &partyBlock3;
        default:
            return nullptr;
    }
}

}  // namespace game
