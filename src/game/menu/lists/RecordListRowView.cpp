/*
 * Drives the labels of one list row through small setters that all tolerate missing parts. Reset
 * brings a row to a known hidden state, ResetAndShow turns the name and the extra label back on,
 * and the other setters then fill in text, colour and visibility. Text and visibility are
 * separate, so a value can be written while its label is still hidden.
 */
#include "game/menu/lists/RecordListRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::lists {

void RecordListRowView::Reset() {
    if (IconLabelView* name = namePart.get()) {
        name->gameObject()->SetActive(false);
        name->Clear();
    }
    UiViewUtil::ResetLabel(captionLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(valueLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(extraLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    // Written after the reset, which empties the label; the other way round the caption would be
    // lost. Without a message table the caption is empty.
    UiExtensions::SetTextSafe(
        captionLabel.get(), MessageTable::HasInstance()
                                ? MessageTable::Instance()->GetText(MessageKeys::At(MessageKeys::CostCaption))
                                : std::string());
}

void RecordListRowView::ResetAndShow() {
    Reset();
    SetNameVisible(true);
    UiExtensions::SetComponentActive(extraLabel.get(), true);
}

void RecordListRowView::SetName(const std::string& text) {
    if (text != previousName_)
        TextMarkup::SetTextStripped(namePart.get(), text, true);
    previousName_ = text;
}

// The caption label is left out and keeps the caption colour from Reset.
void RecordListRowView::SetColor(std::uint32_t packed) {
    if (IconLabelView* name = namePart.get())
        name->SetColor(packed);
    UiExtensions::SetColorSafe(valueLabel.get(), UiColorTable::Unpack(packed));
}

void RecordListRowView::SetValueVisible(bool visible) {
    UiExtensions::SetComponentActive(captionLabel.get(), visible);
    UiExtensions::SetComponentActive(valueLabel.get(), visible);
}

void RecordListRowView::SetNameVisible(bool visible) {
    if (IconLabelView* name = namePart.get())
        name->gameObject()->SetActive(visible);
}

void RecordListRowView::SetValueText(const std::string& text) {
    UiExtensions::SetTextSafe(valueLabel.get(), text);
}

}  // namespace game::lists
