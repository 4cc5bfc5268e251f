/*
 * Puts a command list window's frame back to its blank state, and can then bring the caption and
 * number line back into view.
 */
#include "game/menu/party/CommandListWindowFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/party/SlotRowView.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void CommandListWindowFrame::Clear() {
    for (const eng::Ref<SlotRowView>& cell : cells) {
        if (SlotRowView* row = cell.get())
            row->Clear();
    }
    UiViewUtil::HideObject(partA.get());
    UiViewUtil::HideObject(partB.get());
    UiViewUtil::ResetLabel(captionLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
    // Set after ResetLabel, which would otherwise wipe the caption; the text is thus ready before
    // the label is shown.
    UiExtensions::SetTextSafe(captionLabel.get(), FixedText::Get(MessageKeys::CommandFrameCaption));
    UiViewUtil::ResetLabel(numberLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void CommandListWindowFrame::ClearAndShowLabels() {
    // Must come first, because Clear hides both labels.
    Clear();
    UiViewUtil::Show(captionLabel.get());
    UiViewUtil::Show(numberLabel.get());
}

}  // namespace game
