#include "game/menu/party/SlotEntryListView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void SlotEntryListView::Reset() {
    UiExtensions::SetObjectActive(root.get(), false);
    UiViewUtil::ResetLabel(description.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(emptyText.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(valueCaption.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(valueText.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void SlotEntryListView::ShowEmpty() {
    Reset();
    UiExtensions::SetObjectActive(root.get(), true);
    UiExtensions::SetComponentActive(description.get(), true);
    SetEmptyText();
    ShowValueCaption();
}

void SlotEntryListView::SetHeaderEnabled(bool on) {
    if (eng::Button* button = headerButton.get())
        button->set_interactable(on);
    SetHeaderColor(on);
}

void SlotEntryListView::SetHeaderColor(bool on) {
    UiExtensions::SetColorSafe(
        headerCaption.get(), UiColorTable::GetColor(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

void SlotEntryListView::ShowList(bool on) {
    UiExtensions::SetObjectActive(root.get(), on);
    UiExtensions::SetComponentActive(scroll.get(), on);
}

void SlotEntryListView::ShowValueLine(bool on) {
    UiExtensions::SetComponentActive(valueCaption.get(), on);
    UiExtensions::SetComponentActive(valueText.get(), on);
}

void SlotEntryListView::ShowValueCaption() {
    UiExtensions::SetTextSafe(valueCaption.get(), FixedText::Get(MessageKeys::EntryListValue));
    ShowValueLine(true);
}

void SlotEntryListView::SetEmptyText() {
    UiExtensions::SetTextSafe(emptyText.get(), FixedText::Get(MessageKeys::EntryListEmpty));
}

void SlotEntryListView::ShowEmptyText(bool on) {
    UiExtensions::SetComponentActive(emptyText.get(), on);
}

void SlotEntryListView::SetDescription(const std::string& text) {
    UiExtensions::SetTextSafe(description.get(), text);
}

void SlotEntryListView::SetValueText(const std::string& text) {
    UiExtensions::SetTextSafe(valueText.get(), text);
}

}  // namespace game
